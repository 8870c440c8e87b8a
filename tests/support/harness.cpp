/*
 * Drives the test's thread as the program's own loop would: it pumps queued messages, presses keys
 * through the queue, and logs what window procedures receive together with whether each message
 * was sent or posted. Three thread hooks keep two pieces of shared state, a stack of sends under
 * way and the last message taken from the queue, and DeliveryOf reads them. Spies subclass windows
 * to log chosen messages and take themselves out at WM_NCDESTROY. InstallHarnessHooks must run
 * before anything is logged, and ResetHarnessState after each test clears the log, the spies and
 * the hook state and puts the keys back.
 */
#include "harness.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

WNDPROC g_testWindowProc = nullptr;
std::vector<LoggedMessage> g_messageLog;

namespace {

// Waits for the next message to arrive, or a little while for a state that
// changes without one (another process, a timer of the system's).
void AwaitInput() { MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT); }

}  // namespace

// The queue is drained once before the clock is checked, so 0 drains it exactly once. With 100 it
// keeps draining, with waits of about 10 ms in between, until 100 ms have passed.
void PumpMessages(int milliseconds) {
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // The tick difference is taken as a signed int, so elapsed time stays right when
        // GetTickCount wraps around.
        if ((int)(GetTickCount() - start) >= milliseconds) break;
        AwaitInput();
    }
}

// done() is checked after every drain, so a state that already holds returns true without a wait.
// False comes only from a check made after the deadline has passed.
bool PumpUntil(const std::function<bool()> &done, int deadlineMs) {
    DWORD start = GetTickCount();
    for (;;) {
        PumpMessages();
        if (done()) return true;
        if ((int)(GetTickCount() - start) >= deadlineMs) return false;
        AwaitInput();
    }
}

// Builds a keyboard lParam: a repeat count of 1 in bits 0-15 and the scan code from bit 16. For a
// key-up, bits 30 (previously down) and 31 (released) are also set.
static LPARAM KeyParam(UINT vk, bool up) {
    LPARAM scan = (LPARAM)MapVirtualKeyA(vk, 0 /* MAPVK_VK_TO_VSC */);
    LPARAM lp = 1 | (scan << 16);
    if (up) lp |= (LPARAM)(3u << 30);
    return lp;
}

void PressKey(HWND target, UINT virtualKey) {
    // The key-up is queued only after the key-down has been handled, as a
    // real key's is: the character message comes between them.
    PostMessageA(target, WM_KEYDOWN, virtualKey, KeyParam(virtualKey, false));
    // This pump lets TranslateMessage queue the WM_CHAR of the key-down before the key-up is
    // posted, so the character arrives between them.
    PumpMessages();
    PostMessageA(target, WM_KEYUP, virtualKey, KeyParam(virtualKey, true));
    PumpMessages();
}

// Changes only the thread's key state table. The real keyboard is untouched.
static void SetShift(bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

void TypeText(HWND target, const char *text) {
    for (const char *p = text; *p; ++p) {
        // In VkKeyScanA's result the low byte is the virtual key and bit 0 of the high byte means
        // Shift, as for 'A'.
        SHORT code = VkKeyScanA(*p);
        UINT vk = LOBYTE(code);
        bool shift = (HIBYTE(code) & 1) != 0;
        if (shift) SetShift(true);
        PressKey(target, vk);
        if (shift) SetShift(false);
    }
}

std::string TextOf(HWND window) {
    char buffer[1024] = "";
    // Text longer than 1023 characters comes back cut short.
    GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

std::string ClassOf(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

static BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND> *>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, CollectChild, (LPARAM)&children);
    return children;
}

// The process id together with the counter keeps titles apart between tests of one run and between
// a parent and the fresh process it starts, for example "state 4242 1".
std::string UniqueTitle(const char *stem) {
    static int counter = 0;
    char title[128];
    snprintf(title, sizeof title, "%s %lu %d", stem, GetCurrentProcessId(), ++counter);
    return title;
}

// ---- Sent or posted -------------------------------------------------------
//
// A same-thread SendMessage is a plain call (InSendMessage says FALSE), so
// the delivery is read from the thread's hooks: WH_CALLWNDPROC and its
// RET twin bracket every sent message, WH_GETMESSAGE sees every message a
// loop takes from the queue, the harness's and the modal loops' alike.

namespace {

struct Call {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// An entry is pushed before a sent message's procedure runs and popped after it returns.
std::vector<Call> g_sending;  // innermost last
// This is the last message removed from the queue by any loop on this thread, including modal
// ones.
Call g_lastTaken = {};
HHOOK g_hooks[3];
// The key state taken when the hooks are installed; ResetHarnessState restores it.
BYTE g_initialKeys[256];

LRESULT CALLBACK BeforeSentCall(int code, WPARAM wp, LPARAM lp) {
    if (code == HC_ACTION) {
        const CWPSTRUCT *c = reinterpret_cast<const CWPSTRUCT *>(lp);
        g_sending.push_back({c->hwnd, c->message, c->wParam, c->lParam});
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

LRESULT CALLBACK AfterSentCall(int code, WPARAM wp, LPARAM lp) {
    if (code == HC_ACTION) {
        const CWPRETSTRUCT *c = reinterpret_cast<const CWPRETSTRUCT *>(lp);
        // The search starts from the innermost entry. resize drops the match together with every
        // entry above it, so an entry whose return was never matched does not stay on top.
        for (size_t i = g_sending.size(); i-- > 0;) {
            if (g_sending[i].window == c->hwnd && g_sending[i].message == c->message) {
                g_sending.resize(i);
                break;
            }
        }
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

LRESULT CALLBACK OnTaken(int code, WPARAM wp, LPARAM lp) {
    // A PeekMessage with PM_NOREMOVE only looks at a message, so only removals update the last
    // taken one.
    if (code == HC_ACTION && wp == PM_REMOVE) {
        const MSG *m = reinterpret_cast<const MSG *>(lp);
        g_lastTaken = {m->hwnd, m->message, m->wParam, m->lParam};
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

// window null and lParam empty: not compared.
bool Matches(const Call &c, HWND window, UINT message, WPARAM wParam, std::optional<LPARAM> lParam) {
    return (!window || c.window == window) && c.message == message && c.wParam == wParam &&
           (!lParam || c.lParam == *lParam);
}

Delivery DeliveryOf(HWND window, UINT message, WPARAM wParam, std::optional<LPARAM> lParam) {
    // The innermost send is checked first. When the posted kOuter 5 is handled, it sends kInner 6;
    // that is on top of the stack and so counts as Sent, even though g_lastTaken still holds the
    // posted kOuter.
    if (!g_sending.empty() && Matches(g_sending.back(), window, message, wParam, lParam)) return Sent;
    if (Matches(g_lastTaken, window, message, wParam, lParam)) return Posted;
    // A procedure called directly (CallWindowProc, a subclass chain): synchronous.
    return Sent;
}

}  // namespace

// Each hook is set only once, so repeated calls do not chain duplicates. The key state is taken
// again on every call.
void InstallHarnessHooks() {
    DWORD thread = GetCurrentThreadId();
    if (!g_hooks[0]) g_hooks[0] = SetWindowsHookExA(WH_CALLWNDPROC, BeforeSentCall, NULL, thread);
    if (!g_hooks[1]) g_hooks[1] = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterSentCall, NULL, thread);
    if (!g_hooks[2]) g_hooks[2] = SetWindowsHookExA(WH_GETMESSAGE, OnTaken, NULL, thread);
    GetKeyboardState(g_initialKeys);
}

bool LoggedMessage::operator==(const LoggedMessage &o) const {
    // who, message and wParam must always agree. An empty lParam on either side, or AnyDelivery on
    // either side, matches anything.
    return who == o.who && message == o.message && wParam == o.wParam &&
           (!lParam || !o.lParam || *lParam == *o.lParam) &&
           (delivery == AnyDelivery || o.delivery == AnyDelivery || delivery == o.delivery);
}

void LogMessage(const char *who, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The delivery is worked out from the real lParam, before a WM_NOTIFY pointer is replaced by
    // its code.
    Delivery delivery = DeliveryOf(window, message, wParam, lParam);
    LPARAM shown = lParam;
    if (message == WM_NOTIFY && lParam) shown = (LPARAM)(int)reinterpret_cast<const NMHDR *>(lParam)->code;
    g_messageLog.push_back({who, message, wParam, shown, delivery});
}

void LogMessage(const char *who, UINT message, WPARAM wParam) {
    // With no window and no lParam, a matching message to any window counts.
    g_messageLog.push_back({who, message, wParam, std::nullopt, DeliveryOf(NULL, message, wParam, std::nullopt)});
}

std::vector<LoggedMessage> LogOf(const char *who) {
    std::vector<LoggedMessage> rows;
    for (const LoggedMessage &m : g_messageLog)
        if (m.who == who) rows.push_back(m);
    return rows;
}

// ---- Spies ----------------------------------------------------------------

namespace {

struct Spy {
    HWND window;
    WNDPROC previous;
    std::string who;
    std::vector<UINT> messages;
};
std::vector<Spy> g_spies;

LRESULT CALLBACK SpyProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // A window without a spy entry falls through to DefWindowProcA.
    auto it = std::find_if(g_spies.begin(), g_spies.end(), [w](const Spy &s) { return s.window == w; });
    if (it == g_spies.end()) return DefWindowProcA(w, m, wp, lp);
    // The previous procedure is copied out because erase invalidates the iterator.
    WNDPROC previous = it->previous;
    if (std::find(it->messages.begin(), it->messages.end(), m) != it->messages.end())
        LogMessage(it->who.c_str(), w, m, wp, lp);
    // WM_NCDESTROY is a window's last message, so this is where the original procedure goes back
    // and the entry is dropped. A later window that gets the same handle is then not taken for a
    // spied one.
    if (m == WM_NCDESTROY) {
        SetWindowLongPtrA(w, GWLP_WNDPROC, (LONG_PTR)previous);
        g_spies.erase(it);
    }
    return CallWindowProcA(previous, w, m, wp, lp);
}

}  // namespace

void LogMessagesOf(HWND window, const char *who, std::initializer_list<UINT> messages) {
    Spy spy{window, nullptr, who, messages};
    // The old procedure returned here is the one SpyProc forwards every message to.
    spy.previous = (WNDPROC)SetWindowLongPtrA(window, GWLP_WNDPROC, (LONG_PTR)SpyProc);
    g_spies.push_back(spy);
}

// ---- Pixels ---------------------------------------------------------------

Canvas MakeCanvas(int width, int height, COLORREF fill) {
    Canvas c;
    HDC screen = GetDC(NULL);
    c.dc = CreateCompatibleDC(screen);
    // The bitmap is made compatible with the screen, not with the new memory context, so it gets
    // the screen's colour depth.
    c.bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(NULL, screen);
    // The old object is kept so that FreeCanvas can select it back before deleting the bitmap.
    c.old = SelectObject(c.dc, c.bitmap);
    RECT r = {0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(fill);
    FillRect(c.dc, &r, brush);
    DeleteObject(brush);
    return c;
}

void FreeCanvas(Canvas &c) {
    SelectObject(c.dc, c.old);
    DeleteObject(c.bitmap);
    DeleteDC(c.dc);
}

COLORREF ClientPixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

static const char *DeliveryName(Delivery d) {
    return d == Sent ? "sent" : d == Posted ? "posted" : "any";
}

void PrintTo(const LoggedMessage &m, std::ostream *os) {
    *os << "{" << m.who << ", 0x" << std::hex << m.message << std::dec << ", " << m.wParam << ", ";
    if (m.lParam) *os << *m.lParam;
    else *os << "any";
    *os << ", " << DeliveryName(m.delivery) << "}";
}

// The send stack and the last taken message are cleared too, so a test that stopped in the middle
// of a send does not affect how the next one's rows are judged.
void ResetHarnessState() {
    g_testWindowProc = nullptr;
    g_messageLog.clear();
    g_spies.clear();
    g_sending.clear();
    g_lastTaken = {};
    // A test that stopped between a key's down and up leaves it held (Shift
    // in TypeText): the next test would type capitals.
    SetKeyboardState(g_initialKeys);
}
