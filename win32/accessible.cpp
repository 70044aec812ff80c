// SPDX-FileCopyrightText: 2026 Tajnovka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MSAA adapter of the form's tree: objects and child ids for its nodes,
// MSAA's roles and states for the form's, and WinEvents for its events.
#include "win32/accessible.h"

#include "win32/dllfunction.h"
#include "win32/utf16.h"

#include <oleacc.h>
#include <uiautomationcore.h>
#include <wrl/client.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

using Microsoft::WRL::ComPtr;

namespace win32 {
namespace {

// Not in MinGW's headers: the event of a live region, which readers speak
// without moving the focus.
constexpr DWORD EventLiveRegionChanged = 0x8019;

// UI Automation's notification, where Windows has it (10 1709 and later).
// The numbers are UIAutomationCore's NotificationKind_ActionCompleted and
// NotificationProcessing_MostRecent.
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingMostRecent = 3;

// What the objects need of COM, oleacc and UI Automation, looked up when a
// reader first asks, so that a game without one never loads them.
struct Api {
    decltype(&CoInitializeEx) coInitializeEx = nullptr;
    decltype(&CoDisconnectObject) coDisconnectObject = nullptr;
    decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&AccessibleObjectFromWindow) accessibleObjectFromWindow = nullptr;
    // Null where Windows is older than they are.
    HRESULT(WINAPI *hostProviderFromHwnd)(HWND, IRawElementProviderSimple **) = nullptr;
    HRESULT(WINAPI *raiseNotificationEvent)
    (IRawElementProviderSimple *, int kind, int processing, BSTR display, BSTR activity) = nullptr;
    decltype(&SysFreeString) sysFreeString = nullptr;

    bool loaded() const
    {
        return coInitializeEx && coDisconnectObject && sysAllocStringLen && sysFreeString && lresultFromObject
            && accessibleObjectFromWindow;
    }
};

const Api *api()
{
    static const Api loaded = [] {
        Api a;
        const HMODULE ole32 = systemLibrary(L"ole32.dll");
        const HMODULE oleaut32 = systemLibrary(L"oleaut32.dll");
        const HMODULE oleacc = systemLibrary(L"oleacc.dll");
        const HMODULE uia = systemLibrary(L"uiautomationcore.dll");
        a.coInitializeEx = dllFunction<decltype(a.coInitializeEx)>(ole32, "CoInitializeEx");
        a.coDisconnectObject = dllFunction<decltype(a.coDisconnectObject)>(ole32, "CoDisconnectObject");
        a.sysAllocStringLen = dllFunction<decltype(a.sysAllocStringLen)>(oleaut32, "SysAllocStringLen");
        a.sysFreeString = dllFunction<decltype(a.sysFreeString)>(oleaut32, "SysFreeString");
        a.lresultFromObject = dllFunction<decltype(a.lresultFromObject)>(oleacc, "LresultFromObject");
        a.accessibleObjectFromWindow
            = dllFunction<decltype(a.accessibleObjectFromWindow)>(oleacc, "AccessibleObjectFromWindow");
        a.hostProviderFromHwnd
            = dllFunction<decltype(a.hostProviderFromHwnd)>(uia, "UiaHostProviderFromHwnd");
        a.raiseNotificationEvent
            = dllFunction<decltype(a.raiseNotificationEvent)>(uia, "UiaRaiseNotificationEvent");
        // The window's thread is COM's from now on; it was nobody's before.
        if (a.coInitializeEx)
            a.coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        return a;
    }();
    return loaded.loaded() ? &loaded : nullptr;
}

// Only these kinds of VARIANT pass between the objects and their readers:
// made here without oleaut32.
VARIANT emptyVariant()
{
    VARIANT v {};
    v.vt = VT_EMPTY;
    return v;
}

VARIANT childVariant(LONG id)
{
    VARIANT v = emptyVariant();
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

VARIANT dispatchVariant(IDispatch *object)
{
    VARIANT v = emptyVariant();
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
    *out = api()->sysAllocStringLen(wide.data(), UINT(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

struct Accessibility::Context {
    // Null once the window is gone.
    const form::TForm *form;
    HWND window;
    const std::vector<HWND> &children;
    const Dpi &dpi;
    // Made when a reader first asks: the client object, then one by control,
    // the picture's and the real controls', null for the rest.
    ComPtr<Object> client;
    std::vector<ComPtr<Object>> objects;

    // The child id of the announcement, past every control's: it is heard
    // through events only, never among the children.
    LONG announcementId() const { return LONG(form->controlCount()) + 1; }
    // The object of a node that has one of its own, or null.
    Object *objectOf(form::Node node) const
    {
        if (node == form::WindowNode)
            return client.Get();
        const int control = form->controlOf(node);
        return control >= 0 && !form->isPart(node) && !objects.empty() ? objects[std::size_t(control)].Get()
                                                                       : nullptr;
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
// control. A call names the object itself or one of its simple children by
// child id; each is a node of the form's tree.
class Accessibility::Object final : public IAccessible {
public:
    Object(std::shared_ptr<Context> context, form::Node node)
        : m_context(std::move(context))
        , m_node(node)
    {
    }

    // The children of this node, as MSAA hands them on: an object where the
    // child has one, else its child id.
    std::vector<VARIANT> children() const
    {
        std::vector<VARIANT> out;
        for (const form::Node child : form().children(m_node))
            out.push_back(variantOf(child));
        return out;
    }
    bool connected() const { return m_context->form && IsWindow(m_context->window); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override;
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
        return guarded([&] {
            if (m_node == form::WindowNode)
                return api()->accessibleObjectFromWindow(
                    m_context->window, DWORD(OBJID_WINDOW), IID_IDispatch, reinterpret_cast<void **>(out));
            Object *parent = m_context->objectOf(form().parent(m_node));
            if (!parent)
                return S_FALSE;
            return parent->QueryInterface(IID_IDispatch, reinterpret_cast<void **>(out));
        });
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override
    {
        *count = 0;
        return guarded([&] {
            *count = LONG(form().children(m_node).size());
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **out) override
    {
        *out = nullptr;
        return guarded([&] {
            const form::Node node = nodeOf(child);
            if (node == form::NoNode)
                return E_INVALIDARG;
            Object *object = node == m_node ? nullptr : m_context->objectOf(node);
            if (!object)
                return S_FALSE;
            *out = object;
            object->AddRef();
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *out) override
    {
        *out = nullptr;
        return guarded([&] {
            const form::Node node = nodeOf(child);
            return node == form::NoNode ? E_INVALIDARG : string(form().name(node), out);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *out) override
    {
        *out = nullptr;
        return guarded([&] {
            const form::Node node = nodeOf(child);
            if (node == form::NoNode)
                return E_INVALIDARG;
            // What the player typed, which the entry itself holds.
            const int control = form().controlOf(node);
            if (form().role(node) != form::Role::Edit || !m_context->children[std::size_t(control)])
                return S_FALSE;
            const HWND edit = m_context->children[std::size_t(control)];
            std::wstring text(std::size_t(GetWindowTextLengthW(edit)) + 1, L'\0');
            text.resize(std::size_t(GetWindowTextW(edit, text.data(), int(text.size()))));
            *out = api()->sysAllocStringLen(text.data(), UINT(text.size()));
            return *out ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *out) override
    {
        *out = nullptr;
        return guarded([&] {
            const form::Node node = nodeOf(child);
            return node == form::NoNode ? E_INVALIDARG : string(form().description(node), out);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *out) override
    {
        *out = emptyVariant();
        return guarded([&] {
            const form::Node node = nodeOf(child);
            if (node == form::NoNode)
                return E_INVALIDARG;
            *out = childVariant(LONG(role(form().role(node))));
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *out) override
    {
        *out = emptyVariant();
        return guarded([&] {
            const form::Node node = nodeOf(child);
            if (node == form::NoNode)
                return E_INVALIDARG;
            *out = childVariant(LONG(state(node)));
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
        *out = emptyVariant();
        return guarded([&] {
            *out = relative(form().focusedNode());
            return out->vt == VT_EMPTY ? S_FALSE : S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *out) override
    {
        *out = emptyVariant();
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *out) override
    {
        *out = nullptr;
        return guarded([&] {
            const form::Node node = nodeOf(child);
            if (node == form::NoNode)
                return E_INVALIDARG;
            return form().states(node).pressable ? string(form::PressActionName, out) : S_FALSE;
        });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *x, LONG *y, LONG *width, LONG *height, VARIANT child) override
    {
        *x = *y = *width = *height = 0;
        return guarded([&] {
            const form::Node node = nodeOf(child);
            if (node == form::NoNode)
                return E_INVALIDARG;
            if (node == form().announcementNode())
                return S_FALSE;
            const RECT r = m_context->toScreen(form().bounds(node));
            *x = r.left;
            *y = r.top;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *out) override
    {
        *out = emptyVariant();
        return guarded([&] { return navigate(direction, start, out); });
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *out) override
    {
        *out = emptyVariant();
        return guarded([&] {
            POINT screen {x, y};
            ScreenToClient(m_context->window, &screen);
            const form::Point p = m_context->dpi.toLayout(form::Point {screen.x, screen.y});
            if (!form().bounds(m_node).contains(p))
                return S_FALSE;
            const form::Node hit = form().childAt(m_node, p);
            *out = hit == form::NoNode ? childVariant(CHILDID_SELF) : variantOf(hit);
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return guarded([&] {
            const form::Node node = nodeOf(child);
            if (node == form::NoNode)
                return E_INVALIDARG;
            if (!form().states(node).pressable)
                return DISP_E_MEMBERNOTFOUND;
            // The press runs after the reader's call returns: it may change
            // the very tree the reader is in.
            return PostMessageW(m_context->window, PressNode, WPARAM(node), 0) ? S_OK : E_FAIL;
        });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    const form::TForm &form() const { return *m_context->form; }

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

    // The node a child id names: this object's own, the announcement (the
    // client's), or one of its children now; NoNode for anything else.
    form::Node nodeOf(const VARIANT &child) const
    {
        if (child.vt != VT_I4)
            return form::NoNode;
        if (child.lVal == CHILDID_SELF)
            return m_node;
        if (m_node == form::WindowNode && child.lVal == m_context->announcementId())
            return form().announcementNode();
        const std::vector<form::Node> children = form().children(m_node);
        const auto named = std::find_if(children.begin(), children.end(),
            [&](form::Node node) { return form().controlOf(node) + 1 == child.lVal; });
        return named == children.end() ? form::NoNode : *named;
    }
    // A child of this node as MSAA names it.
    VARIANT variantOf(form::Node child) const
    {
        if (Object *object = m_context->objectOf(child))
            return dispatchVariant(object);
        return childVariant(form().controlOf(child) + 1);
    }
    // A node as this object names it: itself, one of its children, the child
    // that leads down to it, or nothing.
    VARIANT relative(form::Node node) const
    {
        if (node == m_node)
            return childVariant(CHILDID_SELF);
        for (form::Node below = node; below != form::NoNode; below = form().parent(below)) {
            if (form().parent(below) == m_node)
                return variantOf(below);
        }
        return emptyVariant();
    }

    HRESULT navigate(LONG direction, const VARIANT &start, VARIANT *out) const
    {
        const form::Node from = nodeOf(start);
        if (from == form::NoNode)
            return E_INVALIDARG;
        if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
            const std::vector<form::Node> children
                = from == m_node ? form().children(from) : std::vector<int>();
            if (children.empty())
                return S_FALSE;
            *out = variantOf(direction == NAVDIR_FIRSTCHILD ? children.front() : children.back());
            return S_OK;
        }
        if (direction != NAVDIR_NEXT && direction != NAVDIR_PREVIOUS)
            return DISP_E_MEMBERNOTFOUND;
        // Among the siblings as they are now; a simple element's are this
        // object's children, an object's its parent's, which answers for them.
        const form::Node parent = form().parent(from);
        const std::vector<form::Node> siblings = form().children(parent);
        const auto at = std::find(siblings.begin(), siblings.end(), from);
        if (at == siblings.end())
            return S_FALSE;
        const auto next = direction == NAVDIR_NEXT ? at + 1 : at;
        if (next == siblings.end() || (direction == NAVDIR_PREVIOUS && at == siblings.begin()))
            return S_FALSE;
        const form::Node sibling = direction == NAVDIR_NEXT ? *next : *(at - 1);
        if (parent == m_node) {
            *out = variantOf(sibling);
            return S_OK;
        }
        Object *object = m_context->objectOf(sibling);
        if (!object)
            return S_FALSE;
        *out = dispatchVariant(object);
        return S_OK;
    }

    static DWORD role(form::Role role)
    {
        switch (role) {
        case form::Role::Window: return ROLE_SYSTEM_CLIENT;
        case form::Role::Text: return ROLE_SYSTEM_STATICTEXT;
        case form::Role::Graphic: return ROLE_SYSTEM_GRAPHIC;
        case form::Role::Pane: return ROLE_SYSTEM_PANE;
        case form::Role::Edit: return ROLE_SYSTEM_TEXT;
        case form::Role::Button: return ROLE_SYSTEM_PUSHBUTTON;
        case form::Role::Alert: return ROLE_SYSTEM_ALERT;
        }
        return ROLE_SYSTEM_CLIENT;
    }

    DWORD state(form::Node node) const
    {
        const form::States states = form().states(node);
        DWORD state = states.showing ? 0 : STATE_SYSTEM_INVISIBLE;
        if (states.focusable)
            state |= STATE_SYSTEM_FOCUSABLE;
        if (states.focused)
            state |= STATE_SYSTEM_FOCUSED;
        if (node == form::WindowNode) {
            // The window itself takes Windows' focus, which is the board's.
            state |= STATE_SYSTEM_FOCUSABLE;
            if (GetFocus() == m_context->window)
                state |= STATE_SYSTEM_FOCUSED;
        }
        // Heard, never edited.
        if (node == form().announcementNode())
            state |= STATE_SYSTEM_READONLY;
        return state;
    }

    std::atomic<ULONG> m_references {0};
    std::shared_ptr<Context> m_context;
    form::Node m_node;
};

namespace {

// The children of an object as a screen reader walks them, read from the
// form at every step: COM hands every later reader the first enumerator it
// got for as long as any reader holds the object, so a list taken once would
// go stale. Each enumerator keeps only its own place.
class Children final : public IEnumVARIANT {
public:
    explicit Children(ComPtr<Accessibility::Object> owner)
        : m_owner(std::move(owner))
    {
    }
    Children(const Children &) = delete;
    Children &operator=(const Children &) = delete;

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
        if (fetched)
            *fetched = 0;
        return guarded([&] {
            std::vector<VARIANT> children = m_owner->children();
            ULONG got = 0;
            for (; got < count && m_next < children.size(); ++got, ++m_next)
                out[got] = std::exchange(children[m_next], emptyVariant());
            // Those not handed out are let go.
            for (VARIANT &left : children) {
                if (left.vt == VT_DISPATCH)
                    left.pdispVal->Release();
            }
            if (fetched)
                *fetched = got;
            return got == count ? S_OK : S_FALSE;
        });
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        return guarded([&] {
            const std::size_t size = childCount();
            m_next = std::min(size, m_next + count);
            return m_next < size ? S_OK : S_FALSE;
        });
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        m_next = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT **out) override
    {
        *out = nullptr;
        auto *clone = new (std::nothrow) Children(m_owner);
        if (!clone)
            return E_OUTOFMEMORY;
        clone->m_next = m_next;
        clone->AddRef();
        *out = clone;
        return S_OK;
    }

private:
    template<class Call> HRESULT guarded(Call call)
    {
        if (!m_owner->connected())
            return CO_E_OBJNOTCONNECTED;
        try {
            return call();
        } catch (const std::bad_alloc &) {
            return E_OUTOFMEMORY;
        }
    }
    std::size_t childCount() const
    {
        LONG count = 0;
        m_owner->get_accChildCount(&count);
        return std::size_t(count);
    }

    std::atomic<ULONG> m_references {0};
    ComPtr<Accessibility::Object> m_owner;
    std::size_t m_next = 0;
};

} // namespace

HRESULT Accessibility::Object::QueryInterface(REFIID iid, void **out)
{
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
        *out = static_cast<IAccessible *>(this);
        AddRef();
        return S_OK;
    }
    if (iid == IID_IEnumVARIANT && connected()) {
        auto *children = new (std::nothrow) Children(this);
        if (!children)
            return E_OUTOFMEMORY;
        children->AddRef();
        *out = static_cast<IEnumVARIANT *>(children);
        return S_OK;
    }
    return E_NOINTERFACE;
}

Accessibility::Accessibility(
    const form::TForm &form, HWND window, const std::vector<HWND> &children, const Dpi &dpi)
    : m_context(new Context {&form, window, children, dpi, {}, {}})
{
}

Accessibility::~Accessibility()
{
    m_context->form = nullptr;
    if (!m_context->client)
        return;
    // Readers in other processes let go of them now rather than whenever
    // they next ask.
    api()->coDisconnectObject(static_cast<IAccessible *>(m_context->client.Get()), 0);
    for (const ComPtr<Object> &object : m_context->objects) {
        if (object)
            api()->coDisconnectObject(static_cast<IAccessible *>(object.Get()), 0);
    }
    // The objects hold the context; the context lets go of them.
    m_context->client.Reset();
    m_context->objects.clear();
}

bool Accessibility::load()
{
    Context &c = *m_context;
    if (c.client)
        return true;
    if (!api())
        return false;
    c.client = new Object(m_context, form::WindowNode);
    for (int i = 0; i < c.form->controlCount(); ++i) {
        const bool own = c.children[std::size_t(i)] || c.form->row(i).kind == form::Kind::Image;
        c.objects.push_back(own ? new Object(m_context, c.form->controlNode(i)) : nullptr);
    }
    return true;
}

LRESULT Accessibility::getObject(HWND window, WPARAM wParam, LPARAM lParam)
{
    Context &c = *m_context;
    // An object id is a LONG; Wine hands it over without its sign.
    const LONG id = static_cast<LONG>(static_cast<DWORD>(lParam));
    Object *object = nullptr;
    if (window == c.window && id == OBJID_CLIENT) {
        if (load())
            object = c.client.Get();
    } else if (window == c.window && id > 0 && id <= c.form->controlCount()) {
        // The picture's own id, which events about its parts name.
        if (c.form->row(id - 1).kind == form::Kind::Image && load())
            object = c.objects[std::size_t(id - 1)].Get();
    } else if (id == OBJID_CLIENT) {
        const auto real = std::find(c.children.begin(), c.children.end(), window);
        if (real != c.children.end() && load())
            object = c.objects[std::size_t(real - c.children.begin())].Get();
    }
    return object ? api()->lresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible *>(object)) : 0;
}

void Accessibility::notify(form::Event event, form::Node node)
{
    const Context &c = *m_context;
    const form::TForm &form = *c.form;
    const int control = form.controlOf(node);
    const HWND real = control >= 0 && !form.isPart(node) ? c.children[std::size_t(control)] : nullptr;
    // Windows tells of its own controls' showing and focus itself.
    if (real && event != form::Event::NameChanged)
        return;
    HWND window = c.window;
    LONG object = OBJID_CLIENT;
    LONG child = CHILDID_SELF;
    if (real) {
        window = real;
    } else if (node == form.announcementNode()) {
        child = c.announcementId();
    } else if (form.isPart(node)) {
        const form::Node picture = form.parent(node);
        if (picture == form::NoNode)
            return;
        object = LONG(form.controlOf(picture)) + 1;
        child = control + 1;
    } else if (control >= 0) {
        child = control + 1;
    }
    DWORD winEvent = EVENT_OBJECT_FOCUS;
    switch (event) {
    case form::Event::Focus: winEvent = EVENT_OBJECT_FOCUS; break;
    case form::Event::Shown: winEvent = EVENT_OBJECT_SHOW; break;
    case form::Event::Hidden: winEvent = EVENT_OBJECT_HIDE; break;
    case form::Event::NameChanged: winEvent = EVENT_OBJECT_NAMECHANGE; break;
    case form::Event::Announcement: winEvent = EventLiveRegionChanged; break;
    }
    NotifyWinEvent(winEvent, window, object, child);

    // UI Automation's readers hear it too, once one has asked for the window.
    if (event != form::Event::Announcement || !c.client || !api()->hostProviderFromHwnd
        || !api()->raiseNotificationEvent)
        return;
    ComPtr<IRawElementProviderSimple> provider;
    if (FAILED(api()->hostProviderFromHwnd(c.window, provider.GetAddressOf())) || !provider)
        return;
    const std::wstring wide = utf16(form.name(node));
    BSTR display = api()->sysAllocStringLen(wide.data(), UINT(wide.size()));
    const std::wstring title = utf16(form.layout().form.title);
    BSTR activity = api()->sysAllocStringLen(title.data(), UINT(title.size()));
    if (display && activity)
        api()->raiseNotificationEvent(provider.Get(), NotificationKindActionCompleted,
            NotificationProcessingMostRecent, display, activity);
    api()->sysFreeString(display);
    api()->sysFreeString(activity);
}

} // namespace win32
