#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file says its copyright and licence in a way Debian 12's reuse reads,
# every licence named has its text in LICENSES/, and no text there is unused.
# Usage: reuse_lint.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/testlib.sh"
require reuse reuse
# reuse leaves out what .gitignore ignores, the build folders in the tree among
# them, only as git reports it and only in a git work tree. A tree without its
# history, such as the one scripts/clean-debian unpacks from git archive, gets
# an empty repository of its own so that git reads .gitignore there too.
require git git
src=$1
if ! git -C "$src" status >/dev/null 2>&1; then
    repo=$(mktemp -d)
    trap 'rm -rf "$repo"' EXIT
    git init -q "$repo"
    export GIT_DIR=$repo/.git GIT_WORK_TREE=$src
fi
reuse --root "$src" lint
