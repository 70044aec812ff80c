// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end's entry points, which the page calls.

#include "form/form1layout.h"

#include <emscripten/emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE int tajnovka_client_width() { return Form1Layout.form.clientSize.width; }
EMSCRIPTEN_KEEPALIVE int tajnovka_client_height() { return Form1Layout.form.clientSize.height; }

} // extern "C"
