# Warnings for every target of the project (system headers of Qt, GoogleTest etc. stay quiet).
function(lisvert_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
    if(LISVERT_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # GCC 12 reports false -Wrestrict overlaps in std::string concatenation when optimising
    # (GCC bug 105329); keep it visible without failing the build.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
endfunction()
