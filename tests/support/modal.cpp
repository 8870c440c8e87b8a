/*
 * Reads and drives the current thread's modal windows from a thread timer. Each ModalDriver adds
 * itself to g_drivers and arms a window-less timer. OnTick maps the timer id back to its driver,
 * whose Tick finds the window with FindModalWindow, records a ModalView built by ReadModalWindow,
 * and runs the next queued step. When no steps remain, Tick ends the dialog and marks the driver
 * stuck. The chaining methods queue lambdas over the free helpers PressButton, PressEnterIn and
 * FillEdit.
 */
#include "modal.h"

#include <algorithm>

#include "harness.h"

namespace {

// Holds raw pointers to live drivers; a driver removes itself on destruction, and StopModalDrivers
// empties the list.
std::vector<ModalDriver *> g_drivers;

struct Search {
    std::string cls;
    HWND found;
};

// Returning FALSE stops the enumeration at the first visible, enabled window whose class matches,
// ignoring case.
BOOL CALLBACK FindOfClass(HWND w, LPARAM lp) {
    Search &s = *reinterpret_cast<Search *>(lp);
    if (IsWindowVisible(w) && IsWindowEnabled(w) && lstrcmpiA(ClassOf(w).c_str(), s.cls.c_str()) == 0) {
        s.found = w;
        return FALSE;
    }
    return TRUE;
}

bool IsClass(HWND w, const char *cls) { return lstrcmpiA(ClassOf(w).c_str(), cls) == 0; }

// Drops every '&', so a caption such as "&Yes" matches "Yes".
std::string WithoutMarks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// Called for each descendant, not only for direct children, in enumeration order; only icon
// statics are asked for their icon.
BOOL CALLBACK ReadChild(HWND child, LPARAM lp) {
    ModalView &view = *reinterpret_cast<ModalView *>(lp);
    ModalControl c;
    c.window = child;
    c.id = GetDlgCtrlID(child);
    c.cls = ClassOf(child);
    c.text = TextOf(child);
    c.style = GetWindowLongA(child, GWL_STYLE);
    GetWindowRect(child, &c.rect);
    c.visible = IsWindowVisible(child) != 0;
    c.icon = nullptr;
    if (IsClass(child, "Static") && (c.style & SS_TYPEMASK) == SS_ICON)
        c.icon = (HICON)SendMessageA(child, STM_GETICON, 0, 0);
    view.controls.push_back(c);
    return TRUE;
}

// Only plain and default push buttons count; check boxes, radio buttons and group boxes share the
// Button class but not these types.
bool IsPushButton(const ModalControl &c) {
    LONG type = c.style & BS_TYPEMASK;
    return lstrcmpiA(c.cls.c_str(), "Button") == 0 && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

}  // namespace

std::vector<int> ModalView::Buttons() const {
    std::vector<const ModalControl *> buttons;
    for (const ModalControl &c : controls)
        if (c.visible && IsPushButton(c)) buttons.push_back(&c);
    // The stable sort on the screen left edge lets buttons at the same x keep their creation
    // order.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const ModalControl *a, const ModalControl *b) { return a->rect.left < b->rect.left; });
    std::vector<int> ids;
    for (const ModalControl *b : buttons) ids.push_back(b->id);
    return ids;
}

int ModalView::DefaultButton() const {
    // Wine's message box marks its default by style and focus only; DM_GETDEFID
    // answers IDOK whatever the default.
    for (const ModalControl &c : controls)
        if (c.visible && lstrcmpiA(c.cls.c_str(), "Button") == 0 && (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return c.id;
    return 0;
}

HICON ModalView::Icon() const {
    for (const ModalControl &c : controls)
        if (c.visible && c.icon) return c.icon;
    return nullptr;
}

std::vector<std::string> ModalView::Texts() const {
    std::vector<std::string> texts;
    for (const ModalControl &c : controls)
        if (c.visible && lstrcmpiA(c.cls.c_str(), "Static") == 0 && (c.style & SS_TYPEMASK) != SS_ICON)
            texts.push_back(c.text);
    return texts;
}

// Hidden controls match too, and when ids repeat, the first control in creation order wins.
const ModalControl *ModalView::Control(int id) const {
    for (const ModalControl &c : controls)
        if (c.id == id) return &c;
    return nullptr;
}

HWND FindModalWindow(const char *windowClass) {
    // The active window is taken first if it belongs to this thread and matches. Otherwise
    // enumeration picks a visible, enabled one, which skips an owner that is disabled while its
    // nested modal window runs.
    HWND active = GetActiveWindow();
    if (active && IsWindowVisible(active) && IsClass(active, windowClass) &&
        GetWindowThreadProcessId(active, NULL) == GetCurrentThreadId())
        return active;
    Search s{windowClass, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindOfClass, (LPARAM)&s);
    return s.found;
}

ModalView ReadModalWindow(HWND window) {
    ModalView view;
    view.caption = TextOf(window);
    EnumChildWindows(window, ReadChild, (LPARAM)&view);
    HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) view.focusId = GetDlgCtrlID(focus);
    return view;
}

bool PressButton(HWND window, int id) {
    HWND button = GetDlgItem(window, id);
    if (!button) return false;
    SendMessageA(button, BM_CLICK, 0, 0);
    return true;
}

bool PressButton(HWND window, const char *caption) {
    // Reads the window afresh on each call and clicks the first matching push button in creation
    // order.
    for (const ModalControl &c : ReadModalWindow(window).controls)
        if (IsPushButton(c) && WithoutMarks(c.text) == WithoutMarks(caption)) {
            SendMessageA(c.window, BM_CLICK, 0, 0);
            return true;
        }
    return false;
}

void PressEnterIn(HWND window) {
    HWND focus = GetFocus();
    HWND target = focus && IsChild(window, focus) ? focus : window;
    // The scan code goes in bits 16 to 23 and the repeat count of 1 in the low word; the key-up
    // also sets bits 30 and 31 (previously down, now released). Both messages are posted so that
    // they reach the window through the modal loop, as typed keys do.
    LPARAM scan = (LPARAM)MapVirtualKeyA(VK_RETURN, 0) << 16;
    PostMessageA(target, WM_KEYDOWN, VK_RETURN, 1 | scan);
    PostMessageA(target, WM_KEYUP, VK_RETURN, 1 | scan | (LPARAM)(3u << 30));
}

bool FillEdit(HWND window, int id, const char *text) {
    HWND edit = GetDlgItem(window, id);
    if (!edit) return false;
    SendMessageA(edit, WM_SETTEXT, 0, (LPARAM)text);
    return true;
}

// A new driver takes over from any earlier one still alive: an earlier
// driver whose steps ran out would otherwise close the next window first.
ModalDriver::ModalDriver(const char *windowClass, UINT periodMs) : windowClass_(windowClass) {
    // A timer with no window gets a new id from SetTimer, and OnTick uses that id to find this
    // driver.
    StopModalDrivers();
    timer_ = SetTimer(NULL, 0, periodMs, OnTick);
    g_drivers.push_back(this);
}

ModalDriver::~ModalDriver() {
    if (timer_) KillTimer(NULL, timer_);
    g_drivers.erase(std::remove(g_drivers.begin(), g_drivers.end(), this), g_drivers.end());
}

ModalDriver &ModalDriver::Press(int id) {
    return Then([id](HWND w, const ModalView &) { PressButton(w, id); });
}

ModalDriver &ModalDriver::Press(const char *caption) {
    std::string text = caption;
    return Then([text](HWND w, const ModalView &) { PressButton(w, text.c_str()); });
}

ModalDriver &ModalDriver::PressEnter() {
    return Then([](HWND w, const ModalView &) { PressEnterIn(w); });
}

ModalDriver &ModalDriver::Fill(int id, const char *text) {
    std::string value = text;
    return Then([id, value](HWND w, const ModalView &) { FillEdit(w, id, value.c_str()); });
}

ModalDriver &ModalDriver::Then(std::function<void(HWND, const ModalView &)> step) {
    steps_.push_back(std::move(step));
    return *this;
}

void CALLBACK ModalDriver::OnTick(HWND, UINT, UINT_PTR timer, DWORD) {
    for (ModalDriver *d : g_drivers)
        if (d->timer_ == timer) {
            d->Tick();
            return;
        }
}

void ModalDriver::Tick() {
    // ticks counts every tick, while views and steps count only the ticks on which a window was
    // found.
    ++ticks;
    HWND window = FindModalWindow(windowClass_.c_str());
    if (!window) return;
    views.push_back(ReadModalWindow(window));
    if (stepsDone < steps_.size()) {
        // Copied: a step may pump messages, and a nested tick must not see a half-done step.
        auto step = steps_[stepsDone++];
        step(window, views.back());
    } else {
        stuck = true;
        // EndDialog closes the window so that the modal call returns and the test goes on.
        EndDialog(window, 0);
    }
}

void StopModalDrivers() {
    for (ModalDriver *d : g_drivers) {
        if (d->timer_) KillTimer(NULL, d->timer_);
        // Zeroed so that the destructor does not kill the same timer again.
        d->timer_ = 0;
    }
    g_drivers.clear();
}
