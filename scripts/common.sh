# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts beside it: installs what is missing, then builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# as_root COMMAND...: through sudo unless this is root already.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages listed in the given files that are not installed
# yet, so that a second run costs nothing.
install_missing() {
    local missing=()
    local package
    for package in $(grep -hv '^#' "$@"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...]: configures once, then builds.
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
}

# build_tests: the Release build every test runs in, warnings as errors, with
# the benchmarks so that they keep compiling.
build_tests() {
    build build/test -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        -DTAJNOVKA_BENCHMARKS=ON
}

# run_tests DIR: every test of the build in DIR, with ctest's summary; here
# every tool is installed, so a test that did not run (skipped for a missing
# tool, or not run at all) fails the run as a failed one does.
run_tests() {
    local log=$1/Testing/suite.log
    mkdir -p "$1/Testing"
    ctest --test-dir "$1" --output-on-failure | tee "$log"
    if grep -q '^The following tests did not run:' "$log"; then
        echo "FAIL: tests did not run; every tool they need should have been installed above"
        exit 1
    fi
}
