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

# unpack_libjpeg_source VERSION DIR: Debian's own source package of
# libjpeg-turbo, of the version Debian's libjpeg62-turbo has, unpacked into
# DIR/src (DIR made afresh), for the builds that cannot use Debian's binary
# package. apt needs root (or sudo).
unpack_libjpeg_source() {
    local version=$1 work=$2
    # Source packages come from the Debian mirror this machine already uses: its
    # deb entries get deb-src beside them, with their options (the same signing
    # key). Debian 12's images keep them in the deb822 file debian.sources, the
    # installer and debootstrap in the one-line sources.list; other repositories
    # have files of their own and are left alone.
    if [ -z "$(apt-get indextargets 'Identifier: Sources')" ]; then
        echo "Adding deb-src beside deb for the Debian mirror"
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            as_root sed -i '/^Types:/{/deb-src/!s/$/ deb-src/}' /etc/apt/sources.list.d/debian.sources
        fi
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | as_root tee -a /etc/apt/sources.list >/dev/null
        fi
    fi
    as_root apt-get update -qq

    # As root, apt downloads as its own unprivileged user: it must be able to
    # write there, which a folder under /root is not.
    local download
    download=$(mktemp -d)
    [ "$(id -u)" -ne 0 ] || chown _apt "$download"
    (cd "$download" && apt-get source -qq --download-only "libjpeg62-turbo=$version")
    rm -rf "$work"
    mkdir -p "$work"
    # apt checked every file against the signed index, so dpkg-source need not
    # look for the maintainer's key, which only the large debian-keyring has.
    dpkg-source --no-check -x "$download"/libjpeg-turbo_*.dsc "$work/src" >/dev/null
    rm -rf "$download"
}
