# Cross-compiling for Windows x64 with Debian's mingw-w64 (the posix-thread variant, which
# C++'s std::thread and std::mutex need). LISVERT_WINDOWS_ROOT names the folder that holds the
# libraries built for Windows (include/, lib/, lib/pkgconfig/); scripts/windows-cross makes it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LISVERT_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LISVERT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LISVERT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LISVERT_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${LISVERT_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${LISVERT_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# The checks that CMake compiles see the same folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LISVERT_WINDOWS_ROOT)

# Libraries and headers only from the sysroot of Debian's mingw-w64 packages (zlib from
# libz-mingw-w64-dev lives there) and from the libraries built for Windows; programs from the
# build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${LISVERT_MINGW_TRIPLET} ${LISVERT_WINDOWS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR}
    "${LISVERT_WINDOWS_ROOT}/lib/pkgconfig:/usr/${LISVERT_MINGW_TRIPLET}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The tests (and anything else CMake runs of what it builds) run under Wine; Debian's wine64
# keeps its programs in /usr/lib/wine.
find_program(LISVERT_WINE64 wine64 PATHS /usr/lib/wine)
if(LISVERT_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LISVERT_WINE64})
endif()

# Programs that need no DLLs beside them: the C and C++ runtimes and winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
