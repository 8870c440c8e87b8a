// Test helpers: the real message loop, keys as a user types them, a message log.
#ifndef KT_TEST_HARNESS_H
#define KT_TEST_HARNESS_H

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "toolkit.h"

// Set by a test to receive the messages of the top-level windows it creates
// with kt_WindowCreate; null passes them to DefWindowProcA. Reset after every test.
extern WNDPROC g_testWindowProc;

// How long a test waits for a state that should come at once; only a
// failing test ever waits this long.
const int kDeadlineMs = 5000;

// Runs GetMessage/TranslateMessage/DispatchMessage, as the program's loop
// does, until the queue is empty. The time form keeps pumping at least that
// long: tests wait with PumpUntil instead.
void PumpMessages(int milliseconds = 0);

// Pumps the thread's messages until done() holds or the deadline passes, and
// says whether it holds: `ASSERT_TRUE(PumpUntil([&] { return ...; }));`.
bool PumpUntil(const std::function<bool()> &done, int deadlineMs = kDeadlineMs);

// Key-down and key-up through the queue of the window, then the loop.
void PressKey(HWND target, UINT virtualKey);
// Each character as the key a user presses for it.
void TypeText(HWND target, const char *text);

std::string TextOf(HWND window);
std::string ClassOf(HWND window);
// The direct and indirect children in creation (Z) order, as EnumChildWindows gives them.
std::vector<HWND> ChildrenOf(HWND parent);

// A unique title, since the class name is the title.
std::string UniqueTitle(const char *stem);

// ---- The message log ----------------------------------------------------

// How a logged message reached its window procedure: called through
// SendMessage (or by the system), or taken from the queue by a message loop
// (the harness's, a modal one's, or a menu's).
enum Delivery { AnyDelivery, Sent, Posted };

// One row of the log. A recorded row has every column; an expected row may
// leave out lParam and the delivery, which then match anything.
struct LoggedMessage {
    std::string who;
    UINT message;
    WPARAM wParam;
    // For WM_NOTIFY the NMHDR code instead (a pointer says nothing).
    std::optional<LPARAM> lParam = std::nullopt;
    Delivery delivery = AnyDelivery;
    bool operator==(const LoggedMessage &o) const;
};
void PrintTo(const LoggedMessage &m, std::ostream *os);
extern std::vector<LoggedMessage> g_messageLog;  // emptied after every test

// Records a message as a window procedure receives it, with its delivery.
void LogMessage(const char *who, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Without the window and lParam: the lParam column stays empty (matches
// anything), and the delivery is told by message and wParam alone.
void LogMessage(const char *who, UINT message, WPARAM wParam);

// Subclasses a window so that the listed messages reaching it are logged
// under the given name before its own procedure handles them.
void LogMessagesOf(HWND window, const char *who, std::initializer_list<UINT> messages);
// The rows of one name, in order.
std::vector<LoggedMessage> LogOf(const char *who);

// ---- Pixels -------------------------------------------------------------

// Pixels of a memory context painted by a test.
struct Canvas {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};
Canvas MakeCanvas(int width, int height, COLORREF fill);
void FreeCanvas(Canvas &canvas);

// What the client area shows at a point (read through GetDC).
COLORREF ClientPixel(HWND window, int x, int y);

// ---- Kept by the harness for the after-test clean-up ---------------------

// Puts the harness's own state back as it was at program start: the test
// window procedure, the log, the keyboard state, the spies.
void ResetHarnessState();
// Installs what tells sent from posted messages; done once by the test main.
void InstallHarnessHooks();

#endif
