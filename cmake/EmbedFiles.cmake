# Writes OUTPUT, a C++ source that holds files as byte arrays: for each NAME=PATH pair in FILES,
# "extern const unsigned char NAME[]" and "extern const std::size_t NAME_size".
# Usage: cmake -DOUTPUT=... "-DFILES=name1=path1;name2=path2" -P EmbedFiles.cmake
set(text "// Made by cmake/EmbedFiles.cmake from the files it names; do not edit.\n")
string(APPEND text "#include <cstddef>\n")
foreach(pair IN LISTS FILES)
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} name)
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${pair}" ${from} -1 path)
    file(READ "${path}" bytes HEX)
    string(LENGTH "${bytes}" digits)
    math(EXPR size "${digits} / 2")
    # Sixteen bytes to a line.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
    string(APPEND text "// ${path}\n"
        "extern const unsigned char ${name}[] = {\n${bytes}0};\n"
        "extern const std::size_t ${name}_size = ${size};\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
