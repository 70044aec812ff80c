# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a JPEG into a C++ source as bytes, so that the picture is part of the
# wasm as it is part of the desktop programs, and nothing is fetched for it.
# With LIMIT, only that many bytes: a picture cut short, for a test.
# Usage: cmake -DINPUT=picture.jpg -DOUTPUT=picture.cpp [-DLIMIT=N] -P embed.cmake
if(LIMIT)
    file(READ ${INPUT} hex HEX LIMIT ${LIMIT})
else()
    file(READ ${INPUT} hex HEX)
endif()
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.new "// Generated from ${INPUT} by web/embed.cmake.
#include \"web/picture.h\"

const unsigned char PictureBytes[] = {
${bytes}
};
const std::size_t PictureSize = ${size};
")
file(RENAME ${OUTPUT}.new ${OUTPUT})
