#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb holds the installed tree under /usr with the game in /usr/games,
# declares the libraries the game links and the fonts it draws with, Debian's
# lintian finds no error and no warning in it, and the game unpacked from it
# starts on a real X server.
# Usage: tests/isolated.sh tests/deb_package.sh BUILD_DIR XCLOSE
set -euo pipefail
source "$(dirname "$0")/testlib.sh"
require dpkg-shlibdeps dpkg-dev
require file file
require lintian lintian
build=$1
xclose=$2
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(echo "$out"/tajnovka_*.deb)

diff -u <(grep -v '^#' "$here/installed-files.txt" | sed 's|^bin/|games/|; s|^|usr/|' | sort) \
    <(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sed 's|^\./||' | sort) \
    || { echo "FAIL: the package's files differ from the installed tree"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libjpeg62-turbo fonts-liberation2; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || { echo "FAIL: Depends lacks $package: $depends"; exit 1; }
done

# Every tag printed, also the pedantic and informational ones, so that a new
# one is read; only errors and warnings fail.
lintian --fail-on error,warning --pedantic --display-info --display-experimental "$deb" \
    || { echo "FAIL: lintian finds errors or warnings in the package"; exit 1; }

dpkg-deb -x "$deb" "$out/root"
"$here/x11_smoke.sh" "$out/root/usr/games/tajnovka" "$xclose"
