#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, run silently under Wine as a player's own account runs
# it: it asks for no administrator rights; it puts the game and its uninstaller
# in %LOCALAPPDATA%\Programs\Tajnovka and a shortcut to the game in the Start
# menu, and lists the game among the installed programs with what Windows shows
# of it; its uninstaller, started as that entry says for a silent removal,
# takes all of it away again. Judged by the files and the registry read back.
# It runs from a folder, as from a player's Downloads, where DLLs lie named as
# those an installer's process loads late (PLANTED_DLL, which says so on
# standard error when it runs, under each name): none of them may run.
# Usage: WINEPREFIX=DIR installer.sh .../tajnovka-VERSION-setup.exe PLANTED_DLL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../testlib.sh"
require wine wine
installer=$(realpath -e "$1")
planted=$(realpath -e "$2")
version=$(basename "$installer" | sed -n 's/^tajnovka-\(.*\)-setup\.exe$/\1/p')
[ -n "$version" ] || { echo "FAIL: $installer is not named tajnovka-VERSION-setup.exe"; exit 1; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tajnovka'

run() { "$here/wine.sh" "$@" | tr -d '\r'; }
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
# expect WHAT ACTUAL EXPECTED
expect() { [ "$2" = "$3" ] || fail "$1 is '$2', not '$3'"; }

# Windows asks for an administrator only when the manifest says so.
grep -aq 'requestedExecutionLevel level="asInvoker"' "$installer" \
    || fail "the installer's manifest does not run it as the user who starts it"

# NSIS's own list of the DLLs it makes sure come from the system folder, and
# those its pages load.
downloads=$(mktemp -d)
trap 'rm -rf "$downloads"' EXIT
cp "$installer" "$downloads/"
for name in uxtheme userenv setupapi apphelp propsys dwmapi cryptbase oleacc clbcatq ntmarta version shfolder \
    riched20 riched32 msftedit; do
    cp "$planted" "$downloads/$name.dll"
done
said=$(run "$downloads/${installer##*/}" /S 2>&1 >/dev/null)
if grep -q "planted DLL loaded" <<<"$said"; then
    fail "the installer ran a DLL that lay beside it"
fi
entry=$(run reg query "$key" 2>/dev/null) || { echo "FAIL: no $key after the install"; exit 1; }
value() { sed -n "s/^    $1    REG_[A-Z]*    //p" <<<"$entry"; }
folder="$(run cmd /c echo %LOCALAPPDATA%)\\Programs\\Tajnovka"
expect DisplayName "$(value DisplayName)" Tajnovka
expect DisplayVersion "$(value DisplayVersion)" "$version"
expect Publisher "$(value Publisher)" "Tajnovka developers"
expect InstallLocation "$(value InstallLocation)" "$folder"
expect DisplayIcon "$(value DisplayIcon)" "$folder\\tajnovka.exe"
expect UninstallString "$(value UninstallString)" "\"$folder\\uninstall.exe\""
expect QuietUninstallString "$(value QuietUninstallString)" "\"$folder\\uninstall.exe\" /S"
expect NoModify "$(value NoModify)" 0x1
expect NoRepair "$(value NoRepair)" 0x1

dir=$(run winepath -u "$folder")
shortcut=$(run winepath -u "$(run cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs\\Tajnovka.lnk")
for exe in tajnovka.exe uninstall.exe; do
    [ "$(head -c 2 "$dir/$exe" 2>/dev/null)" = MZ ] || fail "no Windows program $folder\\$exe"
done
# Windows shows the size in KiB: at least the game's own.
size=$(($(value EstimatedSize)))
game=$(($(stat -c %s "$dir/tajnovka.exe" 2>/dev/null || echo 0) / 1024))
[ "$size" -ge "$game" ] && [ "$game" -gt 0 ] || fail "EstimatedSize is $size KiB, the game alone $game KiB"
grep -aqF "$folder\\tajnovka.exe" "$shortcut" 2>/dev/null || fail "no Start-menu shortcut to the game at $shortcut"
[ "$failed" -ne 0 ] || echo "installer: version $version installed in $folder, with its shortcut and its entry"

# The uninstaller runs a copy of itself from the temporary folder, so that it
# can delete itself, and returns at once: wait until the copy is done.
uninstaller=$(value QuietUninstallString)
uninstaller=${uninstaller#\"}
run "${uninstaller%\" /S}" /S >/dev/null
gone() { [ ! -e "$dir" ] && [ ! -e "$shortcut" ] && ! run reg query "$key" >/dev/null 2>&1; }
for _ in $(seq 60); do
    gone && break
    sleep 0.5
done
[ ! -e "$dir" ] || fail "the uninstaller left $dir: $(ls -A "$dir")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut $shortcut"
! run reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left $key"
[ "$failed" -eq 0 ] || exit 1
echo "installer: uninstalled, nothing left"
