# Cross build for 64-bit Windows with Debian's MinGW-w64 GCC, POSIX thread
# model (package g++-mingw-w64-x86-64-posix). Its long double is the 80-bit
# x87 format that the numeric core needs, and its start-up code loads the x87
# control word with full 64-bit precision.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DCMAKE_BUILD_TYPE=Release -DTRANSLINE_GUI=OFF -DTRANSLINE_BENCH=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime, libgcc and winpthread linked in, so that each .exe runs
# alone, without MinGW's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# GCC 12's -Wrestrict misfires inside libstdc++'s string code at -O2 (GCC bug
# 105329), once per std::string concatenation.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

# Test discovery and ctest run the programs under wine64 when it is installed
# (Debian puts it outside PATH).
find_program(TRANSLINE_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TRANSLINE_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TRANSLINE_WINE64})
endif()
