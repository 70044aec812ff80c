// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// xclose TITLE: asks the window of that title to close, as a window manager's
// close button does.

#include "wmclose.h"

#include <X11/Xutil.h>
#include <cstdio>
#include <cstring>

// Depth-first search from the given window through its children in XQueryTree order; returns the
// first window whose WM_NAME equals the title exactly, or 0 when none matches.
static Window findByTitle(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    // Untitled windows, where XFetchName fails or gives null, are not matched, but their children
    // are still searched.
    if (XFetchName(display, window, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match)
            return window;
    }
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // The loop stops at the first hit, so with duplicate titles the window found earliest in
        // tree order is the one closed.
        for (unsigned int i = 0; i < count && !found; ++i)
            found = findByTitle(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

int main(int argc, char **argv)
{
    // Exits 2 for wrong usage or no display, 1 when no window has the title, and 0 once the close
    // request is sent.
    if (argc != 2) {
        std::fprintf(stderr, "usage: xclose TITLE\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xclose: no X display\n");
        return 2;
    }
    const Window window = findByTitle(display, DefaultRootWindow(display), argv[1]);
    if (!window) {
        std::fprintf(stderr, "xclose: no window titled %s\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    sendDeleteWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
