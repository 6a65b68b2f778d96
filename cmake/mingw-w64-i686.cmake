# SPDX-License-Identifier: MIT
# Cross-compiles for 32-bit Windows with Debian's mingw-w64 (posix thread model). 32-bit code
# cannot run on our machines, so this build is compiled and linked only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(HORALIX_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
