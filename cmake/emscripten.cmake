# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds for the browser with Debian's emscripten: its own toolchain file, and
# what every target of ours and libjpeg's needs on top of it.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Node runs what is built for a test and, in libjpeg's configure, its checks.
# emscripten's default adds flags that Node 18 and 20 reject; and Node's own
# fetch takes the path of the .wasm for an address, so the loader must not see it.
find_program(TAJNOVKA_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR "${TAJNOVKA_NODE};--no-experimental-fetch" CACHE STRING
    "Runs a program built for the browser" FORCE)

# Without exceptions a failed allocation or a libjpeg error aborts the whole
# module instead of reaching the code that reports it.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")
