# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts.

# require TOOL PACKAGE: when TOOL is missing, the test ends as skipped (exit
# code 77, the suite's SKIP_RETURN_CODE) and says which Debian package brings it.
require() {
    command -v "$1" >/dev/null \
        || { echo "SKIP: $1 is missing: install the Debian package $2"; exit 77; }
}

# processes_with NAME=VALUE: the ids of the processes that started with that
# entry in their environment, wherever they were reparented and whatever
# session they moved to. Read with builtins only: a program started to read it
# would carry the entry too.
processes_with() {
    local dir entry entries
    for dir in /proc/[0-9]*; do
        [ "${dir#/proc/}" != "$$" ] || continue
        mapfile -d '' entries 2>/dev/null <"$dir/environ" || continue
        for entry in "${entries[@]}"; do
            if [ "$entry" = "$1" ]; then
                echo "${dir#/proc/}"
                break
            fi
        done
    done
}
