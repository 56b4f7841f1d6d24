# Warnings for every target of the project (system headers of Qt, GoogleTest etc. stay quiet).
function(lisvert_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
    if(LISVERT_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
