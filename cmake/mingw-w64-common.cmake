# SPDX-License-Identifier: MIT
# The parts both mingw-w64 toolchains share.
set(CMAKE_C_COMPILER ${HORALIX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HORALIX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HORALIX_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${HORALIX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One self-contained executable: the C and C++ runtimes and winpthreads are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
