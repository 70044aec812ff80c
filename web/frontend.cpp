// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end's C++ half: the form's view and painter, each call
// handed to the page (page.js, as Module.page) through EM_JS, and the entry
// points the page calls with the player's input. It translates, and decides
// nothing: what a key does, what is painted and what a reader hears are the
// form's.

#include "form/tform1.h"
#include "game/penaltycount.h"
#include "web/picture.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

// clang-format off
EM_JS(void, js_measure, (const char *font, const char *text, int *size), {
    const [width, height] = Module.page.measure(UTF8ToString(font), UTF8ToString(text));
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
});
EM_JS(void, js_invalidate, (int x, int y, int w, int h), { Module.page.invalidate(x, y, w, h); });
EM_JS(void, js_native_changed, (int control), { Module.page.nativeChanged(control); });
EM_JS(int, js_text_length, (int control), { return lengthBytesUTF8(Module.page.text(control)); });
EM_JS(void, js_text, (int control, char *buffer, int size), {
    stringToUTF8(Module.page.text(control), buffer, size);
});
EM_JS(void, js_move_focus, (int focus), { Module.page.moveFocus(focus); });
EM_JS(void, js_notify, (int event, int node), { Module.page.notify(event, node); });
EM_JS(void, js_report_failure, (const char *message), { Module.page.reportFailure(UTF8ToString(message)); });
EM_JS(void, js_out_of_memory, (const char *message), { Module.page.outOfMemory(UTF8ToString(message)); });
EM_JS(void, js_fill, (int x, int y, int w, int h, int rgb), { Module.page.fill(x, y, w, h, rgb); });
EM_JS(void, js_text_out, (int x, int y, int w, int h, const char *font, int rgb, const char *text), {
    Module.page.text_(x, y, w, h, UTF8ToString(font), rgb, UTF8ToString(text));
});
EM_JS(void, js_keep_picture, (const unsigned char *key, const unsigned char *rgba, int width, int height), {
    Module.page.keepPicture(key, rgba, width, height);
});
EM_JS(void, js_picture, (int x, int y, int w, int h, const unsigned char *key, int fromX, int fromY), {
    Module.page.picture(x, y, w, h, key, fromX, fromY);
});
// clang-format on

namespace {

// The CSS font of one of the layout's fonts: the faces are the Liberation ones
// of the Debian build, renamed (web/fonts.py).
std::string cssFont(const form::Font &font)
{
    std::string css;
    if (font.italic)
        css += "italic ";
    if (font.bold)
        css += "bold ";
    css += std::to_string(font.pixelSize) + "px ";
    css += font.face == form::Face::Mono ? "\"Tajnovka Mono\"" : "\"Tajnovka Sans\"";
    return css;
}

class WebFrontEnd final : public form::FormView, public form::Painter {
public:
    form::Size measure(const form::Font &font, std::string_view text) override
    {
        int size[2] {};
        js_measure(cssFont(font).c_str(), std::string(text).c_str(), size);
        return {size[0], size[1]};
    }
    form::Bytes resource(form::Resource resource) override
    {
        // The page has the icon as a file of its own.
        if (resource == form::Resource::Picture)
            return {PictureBytes, PictureSize};
        return {};
    }
    TJPEGImage::PixelOrder pixelOrder() override { return TJPEGImage::PixelOrder::Rgb; }
    void invalidate(const form::Rect &r) override { js_invalidate(r.left, r.top, r.width, r.height); }
    void nativeChanged(int control) override { js_native_changed(control); }
    std::string text(int control) override
    {
        std::string text(std::size_t(js_text_length(control)) + 1, '\0');
        js_text(control, text.data(), int(text.size()));
        text.resize(text.size() - 1);
        return text;
    }
    void moveFocus(form::Focus focus) override { js_move_focus(focus); }
    void notify(form::Event event, form::Node node) override { js_notify(int(event), node); }
    void reportFailure(const std::string &message) override { js_report_failure(message.c_str()); }

    void fill(const form::Rect &r, form::Rgb colour) override
    {
        js_fill(r.left, r.top, r.width, r.height, int(colour));
    }
    void text(const form::Rect &r, const form::Font &font, std::string_view text) override
    {
        js_text_out(r.left, r.top, r.width, r.height, cssFont(font).c_str(), int(font.colour),
            std::string(text).c_str());
    }
    void picture(const form::Rect &r, const Bitmap &bitmap, form::Point from) override
    {
        // A canvas takes red, green, blue and alpha: the page keeps the
        // picture in that form once, made here, where a loop over its
        // pixels costs a millisecond rather than tens of them in JavaScript.
        const unsigned char *key = bitmap.pixels.data();
        if (key != m_kept) {
            std::vector<unsigned char> rgba(std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4);
            unsigned char *to = rgba.data();
            for (int y = 0; y < bitmap.height; ++y) {
                const unsigned char *from = bitmap.row(y);
                for (int x = 0; x < bitmap.width; ++x, from += 3, to += 4) {
                    to[0] = from[0];
                    to[1] = from[1];
                    to[2] = from[2];
                    to[3] = 0xFF;
                }
            }
            js_keep_picture(key, rgba.data(), bitmap.width, bitmap.height);
            m_kept = key;
        }
        js_picture(r.left, r.top, r.width, r.height, key, from.x, from.y);
    }
    void mark(const form::Rect &r) override
    {
        // Pixel by pixel, as the core draws its dashes: a canvas's own dashed
        // line would fall between pixels.
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                const bool edge
                    = x < MarkWidth || y < MarkWidth || x >= r.width - MarkWidth || y >= r.height - MarkWidth;
                if (edge)
                    js_fill(r.left + x, r.top + y, 1, 1, markIsWhite(x, y) ? 0xFFFFFF : 0x000000);
            }
        }
    }

private:
    const unsigned char *m_kept = nullptr;
};

game::PenaltyCount penaltyCount;
WebFrontEnd frontEnd;
std::unique_ptr<TForm1> form1;
std::string returned;

// Every entry point runs the form's code in here: memory that runs out
// anywhere ends the game with the core's message, and no other allocation.
template<class Action> auto guarded(Action action) -> decltype(action())
{
    try {
        return action();
    } catch (const std::bad_alloc &) {
        // The page stops calling in: the form may be half way through a change.
        js_out_of_memory(form::OutOfMemoryMessage);
    }
    return decltype(action())();
}

// Doubles the quotes and escapes what JSON needs escaped.
void appendJson(std::string &out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

extern "C" {

// Makes the form, as the page asks once its faces are in: it measures its
// captions at once.
EMSCRIPTEN_KEEPALIVE void tajnovka_start()
{
    guarded([] {
        form1 = std::make_unique<TForm1>(penaltyCount);
        form1->setBoardTabStop(true);
        form1->setView(&frontEnd);
    });
}

// The layout's settings and each control's row, for the page to build the
// window, the entry and the button: JSON, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *tajnovka_window()
{
    return guarded([] {
        const form::FormSettings &settings = form1->layout().form;
        returned = "{\"title\":";
        appendJson(returned, settings.title);
        returned += ",\"width\":" + std::to_string(form1->clientSize().width);
        returned += ",\"height\":" + std::to_string(form1->clientSize().height);
        returned += ",\"initialFocus\":" + std::to_string(form1->initialFocus());
        returned += ",\"natives\":[";
        bool first = true;
        for (int control = 0; control < form1->controlCount(); ++control) {
            if (!form1->isNative(control))
                continue;
            const form::ControlRow &row = form1->row(control);
            returned += first ? "{" : ",{";
            first = false;
            returned += "\"control\":" + std::to_string(control);
            returned += ",\"kind\":";
            returned += row.kind == form::Kind::Edit ? "\"edit\"" : "\"button\"";
            returned += ",\"font\":";
            appendJson(returned, row.font ? cssFont(*row.font) : std::string());
            returned += ",\"colour\":" + std::to_string(row.font ? row.font->colour : 0);
            returned += ",\"fill\":"
                + std::to_string(
                    row.fill.source == form::Fill::Source::None ? -1 : int(form1->colour(row.fill)));
            returned += ",\"maxLength\":" + std::to_string(form::EntryMaxLength);
            returned += "}";
        }
        returned += "]}";
        return returned.c_str();
    });
}

// A native control's state, which the page's own control follows.
EMSCRIPTEN_KEEPALIVE const char *tajnovka_native(int control)
{
    return guarded([control] {
        const form::Rect r = form1->geometry(control);
        returned = "{\"visible\":";
        returned += form1->isVisible(control) ? "true" : "false";
        returned += ",\"rect\":[" + std::to_string(r.left) + "," + std::to_string(r.top) + ","
            + std::to_string(r.width) + "," + std::to_string(r.height) + "],\"caption\":";
        appendJson(returned, form1->caption(control));
        returned += "}";
        return returned.c_str();
    });
}

EMSCRIPTEN_KEEPALIVE void tajnovka_paint(int x, int y, int w, int h)
{
    guarded([=] { form1->paint(frontEnd, {x, y, w, h}); });
}

EMSCRIPTEN_KEEPALIVE void tajnovka_set_client_size(int w, int h)
{
    guarded([=] { form1->setClientSize({w, h}); });
}

EMSCRIPTEN_KEEPALIVE void tajnovka_left_button_down(int x, int y)
{
    guarded([=] { form1->leftButtonDown({x, y}); });
}

EMSCRIPTEN_KEEPALIVE void tajnovka_left_button_up(int x, int y)
{
    guarded([=] { form1->leftButtonUp({x, y}); });
}

EMSCRIPTEN_KEEPALIVE void tajnovka_clicked(int control)
{
    guarded([=] { form1->clicked(control); });
}

EMSCRIPTEN_KEEPALIVE void tajnovka_focus_entered(int focus)
{
    guarded([=] { form1->focusEntered(focus); });
}

EMSCRIPTEN_KEEPALIVE void tajnovka_set_active(int active)
{
    guarded([=] { form1->setActive(active != 0); });
}

// 1: the form used the key, and the browser must not see it.
EMSCRIPTEN_KEEPALIVE int tajnovka_key(int key, int modifiers)
{
    return guarded([=] {
        return form1->keyPressed(form::Key(key), form::Modifiers(modifiers)) == form::KeyResult::Used ? 1 : 0;
    });
}

EMSCRIPTEN_KEEPALIVE int tajnovka_focus() { return form1->focus(); }
EMSCRIPTEN_KEEPALIVE int tajnovka_focused_node() { return form1->focusedNode(); }
EMSCRIPTEN_KEEPALIVE int tajnovka_announcement_node() { return form1->announcementNode(); }

// One node of the screen readers' tree, as the form answers now: JSON, valid
// until the next call.
EMSCRIPTEN_KEEPALIVE const char *tajnovka_node(int node)
{
    return guarded([node] {
        const form::States states = form1->states(node);
        const form::Rect bounds = form1->bounds(node);
        returned = "{\"role\":" + std::to_string(int(form1->role(node)));
        returned += ",\"control\":" + std::to_string(form1->controlOf(node));
        returned += ",\"part\":";
        returned += form1->isPart(node) ? "true" : "false";
        returned += ",\"cell\":"
            + std::to_string(form1->controlOf(node) < 0 ? -1 : form1->cellOf(form1->controlOf(node)));
        returned += ",\"native\":";
        returned += form1->controlOf(node) >= 0 && form1->isNative(form1->controlOf(node)) ? "true" : "false";
        returned += ",\"name\":";
        appendJson(returned, form1->name(node));
        returned += ",\"description\":";
        appendJson(returned, form1->description(node));
        returned += ",\"showing\":";
        returned += states.showing ? "true" : "false";
        returned += ",\"focusable\":";
        returned += states.focusable ? "true" : "false";
        returned += ",\"focused\":";
        returned += states.focused ? "true" : "false";
        returned += ",\"pressable\":";
        returned += states.pressable ? "true" : "false";
        returned += ",\"bounds\":[" + std::to_string(bounds.left) + "," + std::to_string(bounds.top) + ","
            + std::to_string(bounds.width) + "," + std::to_string(bounds.height) + "]";
        returned += ",\"children\":[";
        bool first = true;
        for (const form::Node child : form1->children(node)) {
            if (!first)
                returned += ",";
            first = false;
            returned += std::to_string(child);
        }
        returned += "]}";
        return returned.c_str();
    });
}

// The board's grid as the keyboard walks it: rows of cells' controls.
EMSCRIPTEN_KEEPALIVE const char *tajnovka_grid()
{
    return guarded([] {
        const form::BoardCursor &board = form1->board();
        returned = "{\"open\":";
        returned += board.isOpen() ? "true" : "false";
        returned += ",\"cursor\":" + std::to_string(board.row() * board.columnCount() + board.column());
        returned += ",\"board\":" + std::to_string(form1->boardNode());
        returned += ",\"rows\":[";
        for (int r = 0; r < board.rowCount(); ++r) {
            returned += r ? ",[" : "[";
            for (int c = 0; c < board.columnCount(); ++c) {
                if (c)
                    returned += ",";
                returned += std::to_string(board.control(r, c));
            }
            returned += "]";
        }
        returned += "]}";
        return returned.c_str();
    });
}

// What a screen reader's press on a node does.
EMSCRIPTEN_KEEPALIVE void tajnovka_press(int node)
{
    guarded([=] { form1->press(node); });
}

EMSCRIPTEN_KEEPALIVE int tajnovka_control_node(int control) { return form1->controlNode(control); }
EMSCRIPTEN_KEEPALIVE int tajnovka_part_node(int control) { return form1->partNode(control); }

} // extern "C"
