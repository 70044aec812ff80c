#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Seeded random play on the Windows game under Wine with screen readers
# holding and walking its window (soak.py), closed three ways. Run under
# tests/isolated.sh.
# Usage: soak.sh EXE MSAA_EXE WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
MSAA=$2
WINEPREFIX=$3
source "$here/winelib.sh"
"$here/wineprefix.sh" "$WINEPREFIX"
require python3 python3
python3 "$here/soak.py" "$exe" "$MSAA"
