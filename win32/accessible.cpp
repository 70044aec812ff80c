// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/accessible.h"

#include "win32/dllfunction.h"
#include "win32/utf16.h"

#include <commctrl.h>
#include <oleacc.h>
#include <uiautomationcore.h>
#include <wrl/client.h>

#include <algorithm>
#include <atomic>
#include <new>

using Microsoft::WRL::ComPtr;

namespace win32 {
namespace {

// Not in MinGW's headers: the event of a live region, which readers speak
// without moving the focus.
constexpr DWORD EventLiveRegionChanged = 0x8019;

// UI Automation's notification, where Windows has it (10 1709 and later):
// looked up at run time, so that the game starts where it is missing. The
// numbers are UIAutomationCore's NotificationKind_ActionCompleted and
// NotificationProcessing_MostRecent.
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
using RaiseNotificationEvent
    = HRESULT(WINAPI *)(IRawElementProviderSimple *, int kind, int processing, BSTR display, BSTR activity);
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingMostRecent = 3;

// A function of a DLL loaded at run time, or null where either is missing.
template<class Function> Function function(HMODULE dll, const char *name)
{
    // Through the one function type that GCC lets any other be cast from.
    return dll ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name)))
               : nullptr;
}

const wchar_t PressActionName[] = L"Stisknout";

VARIANT childVariant(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

VARIANT dispatchVariant(IDispatch *object)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.pdispVal = object;
    object->AddRef();
    return v;
}

HRESULT string(const std::string &text, BSTR *out)
{
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    const std::wstring wide = utf16(text);
    *out = SysAllocStringLen(wide.data(), UINT(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The children of an object as a screen reader walks them: a copy taken when
// asked for, so that the walk sees one state of the form. Without it readers
// would count children 1 to N and ask for them by those numbers, which are
// not the child ids.
class Children final : public IEnumVARIANT {
public:
    explicit Children(std::vector<VARIANT> children)
        : m_children(std::move(children))
    {
    }
    Children(const Children &) = delete;
    Children &operator=(const Children &) = delete;
    ~Children()
    {
        for (VARIANT &v : m_children)
            VariantClear(&v);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        *out = iid == IID_IUnknown || iid == IID_IEnumVARIANT ? this : nullptr;
        if (!*out)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (!left)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT *out, ULONG *fetched) override
    {
        ULONG got = 0;
        for (; got < count && m_next < m_children.size(); ++got, ++m_next) {
            VariantInit(&out[got]);
            VariantCopy(&out[got], &m_children[m_next]);
        }
        if (fetched)
            *fetched = got;
        return got == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        m_next = std::min(m_children.size(), m_next + count);
        return m_next < m_children.size() ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        m_next = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT **out) override
    {
        std::vector<VARIANT> copy(m_children.size());
        for (std::size_t i = 0; i < copy.size(); ++i) {
            VariantInit(&copy[i]);
            VariantCopy(&copy[i], &m_children[i]);
        }
        auto *clone = new (std::nothrow) Children(std::move(copy));
        if (!clone)
            return E_OUTOFMEMORY;
        clone->m_next = m_next;
        clone->AddRef();
        *out = clone;
        return S_OK;
    }

private:
    std::atomic<ULONG> m_references {0};
    std::vector<VARIANT> m_children;
    std::size_t m_next = 0;
};

} // namespace

struct Accessibility::Context {
    // Null once the window is gone.
    const form::TForm *form;
    const form::BoardCursor &board;
    HWND window;
    const std::vector<HWND> &children;
    const Dpi &dpi;
    // The client object, then one by control: the picture's and the real
    // controls' objects, null for the rest.
    ComPtr<Object> client;
    std::vector<ComPtr<Object>> objects;
    std::string announcement;

    // The child id of the announcement, past every control's: it is read
    // through events only, never among the children.
    LONG announcementId() const { return LONG(form->controlCount()) + 1; }
    // In the layout's pixels, as the form counts them.
    form::Size clientSize() const
    {
        RECT r;
        GetClientRect(window, &r);
        return dpi.toLayout(form::Size {r.right, r.bottom});
    }
    // The picture whose part a hidden control left, or -1.
    int pictureOf(int part) const
    {
        for (int image = 0; image < part; ++image) {
            const std::vector<int> parts = form->uncoveredParts(image);
            if (std::find(parts.begin(), parts.end(), part) != parts.end())
                return image;
        }
        return -1;
    }
    bool isCellFocused(int control) const
    {
        return GetFocus() == window && board.control(board.row(), board.column()) == control;
    }
    RECT toScreen(const form::Rect &layoutRect) const
    {
        const form::Rect r = dpi.toDevice(layoutRect);
        POINT origin {0, 0};
        ClientToScreen(window, &origin);
        return {origin.x + r.left, origin.y + r.top, origin.x + r.right(), origin.y + r.bottom()};
    }
};

// One object of the tree: the window's client, the picture, or a real
// control. Which it is and the child id say what a call is about.
class Accessibility::Object final : public IAccessible {
public:
    enum class Kind { Client, Picture, Real };

    Object(std::shared_ptr<Context> context, Kind kind, int control)
        : m_context(std::move(context))
        , m_kind(kind)
        , m_control(control)
    {
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        *out = nullptr;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *out = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        if (iid == IID_IEnumVARIANT && m_kind != Kind::Real && connected())
            return guarded([&] {
                auto *children = new Children(this->children());
                children->AddRef();
                *out = static_cast<IEnumVARIANT *>(children);
                return S_OK;
            });
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (!left)
            delete this;
        return left;
    }

    // IDispatch: readers call IAccessible's methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(
        DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **out) override
    {
        *out = nullptr;
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        if (m_kind != Kind::Client)
            return m_context->client->QueryInterface(IID_IDispatch, reinterpret_cast<void **>(out));
        return AccessibleObjectFromWindow(
            m_context->window, DWORD(OBJID_WINDOW), IID_IDispatch, reinterpret_cast<void **>(out));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override
    {
        *count = 0;
        return guarded([&] {
            *count = m_kind == Kind::Real ? 0 : LONG(children().size());
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **out) override
    {
        *out = nullptr;
        return guarded([&] {
            const int control = controlOf(child);
            if (control == Invalid || control == Self)
                return E_INVALIDARG;
            if (m_kind == Kind::Client && control != Announcement
                && m_context->objects[std::size_t(control)]) {
                *out = m_context->objects[std::size_t(control)].Get();
                (*out)->AddRef();
                return S_OK;
            }
            return S_FALSE;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *out) override
    {
        *out = nullptr;
        return guarded([&] {
            const int control = controlOf(child);
            if (control == Invalid)
                return E_INVALIDARG;
            if (control == Announcement)
                return string(m_context->announcement, out);
            if (control == Self && m_kind == Kind::Client)
                return string(std::string(m_context->form->layout().form.title), out);
            return string(form().accessibleName(controlOr(control)), out);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *out) override
    {
        *out = nullptr;
        return guarded([&] {
            const int control = controlOf(child);
            if (control == Invalid)
                return E_INVALIDARG;
            if (control != Self || m_kind != Kind::Real || form().row(m_control).kind != form::Kind::Edit)
                return S_FALSE;
            const HWND edit = m_context->children[std::size_t(m_control)];
            std::wstring text(std::size_t(GetWindowTextLengthW(edit)) + 1, L'\0');
            text.resize(std::size_t(GetWindowTextW(edit, text.data(), int(text.size()))));
            *out = SysAllocStringLen(text.data(), UINT(text.size()));
            return *out ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *out) override
    {
        *out = nullptr;
        return guarded([&] {
            const int control = controlOf(child);
            if (control == Invalid)
                return E_INVALIDARG;
            if (control == Announcement || (control == Self && m_kind == Kind::Client))
                return S_FALSE;
            return string(std::string(form().accessibleDescription(controlOr(control))), out);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *out) override
    {
        VariantInit(out);
        return guarded([&] {
            const int control = controlOf(child);
            if (control == Invalid)
                return E_INVALIDARG;
            *out = childVariant(LONG(role(control)));
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *out) override
    {
        VariantInit(out);
        return guarded([&] {
            const int control = controlOf(child);
            if (control == Invalid)
                return E_INVALIDARG;
            *out = childVariant(LONG(state(control)));
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR *out) override
    {
        *out = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT, LONG *topic) override
    {
        *file = nullptr;
        *topic = 0;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR *out) override
    {
        *out = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *out) override
    {
        VariantInit(out);
        return guarded([&] { return focus(out); });
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *out) override
    {
        VariantInit(out);
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *out) override
    {
        *out = nullptr;
        return guarded([&] {
            const int control = controlOf(child);
            if (control == Invalid)
                return E_INVALIDARG;
            if (!isPressable(control))
                return S_FALSE;
            *out = SysAllocString(PressActionName);
            return *out ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *x, LONG *y, LONG *width, LONG *height, VARIANT child) override
    {
        *x = *y = *width = *height = 0;
        return guarded([&] {
            const int control = controlOf(child);
            if (control == Invalid)
                return E_INVALIDARG;
            if (control == Announcement)
                return S_FALSE;
            const RECT r = location(control);
            *x = r.left;
            *y = r.top;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT *out) override
    {
        VariantInit(out);
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *out) override
    {
        VariantInit(out);
        return guarded([&] { return hitTest(x, y, out); });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return guarded([&] {
            const int control = controlOf(child);
            if (control == Invalid)
                return E_INVALIDARG;
            if (!isPressable(control))
                return DISP_E_MEMBERNOTFOUND;
            // The press runs after the reader's call returns: the click may
            // change the very tree the reader is in.
            const HWND real = m_context->children[std::size_t(controlOr(control))];
            const BOOL posted = real ? PostMessageW(real, BM_CLICK, 0, 0)
                                     : PostMessageW(m_context->window, PressControl, WPARAM(control), 0);
            return posted ? S_OK : E_FAIL;
        });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // What controlOf gives besides a control's index.
    static constexpr int Self = -1;
    static constexpr int Invalid = -2;
    static constexpr int Announcement = -3;

    const form::TForm &form() const { return *m_context->form; }
    bool connected() const { return m_context->form && IsWindow(m_context->window); }

    // Runs a call on a form that is still there; COM must see no exception.
    template<class Call> HRESULT guarded(Call call)
    {
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        try {
            return call();
        } catch (const std::bad_alloc &) {
            return E_OUTOFMEMORY;
        }
    }

    // The control a child id of this object names, or Self, Announcement or
    // Invalid.
    int controlOf(const VARIANT &child) const
    {
        if (child.vt != VT_I4)
            return Invalid;
        if (child.lVal == CHILDID_SELF)
            return Self;
        if (m_kind == Kind::Client && child.lVal == m_context->announcementId())
            return Announcement;
        const int control = int(child.lVal) - 1;
        const std::vector<int> children = m_kind == Kind::Client ? form().readableControls()
            : m_kind == Kind::Picture                            ? form().uncoveredParts(m_control)
                                                                 : std::vector<int>();
        return std::find(children.begin(), children.end(), control) != children.end() ? control : Invalid;
    }
    // The control Self stands for.
    int controlOr(int control) const { return control == Self ? m_control : control; }
    bool isPart(int control) const { return m_kind == Kind::Picture && control != Self; }

    std::vector<VARIANT> children() const
    {
        std::vector<VARIANT> out;
        if (m_kind == Kind::Picture) {
            for (const int part : form().uncoveredParts(m_control))
                out.push_back(childVariant(part + 1));
            return out;
        }
        for (const int control : form().readableControls()) {
            const ComPtr<Object> &object = m_context->objects[std::size_t(control)];
            out.push_back(object ? dispatchVariant(object.Get()) : childVariant(control + 1));
        }
        return out;
    }

    DWORD role(int control) const
    {
        if (control == Announcement)
            return ROLE_SYSTEM_ALERT;
        if (control == Self && m_kind == Kind::Client)
            return ROLE_SYSTEM_CLIENT;
        if (isPart(control))
            return ROLE_SYSTEM_GRAPHIC;
        switch (form().role(controlOr(control))) {
        case form::Role::Text: return ROLE_SYSTEM_STATICTEXT;
        case form::Role::Graphic: return ROLE_SYSTEM_GRAPHIC;
        case form::Role::Pane: return ROLE_SYSTEM_PANE;
        case form::Role::Edit: return ROLE_SYSTEM_TEXT;
        case form::Role::Button: return ROLE_SYSTEM_PUSHBUTTON;
        }
        return ROLE_SYSTEM_CLIENT;
    }

    DWORD state(int control) const
    {
        const Context &c = *m_context;
        if (control == Announcement)
            return STATE_SYSTEM_READONLY;
        if (control == Self && m_kind == Kind::Client)
            return STATE_SYSTEM_FOCUSABLE | (GetFocus() == c.window ? STATE_SYSTEM_FOCUSED : 0);
        const int shown = controlOr(control);
        if (const HWND real = c.children[std::size_t(shown)]) {
            DWORD state = STATE_SYSTEM_FOCUSABLE;
            if (!IsWindowVisible(real))
                state |= STATE_SYSTEM_INVISIBLE;
            if (GetFocus() == real)
                state |= STATE_SYSTEM_FOCUSED;
            return state;
        }
        // What a reader may read or press is what the mouse reaches: a part
        // where the picture is reached, a control wholly covered by others
        // nowhere.
        const form::Region reached
            = form().reachableRegion(isPart(control) ? m_control : shown, c.clientSize());
        const bool visible
            = isPart(control) ? reached.intersects(form().geometry(shown)) : !reached.isEmpty();
        DWORD state = visible ? 0 : STATE_SYSTEM_INVISIBLE;
        // A cell takes the focus while it shows, the part in its place once
        // it is gone.
        if (form().cellOf(shown) >= 0 && (isPart(control) || form().isVisible(shown))) {
            state |= STATE_SYSTEM_FOCUSABLE;
            if (c.isCellFocused(shown))
                state |= STATE_SYSTEM_FOCUSED;
        }
        return state;
    }

    bool isPressable(int control) const
    {
        if (control == Announcement || isPart(control) || (control == Self && m_kind == Kind::Client))
            return false;
        const int shown = controlOr(control);
        if (const HWND real = m_context->children[std::size_t(shown)])
            return form().row(shown).kind == form::Kind::Button && IsWindowVisible(real);
        return form().hasHandler(shown) && !form().reachableRegion(shown, m_context->clientSize()).isEmpty();
    }

    RECT location(int control) const
    {
        const Context &c = *m_context;
        if (control == Self && m_kind == Kind::Client) {
            RECT r;
            GetClientRect(c.window, &r);
            MapWindowPoints(c.window, nullptr, reinterpret_cast<POINT *>(&r), 2);
            return r;
        }
        const int shown = controlOr(control);
        if (const HWND real = c.children[std::size_t(shown)]) {
            RECT r;
            GetWindowRect(real, &r);
            return r;
        }
        form::Rect r
            = form().geometry(shown).intersected({0, 0, c.clientSize().width, c.clientSize().height});
        if (isPart(control))
            r = r.intersected(form().geometry(m_control));
        return c.toScreen(r);
    }

    HRESULT focus(VARIANT *out) const
    {
        const Context &c = *m_context;
        const HWND focused = GetFocus();
        if (m_kind == Kind::Real) {
            if (focused == c.children[std::size_t(m_control)])
                *out = childVariant(CHILDID_SELF);
            return out->vt == VT_EMPTY ? S_FALSE : S_OK;
        }
        const int cell = c.board.control(c.board.row(), c.board.column());
        if (focused == c.window && m_kind == Kind::Picture) {
            if (c.pictureOf(cell) == m_control)
                *out = childVariant(cell + 1);
        } else if (focused == c.window) {
            const int picture = form().isVisible(cell) ? -1 : c.pictureOf(cell);
            *out = picture >= 0 ? dispatchVariant(c.objects[std::size_t(picture)].Get())
                                : childVariant(cell + 1);
        } else if (m_kind == Kind::Client) {
            const auto real = std::find(c.children.begin(), c.children.end(), focused);
            if (focused && real != c.children.end())
                *out = dispatchVariant(c.objects[std::size_t(real - c.children.begin())].Get());
        }
        return out->vt == VT_EMPTY ? S_FALSE : S_OK;
    }

    HRESULT hitTest(LONG x, LONG y, VARIANT *out) const
    {
        const Context &c = *m_context;
        POINT screen {x, y};
        ScreenToClient(c.window, &screen);
        const form::Point p = c.dpi.toLayout(form::Point {screen.x, screen.y});
        const form::Size size = c.clientSize();
        if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height)
            return S_FALSE;
        if (m_kind == Kind::Real) {
            *out = childVariant(CHILDID_SELF);
            return S_OK;
        }
        if (m_kind == Kind::Picture) {
            const std::vector<int> parts = form().uncoveredParts(m_control);
            const auto part = std::find_if(parts.begin(), parts.end(), [&](int control) {
                return form().geometry(control).contains({p.x, p.y});
            });
            *out = childVariant(part == parts.end() ? CHILDID_SELF : *part + 1);
            return S_OK;
        }
        const int hit = form().controlAt({p.x, p.y}, size);
        const std::vector<int> readable = form().readableControls();
        if (hit < 0 || std::find(readable.begin(), readable.end(), hit) == readable.end())
            *out = childVariant(CHILDID_SELF);
        else if (const ComPtr<Object> &object = c.objects[std::size_t(hit)])
            *out = dispatchVariant(object.Get());
        else
            *out = childVariant(hit + 1);
        return S_OK;
    }

    std::atomic<ULONG> m_references {0};
    std::shared_ptr<Context> m_context;
    Kind m_kind;
    int m_control;
};

namespace {

LRESULT CALLBACK realControlProc(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR accessibility) noexcept
{
    if (message == WM_GETOBJECT) {
        if (const LRESULT object
            = reinterpret_cast<Accessibility *>(accessibility)->getObject(window, wParam, lParam))
            return object;
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, realControlProc, 0);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

Accessibility::Accessibility(const form::TForm &form, const form::BoardCursor &board, HWND window,
    const std::vector<HWND> &children, const Dpi &dpi)
    : m_context(new Context {&form, board, window, children, dpi, {}, {}, {}})
{
    using Kind = Object::Kind;
    m_context->client = new Object(m_context, Kind::Client, -1);
    for (int i = 0; i < form.controlCount(); ++i) {
        ComPtr<Object> object;
        if (children[std::size_t(i)]) {
            object = new Object(m_context, Kind::Real, i);
            SetWindowSubclass(children[std::size_t(i)], realControlProc, 0, DWORD_PTR(this));
        } else if (form.row(i).kind == form::Kind::Image) {
            object = new Object(m_context, Kind::Picture, i);
        }
        m_context->objects.push_back(object);
    }
}

Accessibility::~Accessibility()
{
    for (HWND child : m_context->children) {
        if (child && IsWindow(child))
            RemoveWindowSubclass(child, realControlProc, 0);
    }
    m_context->form = nullptr;
    // Readers in other processes let go of them now rather than whenever
    // they next ask.
    CoDisconnectObject(static_cast<IAccessible *>(m_context->client.Get()), 0);
    for (const ComPtr<Object> &object : m_context->objects) {
        if (object)
            CoDisconnectObject(static_cast<IAccessible *>(object.Get()), 0);
    }
    // The objects hold the context; the context lets go of them.
    m_context->client.Reset();
    m_context->objects.clear();
}

LRESULT Accessibility::getObject(HWND window, WPARAM wParam, LPARAM lParam)
{
    const Context &c = *m_context;
    // An object id is a LONG; Wine hands it over without its sign.
    const LONG id = static_cast<LONG>(static_cast<DWORD>(lParam));
    Object *object = nullptr;
    if (window == c.window && id == OBJID_CLIENT) {
        object = c.client.Get();
    } else if (window == c.window && id > 0 && id <= c.form->controlCount()) {
        // The picture's own id, which events about its parts name.
        if (c.form->row(id - 1).kind == form::Kind::Image)
            object = c.objects[std::size_t(id - 1)].Get();
    } else if (id == OBJID_CLIENT) {
        const auto real = std::find(c.children.begin(), c.children.end(), window);
        if (real != c.children.end())
            object = c.objects[std::size_t(real - c.children.begin())].Get();
    }
    return object ? LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible *>(object)) : 0;
}

void Accessibility::cellFocused()
{
    const Context &c = *m_context;
    if (GetFocus() != c.window)
        return;
    const int cell = c.board.control(c.board.row(), c.board.column());
    const int picture = c.form->isVisible(cell) ? -1 : c.pictureOf(cell);
    NotifyWinEvent(EVENT_OBJECT_FOCUS, c.window, picture >= 0 ? picture + 1 : OBJID_CLIENT, cell + 1);
}

void Accessibility::controlChanged(int control, form::FormView::Change change)
{
    const Context &c = *m_context;
    // Windows tells of its own controls itself.
    const bool painted = !c.children[std::size_t(control)];
    if (change == form::FormView::Change::Caption) {
        if (painted)
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, c.window, OBJID_CLIENT, control + 1);
        // So are the controls the caption names.
        for (int named = 0; named < c.form->controlCount(); ++named) {
            if (c.form->labelOf(named) != control)
                continue;
            if (const HWND real = c.children[std::size_t(named)])
                NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, real, OBJID_CLIENT, CHILDID_SELF);
            else
                NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, c.window, OBJID_CLIENT, named + 1);
        }
        return;
    }
    if (!painted)
        return;
    const bool visible = c.form->isVisible(control);
    NotifyWinEvent(visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, c.window, OBJID_CLIENT, control + 1);
    // A cell gone leaves the part of the picture in its place, which takes
    // the focus if the cell had it.
    if (const int picture = visible ? -1 : c.pictureOf(control); picture >= 0) {
        NotifyWinEvent(EVENT_OBJECT_SHOW, c.window, picture + 1, control + 1);
        if (c.isCellFocused(control))
            cellFocused();
    }
}

void Accessibility::announce(const std::string &text)
{
    Context &c = *m_context;
    c.announcement = text;
    NotifyWinEvent(EventLiveRegionChanged, c.window, OBJID_CLIENT, c.announcementId());

    static const HMODULE uia = systemLibrary(L"uiautomationcore.dll");
    static const auto hostProvider = dllFunction<HostProviderFromHwnd>(uia, "UiaHostProviderFromHwnd");
    static const auto raiseNotification
        = dllFunction<RaiseNotificationEvent>(uia, "UiaRaiseNotificationEvent");
    if (!hostProvider || !raiseNotification)
        return;
    ComPtr<IRawElementProviderSimple> provider;
    if (FAILED(hostProvider(c.window, provider.GetAddressOf())) || !provider)
        return;
    const std::wstring wide = utf16(text);
    BSTR display = SysAllocStringLen(wide.data(), UINT(wide.size()));
    BSTR activity = SysAllocString(L"Tajnovka");
    if (display && activity)
        raiseNotification(provider.Get(), NotificationKindActionCompleted, NotificationProcessingMostRecent,
            display, activity);
    SysFreeString(display);
    SysFreeString(activity);
}

} // namespace win32
