// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// msaa: the eyes and hands of a test on a Win32 window from another process.
// It sees the window only as a screen reader does, through MSAA (oleacc) and
// WinEvents, so what a test reads with it is what a blind player would hear.
//
// Usage: msaa COMMAND ARGS...
//   wait-window TITLE SECONDS  waits until a visible top-level window titled
//                              exactly TITLE exists and prints its client area
//                              in screen coordinates: "client X Y W H"
//   tree TITLE                 the window's client object and everything below it
//   do TITLE NAME              the first object in tree order named NAME: prints
//                              its line, does its default action, prints "done"
//   focus TITLE                the object with the focus, asked of the client and
//                              followed down; "none" when nothing in it has it
//   events TITLE SECONDS       hooks every WinEvent of the window's process, prints
//                              "ready", then one line per event until SECONDS have
//                              passed or the window is gone, which prints "gone"
//   close TITLE                posts WM_CLOSE to the window
//   hold TITLE SECONDS         walks the tree once and keeps every object it got,
//                              as a screen reader keeps its references; prints
//                              "holding N" (the objects), then holds them until
//                              SECONDS have passed or the window is gone
//   snapshot TITLE             focus, then tree, in one process
//   resize TITLE W H           makes the window's client area W x H pixels
//   announcements SECONDS      prints "ready", then for every live-region event
//                              of any process "said=S" with its object's name,
//                              until SECONDS have passed
//   wait-gone TITLE SECONDS    waits until no visible window is titled TITLE
//   serve                      runs the commands read from stdin, one a line,
//                              their arguments separated by tabs, each ended by a
//                              line "end 0", or "end 1" after "msaa: WHY" for a
//                              failure; so that a test that asks often starts
//                              one Windows process, not one a question
//   show TITLE minimize|restore
//                              posts WM_SYSCOMMAND SC_MINIMIZE or SC_RESTORE, as
//                              a taskbar button does; the tests' X server has no
//                              window manager to minimise the window
//
// Output is UTF-8, one line each, flushed at once. An object's line is
//   INDENT PATH id=CHILD role=ROLE name=S value=S description=S state=STATE
//   action=S location=X,Y,W,H
// (one line), where
//   INDENT    two spaces for each level below the client object
//   PATH      "." for the client object, else the 1-based positions in
//             AccessibleChildren order from it down, "3" or "3.1"; "-" for focus
//   CHILD     the child id of a simple element, 0 for an object of its own
//   ROLE      the number and GetRoleText's words, "43(push button)", or a
//             quoted string for a role given as a string
//   S         a string in double quotes, with \" \\ \n \r \t and \xNN for other
//             control characters, or - where the object has none
//   STATE     hexadecimal, then the flags set, "0x100004(focused,focusable)"
//   location  in screen coordinates
// Any field the object fails to give is "-".
// An event's line is
//   event=0xID(NAME) window=0xHWND object=OBJID child=CHILDID role=... location=...
// with NAME as in winuser.h without EVENT_OBJECT_ or EVENT_SYSTEM_, in lower
// case, and the fields from role on as above for AccessibleObjectFromEvent's
// object, "-" each when it has none. They are read when the event is printed,
// a little after it was raised: a focus event may already show the state that
// the action which moved the focus went on to change.
// A failure prints "msaa: WHY" on stderr and exits with 1; a usage error with 2.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

struct Variant : VARIANT {
    Variant() { VariantInit(this); }
    ~Variant() { VariantClear(this); }
    Variant(const Variant &) = delete;
    Variant &operator=(const Variant &) = delete;
};

VARIANT child_id(LONG id)
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// One accessible thing: an object of its own (child CHILDID_SELF) or a simple
// element that its parent object answers for.
struct Node {
    ComPtr<IAccessible> acc;
    LONG child = CHILDID_SELF;
};

void say(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Whatever failed ends the command: the program, or in `serve` the one
// request.
struct Failed {
    std::string why;
};

[[noreturn]] void fail(const std::string &why) { throw Failed {why}; }

std::string utf8(const std::wstring &s)
{
    if (s.empty())
        return {};
    int size = WideCharToMultiByte(CP_UTF8, 0, s.data(), int(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), int(s.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string hex(unsigned long long n)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%llx", n);
    return buf;
}

std::string quoted(const std::optional<std::wstring> &s)
{
    if (!s)
        return "-";
    std::string out = "\"";
    for (char c : utf8(*s)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[5];
                std::snprintf(buf, sizeof buf, "\\x%02x", c);
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

using StringGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR *);

std::optional<std::wstring> string_of(const Node &n, StringGetter get)
{
    BSTR s = nullptr;
    HRESULT hr = (n.acc.Get()->*get)(child_id(n.child), &s);
    std::optional<std::wstring> out;
    if (SUCCEEDED(hr) && s)
        out.emplace(s, SysStringLen(s));
    SysFreeString(s);
    return out;
}

std::string role_of(const Node &n)
{
    Variant role;
    if (FAILED(n.acc->get_accRole(child_id(n.child), &role)))
        return "-";
    if (role.vt == VT_BSTR)
        return quoted(std::wstring(role.bstrVal, SysStringLen(role.bstrVal)));
    if (role.vt != VT_I4)
        return "-";
    wchar_t text[128] = L"";
    GetRoleTextW(role.lVal, text, ARRAYSIZE(text));
    return std::to_string(role.lVal) + "(" + utf8(text) + ")";
}

const std::pair<DWORD, const char *> state_names[] = {
    {STATE_SYSTEM_UNAVAILABLE, "unavailable"},
    {STATE_SYSTEM_SELECTED, "selected"},
    {STATE_SYSTEM_FOCUSED, "focused"},
    {STATE_SYSTEM_PRESSED, "pressed"},
    {STATE_SYSTEM_CHECKED, "checked"},
    {STATE_SYSTEM_MIXED, "mixed"},
    {STATE_SYSTEM_READONLY, "readonly"},
    {STATE_SYSTEM_HOTTRACKED, "hottracked"},
    {STATE_SYSTEM_DEFAULT, "default"},
    {STATE_SYSTEM_EXPANDED, "expanded"},
    {STATE_SYSTEM_COLLAPSED, "collapsed"},
    {STATE_SYSTEM_BUSY, "busy"},
    {STATE_SYSTEM_FLOATING, "floating"},
    {STATE_SYSTEM_MARQUEED, "marqueed"},
    {STATE_SYSTEM_ANIMATED, "animated"},
    {STATE_SYSTEM_INVISIBLE, "invisible"},
    {STATE_SYSTEM_OFFSCREEN, "offscreen"},
    {STATE_SYSTEM_SIZEABLE, "sizeable"},
    {STATE_SYSTEM_MOVEABLE, "moveable"},
    {STATE_SYSTEM_SELFVOICING, "selfvoicing"},
    {STATE_SYSTEM_FOCUSABLE, "focusable"},
    {STATE_SYSTEM_SELECTABLE, "selectable"},
    {STATE_SYSTEM_LINKED, "linked"},
    {STATE_SYSTEM_TRAVERSED, "traversed"},
    {STATE_SYSTEM_MULTISELECTABLE, "multiselectable"},
    {STATE_SYSTEM_EXTSELECTABLE, "extselectable"},
    {STATE_SYSTEM_ALERT_LOW, "alert_low"},
    {STATE_SYSTEM_ALERT_MEDIUM, "alert_medium"},
    {STATE_SYSTEM_ALERT_HIGH, "alert_high"},
    {STATE_SYSTEM_PROTECTED, "protected"},
    {STATE_SYSTEM_HASPOPUP, "haspopup"},
};

std::string state_of(const Node &n)
{
    Variant state;
    if (FAILED(n.acc->get_accState(child_id(n.child), &state)) || state.vt != VT_I4)
        return "-";
    std::string flags;
    for (auto [flag, name] : state_names) {
        if (DWORD(state.lVal) & flag)
            flags += (flags.empty() ? "" : ",") + std::string(name);
    }
    return hex(DWORD(state.lVal)) + "(" + flags + ")";
}

std::string location_of(const Node &n)
{
    LONG x, y, w, h;
    if (FAILED(n.acc->accLocation(&x, &y, &w, &h, child_id(n.child))))
        return "-";
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h);
}

// Everything from role on, shared by object and event lines.
std::string fields(const Node &n)
{
    return "role=" + role_of(n) + " name=" + quoted(string_of(n, &IAccessible::get_accName))
        + " value=" + quoted(string_of(n, &IAccessible::get_accValue)) + " description="
        + quoted(string_of(n, &IAccessible::get_accDescription)) + " state=" + state_of(n) + " action="
        + quoted(string_of(n, &IAccessible::get_accDefaultAction)) + " location=" + location_of(n);
}

std::string line(const Node &n, const std::string &path, int depth)
{
    return std::string(2 * depth, ' ') + path + " id=" + std::to_string(n.child) + " " + fields(n);
}

std::vector<Node> children(const Node &n)
{
    LONG count = 0;
    if (n.child != CHILDID_SELF || FAILED(n.acc->get_accChildCount(&count)) || count <= 0)
        return {};
    std::vector<VARIANT> found(count);
    LONG got = 0;
    HRESULT hr = AccessibleChildren(n.acc.Get(), 0, count, found.data(), &got);
    if (FAILED(hr))
        fail("AccessibleChildren failed with " + hex(ULONG(hr)));
    std::vector<Node> out;
    for (LONG i = 0; i < got; ++i) {
        VARIANT &v = found[i];
        if (v.vt == VT_I4) {
            out.push_back({n.acc, v.lVal});
        } else if (v.vt == VT_DISPATCH && v.pdispVal) {
            Node child;
            if (FAILED(v.pdispVal->QueryInterface(IID_PPV_ARGS(&child.acc))))
                fail("child " + std::to_string(i + 1) + " is no IAccessible");
            out.push_back(child);
        } else {
            fail("child " + std::to_string(i + 1) + " has variant type " + std::to_string(v.vt));
        }
        VariantClear(&v);
    }
    return out;
}

// Visits n and what is below it in tree order until visit returns true;
// returns whether it did.
using Visit = std::function<bool(const Node &, const std::string &path, int depth)>;

bool walk(const Node &n, const std::string &path, int depth, const Visit &visit)
{
    if (visit(n, path, depth))
        return true;
    int position = 0;
    for (const Node &child : children(n)) {
        ++position;
        std::string child_path = (depth == 0 ? "" : path + ".") + std::to_string(position);
        if (walk(child, child_path, depth + 1, visit))
            return true;
    }
    return false;
}

HWND find_window(const std::wstring &title)
{
    struct Search {
        const std::wstring &title;
        HWND found;
    } search {title, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto &search = *reinterpret_cast<Search *>(data);
            if (!IsWindowVisible(hwnd))
                return TRUE;
            std::wstring text(GetWindowTextLengthW(hwnd) + 1, L'\0');
            text.resize(GetWindowTextW(hwnd, text.data(), int(text.size())));
            if (text != search.title)
                return TRUE;
            search.found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND window(const std::wstring &title)
{
    HWND hwnd = find_window(title);
    if (!hwnd)
        fail("no visible window titled \"" + utf8(title) + "\"");
    return hwnd;
}

Node client(HWND hwnd)
{
    Node n;
    HRESULT hr = AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, IID_PPV_ARGS(&n.acc));
    if (FAILED(hr) || !n.acc)
        fail("AccessibleObjectFromWindow failed with " + hex(ULONG(hr)));
    return n;
}

int seconds(const wchar_t *arg)
{
    wchar_t *end;
    long n = std::wcstol(arg, &end, 10);
    if (*end || n <= 0)
        fail("not a number of seconds: " + utf8(arg));
    return int(n);
}

void wait_window(wchar_t **args)
{
    ULONGLONG deadline = GetTickCount64() + 1000ull * seconds(args[1]);
    HWND hwnd;
    while (!(hwnd = find_window(args[0]))) {
        if (GetTickCount64() > deadline)
            fail("no visible window titled \"" + utf8(args[0]) + "\" within " + utf8(args[1]) + " s");
        Sleep(50);
    }
    RECT r;
    GetClientRect(hwnd, &r);
    POINT origin {0, 0};
    ClientToScreen(hwnd, &origin);
    say("client " + std::to_string(origin.x) + " " + std::to_string(origin.y) + " " + std::to_string(r.right)
        + " " + std::to_string(r.bottom));
}

void wait_gone(wchar_t **args)
{
    const ULONGLONG deadline = GetTickCount64() + 1000ull * seconds(args[1]);
    while (find_window(args[0])) {
        if (GetTickCount64() > deadline)
            fail("a window titled \"" + utf8(args[0]) + "\" is still there after " + utf8(args[1]) + " s");
        Sleep(20);
    }
    say("gone");
}

void tree(wchar_t **args)
{
    walk(client(window(args[0])), ".", 0, [](const Node &n, const std::string &path, int depth) {
        say(line(n, path, depth));
        return false;
    });
}

void do_default_action(wchar_t **args)
{
    const std::wstring name = args[1];
    Node found;
    std::string found_line;
    bool any = walk(client(window(args[0])), ".", 0, [&](const Node &n, const std::string &path, int depth) {
        if (string_of(n, &IAccessible::get_accName) != name)
            return false;
        found = n;
        found_line = line(n, path, depth);
        return true;
    });
    if (!any)
        fail("no object named \"" + utf8(name) + "\"");
    say(found_line);
    HRESULT hr = found.acc->accDoDefaultAction(child_id(found.child));
    if (FAILED(hr))
        fail("accDoDefaultAction failed with " + hex(ULONG(hr)));
    say("done");
}

void focus(wchar_t **args)
{
    Node n = client(window(args[0]));
    // Each object answers for itself and its own children: ask again of the
    // object it names until one answers for itself or a simple element.
    for (;;) {
        Variant focused;
        HRESULT hr = n.acc->get_accFocus(&focused);
        if (FAILED(hr))
            fail("accFocus failed with " + hex(ULONG(hr)));
        if (focused.vt == VT_EMPTY) {
            say("none");
            return;
        }
        if (focused.vt == VT_I4) {
            n.child = focused.lVal;
            break;
        }
        if (focused.vt != VT_DISPATCH || !focused.pdispVal)
            fail("accFocus gave variant type " + std::to_string(focused.vt));
        ComPtr<IAccessible> next;
        if (FAILED(focused.pdispVal->QueryInterface(IID_PPV_ARGS(&next))))
            fail("the focused object is no IAccessible");
        n.acc = next;
    }
    say(line(n, "-", 0));
}

const std::pair<DWORD, const char *> event_names[] = {
    {EVENT_SYSTEM_SOUND, "sound"},
    {EVENT_SYSTEM_ALERT, "alert"},
    {EVENT_SYSTEM_FOREGROUND, "foreground"},
    {EVENT_SYSTEM_MENUSTART, "menustart"},
    {EVENT_SYSTEM_MENUEND, "menuend"},
    {EVENT_SYSTEM_MENUPOPUPSTART, "menupopupstart"},
    {EVENT_SYSTEM_MENUPOPUPEND, "menupopupend"},
    {EVENT_SYSTEM_CAPTURESTART, "capturestart"},
    {EVENT_SYSTEM_CAPTUREEND, "captureend"},
    {EVENT_SYSTEM_MOVESIZESTART, "movesizestart"},
    {EVENT_SYSTEM_MOVESIZEEND, "movesizeend"},
    {EVENT_SYSTEM_DIALOGSTART, "dialogstart"},
    {EVENT_SYSTEM_DIALOGEND, "dialogend"},
    {EVENT_SYSTEM_MINIMIZESTART, "minimizestart"},
    {EVENT_SYSTEM_MINIMIZEEND, "minimizeend"},
    {EVENT_OBJECT_CREATE, "create"},
    {EVENT_OBJECT_DESTROY, "destroy"},
    {EVENT_OBJECT_SHOW, "show"},
    {EVENT_OBJECT_HIDE, "hide"},
    {EVENT_OBJECT_REORDER, "reorder"},
    {EVENT_OBJECT_FOCUS, "focus"},
    {EVENT_OBJECT_SELECTION, "selection"},
    {EVENT_OBJECT_SELECTIONADD, "selectionadd"},
    {EVENT_OBJECT_SELECTIONREMOVE, "selectionremove"},
    {EVENT_OBJECT_SELECTIONWITHIN, "selectionwithin"},
    {EVENT_OBJECT_STATECHANGE, "statechange"},
    {EVENT_OBJECT_LOCATIONCHANGE, "locationchange"},
    {EVENT_OBJECT_NAMECHANGE, "namechange"},
    {EVENT_OBJECT_DESCRIPTIONCHANGE, "descriptionchange"},
    {EVENT_OBJECT_VALUECHANGE, "valuechange"},
    {EVENT_OBJECT_PARENTCHANGE, "parentchange"},
    {EVENT_OBJECT_HELPCHANGE, "helpchange"},
    {EVENT_OBJECT_DEFACTIONCHANGE, "defactionchange"},
    {EVENT_OBJECT_ACCELERATORCHANGE, "acceleratorchange"},
    {EVENT_OBJECT_INVOKED, "invoked"},
    {EVENT_OBJECT_TEXTSELECTIONCHANGED, "textselectionchanged"},
    {EVENT_OBJECT_CONTENTSCROLLED, "contentscrolled"},
    {EVENT_OBJECT_LIVEREGIONCHANGED, "liveregionchanged"},
};

struct Event {
    DWORD id;
    HWND hwnd;
    LONG object;
    LONG child;
};

void print(const Event &e)
{
    const char *name = "";
    for (auto [id, event_name] : event_names) {
        if (id == e.id)
            name = event_name;
    }
    std::string head = "event=" + hex(e.id) + "(" + name
        + ") window=" + hex(reinterpret_cast<UINT_PTR>(e.hwnd)) + " object=" + std::to_string(e.object)
        + " child=" + std::to_string(e.child) + " ";
    Node n;
    Variant id;
    if (SUCCEEDED(AccessibleObjectFromEvent(e.hwnd, e.object, e.child, &n.acc, &id)) && n.acc
        && id.vt == VT_I4) {
        n.child = id.lVal;
        say(head + fields(n));
    } else {
        say(head + "role=- name=- value=- description=- state=- action=- location=-");
    }
}

// Asking the object about one event waits on the window's process, and while
// it waits the next events come in, each in a call of its own inside that
// wait: printed there they would come out last first. They queue instead and
// the outermost call prints them in the order they came.
void CALLBACK on_event(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    static std::deque<Event> queue;
    static bool printing = false;
    queue.push_back({event, hwnd, object, child});
    if (printing)
        return;
    printing = true;
    while (!queue.empty()) {
        Event e = queue.front();
        queue.pop_front();
        print(e);
    }
    printing = false;
}

void events(wchar_t **args)
{
    HWND hwnd = window(args[0]);
    ULONGLONG deadline = GetTickCount64() + 1000ull * seconds(args[1]);
    DWORD process;
    GetWindowThreadProcessId(hwnd, &process);
    HWINEVENTHOOK hook
        = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, on_event, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        fail("SetWinEventHook failed with " + std::to_string(GetLastError()));
    say("ready");
    // The events come in through the message loop; the timer wakes it to look
    // at the clock and the window.
    SetTimer(nullptr, 0, 100, nullptr);
    MSG msg;
    while (GetTickCount64() < deadline && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageW(&msg);
        if (!IsWindow(hwnd)) {
            say("gone");
            break;
        }
    }
    UnhookWinEvent(hook);
}

void close(wchar_t **args)
{
    if (!PostMessageW(window(args[0]), WM_CLOSE, 0, 0))
        fail("PostMessage failed with " + std::to_string(GetLastError()));
    say("posted WM_CLOSE");
}

void hold(wchar_t **args)
{
    const HWND hwnd = window(args[0]);
    const ULONGLONG deadline = GetTickCount64() + 1000ull * seconds(args[1]);
    std::vector<ComPtr<IAccessible>> held;
    walk(client(hwnd), ".", 0, [&](const Node &n, const std::string &, int) {
        if (n.child == CHILDID_SELF)
            held.push_back(n.acc);
        return false;
    });
    say("holding " + std::to_string(held.size()));
    // Never released while the window lives: a reader that keeps them is
    // what the window must cope with.
    while (GetTickCount64() < deadline && IsWindow(hwnd)) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        Sleep(100);
    }
}

void snapshot(wchar_t **args)
{
    focus(args);
    tree(args);
}

void resize(wchar_t **args)
{
    const HWND hwnd = window(args[0]);
    RECT frame {0, 0, int(std::wcstol(args[1], nullptr, 10)), int(std::wcstol(args[2], nullptr, 10))};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
        DWORD(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
    if (!SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
        fail("SetWindowPos failed with " + std::to_string(GetLastError()));
    RECT r;
    GetClientRect(hwnd, &r);
    say("client " + std::to_string(r.right) + " " + std::to_string(r.bottom));
}

void CALLBACK on_announcement(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    Node n;
    Variant id;
    if (SUCCEEDED(AccessibleObjectFromEvent(hwnd, object, child, &n.acc, &id)) && n.acc && id.vt == VT_I4) {
        n.child = id.lVal;
        say("said=" + quoted(string_of(n, &IAccessible::get_accName)));
    } else {
        say("said=-");
    }
}

void announcements(wchar_t **args)
{
    const ULONGLONG deadline = GetTickCount64() + 1000ull * seconds(args[0]);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED,
        nullptr, on_announcement, 0, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        fail("SetWinEventHook failed with " + std::to_string(GetLastError()));
    say("ready");
    SetTimer(nullptr, 0, 100, nullptr);
    MSG msg;
    while (GetTickCount64() < deadline && GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    UnhookWinEvent(hook);
}

// Stands for `serve` in the table; wmain runs it.
void serve_command(wchar_t **) { }

void show(wchar_t **args)
{
    const std::wstring how = args[1];
    if (how != L"minimize" && how != L"restore")
        fail("show takes minimize or restore, not " + utf8(how));
    if (!PostMessageW(window(args[0]), WM_SYSCOMMAND, how == L"minimize" ? SC_MINIMIZE : SC_RESTORE, 0))
        fail("PostMessage failed with " + std::to_string(GetLastError()));
    say("posted " + utf8(how));
}

struct Command {
    const wchar_t *name;
    const char *args;
    int count;
    void (*run)(wchar_t **args);
};

const Command commands[] = {
    {L"wait-window", "TITLE SECONDS", 2, wait_window},
    {L"wait-gone", "TITLE SECONDS", 2, wait_gone},
    {L"tree", "TITLE", 1, tree},
    {L"do", "TITLE NAME", 2, do_default_action},
    {L"focus", "TITLE", 1, focus},
    {L"events", "TITLE SECONDS", 2, events},
    {L"close", "TITLE", 1, close},
    {L"hold", "TITLE SECONDS", 2, hold},
    {L"snapshot", "TITLE", 1, snapshot},
    {L"resize", "TITLE W H", 3, resize},
    {L"announcements", "SECONDS", 1, announcements},
    {L"serve", "", 0, serve_command},
    {L"show", "TITLE minimize|restore", 2, show},
};

std::wstring utf16(const std::string &s)
{
    if (s.empty())
        return {};
    int size = MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), out.data(), size);
    return out;
}

const Command *command(const std::wstring &name, int count)
{
    for (const Command &c : commands) {
        if (name == c.name && count == c.count)
            return &c;
    }
    return nullptr;
}

void serve()
{
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        std::string line = buffer;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        std::vector<std::wstring> words;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            words.push_back(
                utf16(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        std::vector<wchar_t *> args;
        for (std::size_t i = 1; i < words.size(); ++i)
            args.push_back(words[i].data());
        const Command *c = command(words[0], int(args.size()));
        try {
            if (!c || c->run == serve_command)
                fail("no such command: " + line);
            c->run(args.data());
            say("end 0");
        } catch (const Failed &failed) {
            say("msaa: " + failed.why);
            say("end 1");
        }
    }
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    // Lines end in \n alone, as the shell that reads them expects.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    const Command *c = argc >= 2 ? command(argv[1], argc - 2) : nullptr;
    if (!c) {
        std::fprintf(stderr, "usage:\n");
        for (const Command &each : commands)
            std::fprintf(stderr, "  msaa %s %s\n", utf8(each.name).c_str(), each.args);
        return 2;
    }
    try {
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
            fail("CoInitializeEx failed");
        if (c->run == serve_command)
            serve();
        else
            c->run(argv + 2);
    } catch (const Failed &failed) {
        std::fprintf(stderr, "msaa: %s\n", failed.why.c_str());
        return 1;
    }
    CoUninitialize();
    return 0;
}
