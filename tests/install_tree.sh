#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` leaves in a fresh prefix is exactly the expected tree,
# each hicolor icon has the size its folder claims, the desktop's own
# validators accept the launcher and the software-centre entry as installed,
# and the software-centre entry, the changelog and the manual page name this
# version.
# Usage: install_tree.sh BUILD_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/testlib.sh"
require desktop-file-validate desktop-file-utils
require appstreamcli appstream
build=$1
version=$2
expected=$(dirname "$0")/installed-files.txt
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
diff -u <(grep -v '^#' "$expected" | sort) <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) \
    || { echo "FAIL: the installed tree differs from $expected"; exit 1; }

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for icon in "$prefix"/share/icons/hicolor/*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
    [ "${width}x${height}" = "$folder" ] || { echo "FAIL: $icon is ${width}x${height}"; exit 1; }
done

id=io.github.tajnovka.Tajnovka
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" \
    || { echo "FAIL: the metainfo has no release $version"; exit 1; }
zcat "$prefix/share/doc/tajnovka/changelog.gz" | head -n 1 | grep -q "^tajnovka ($version) " \
    || { echo "FAIL: the changelog's last entry is not $version"; exit 1; }
zcat "$prefix/share/man/man6/tajnovka.6.gz" | grep -q "^\.TH TAJNOVKA 6 .* \"Tajnovka $version\"" \
    || { echo "FAIL: the manual page is not of $version"; exit 1; }
echo "install tree: the expected files, icons of their sizes, both validators pass"
