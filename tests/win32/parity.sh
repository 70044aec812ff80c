#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The front ends' table of input sequences played on the Windows game under
# Wine with real input and read back through MSAA (parity.py). Run under
# tests/isolated.sh.
# Usage: parity.sh EXE MSAA_EXE SEQUENCES WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
sequences=$3
WINEPREFIX=$4
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"
require python3 python3
python3 "$here/parity.py" "$exe" "$MSAA" "$sequences"
