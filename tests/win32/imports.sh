#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's .exe is all a player needs: it imports only DLLs that every
# Windows has (none of MinGW's runtime, libstdc++, winpthread or libjpeg, which
# are linked in), and it is stripped and at most 2 MB, as the installer ships it.
# Usage: imports.sh EXE
set -euo pipefail
source "$(dirname "$0")/../testlib.sh"
require x86_64-w64-mingw32-objdump binutils-mingw-w64-x86-64
exe=$1
# Windows' own DLLs the game may import; the api-ms-win-* sets are Windows'
# own too.
system_dlls='kernel32 user32 gdi32 msvcrt advapi32 ole32 oleaut32 oleacc comctl32 uxtheme shell32'

failed=0
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p')
[ -n "$imports" ] || { echo "FAIL: $exe imports no DLL at all: not a Windows program?"; exit 1; }
for dll in $imports; do
    name=$(tr '[:upper:]' '[:lower:]' <<<"${dll%.[dD][lL][lL]}")
    case " $system_dlls " in *" $name "*) continue ;; esac
    [[ $name == api-ms-win-* ]] && continue
    echo "FAIL: $exe imports $dll, which Windows does not have"
    failed=1
done
size=$(stat -c %s "$exe")
if [ "$size" -gt $((2 * 1024 * 1024)) ]; then
    echo "FAIL: $exe has $size bytes, more than 2 MB"
    failed=1
fi
if x86_64-w64-mingw32-objdump -f "$exe" | grep -q HAS_SYMS || x86_64-w64-mingw32-objdump -h "$exe" | grep -q ' \.debug'; then
    echo "FAIL: $exe is not stripped"
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "imports: $exe ($size bytes, stripped) imports only Windows' own $(echo $imports)"
