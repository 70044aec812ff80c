#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resource script compiles with MinGW's windres, and the resources
# in the object are the icon named MAINICON with its four sizes and the version
# information, every one marked Czech, with the project's version.
# Usage: windows_rc.sh RC VERSION
set -euo pipefail
source "$(dirname "$0")/testlib.sh"
require x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64
# windres preprocesses with MinGW's compiler, which brings the Windows headers.
require x86_64-w64-mingw32-gcc gcc-mingw-w64-x86-64-win32
rc=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

x86_64-w64-mingw32-windres "$rc" -O coff -o "$out/tajnovka.o"
x86_64-w64-mingw32-windres -J coff -O rc "$out/tajnovka.o" >"$out/back.rc"

expect() {
    grep -Fq "$1" "$out/back.rc" || { echo "FAIL: no $1 in the compiled resources"; cat "$out/back.rc"; exit 1; }
}
expect '"MAINICON" 14 /* RT_GROUP_ICON */'
# The 16-colour 32 x 32 image, and the larger ones Explorer and the taskbar show.
[ "$(grep -c '/\* RT_ICON \*/' "$out/back.rc")" = 4 ] || { echo "FAIL: MAINICON does not hold 4 images"; exit 1; }
expect '1 VERSIONINFO'
expect 'BLOCK "040504E2"'
expect " FILEVERSION ${version//./, }, 0"
expect " PRODUCTVERSION ${version//./, }, 0"
expect "VALUE \"FileVersion\", \"$version\""
expect "VALUE \"ProductVersion\", \"$version\""
expect 'VALUE "OriginalFilename", "tajnovka.exe"'
[ "$(grep '^LANGUAGE' "$out/back.rc" | sort -u)" = "LANGUAGE 5, 1" ] || { echo "FAIL: a resource is not Czech"; exit 1; }
echo "windows rc: MAINICON and version $version, all Czech"
