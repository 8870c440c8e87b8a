// The test support itself: what the clean-up after a test puts back, how the
// log tells sent from posted messages, and the modal driver on a real dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fresh_process.h"
#include "harness.h"
// After windows.h, which the harness brings.
#include <commctrl.h>
#include "isolation.h"
#include "modal.h"

namespace {

// The executable's own module, used for every window, class and dialog in these tests.
HINSTANCE Instance() { return GetModuleHandleA(NULL); }

// ---- Clean-up after a test ----------------------------------------------

struct ToolkitState {
    // A snapshot of the toolkit's global variables. The diff strings are copied into std::string,
    // so later calls do not change a snapshot already taken.
    int lastX, lastY, advancePending, neverFlattened, drawTarget;
    HDC memoryDC;
    WNDPROC editPrevProc, passwordPrevProc;
    std::string diffSame, diffFirst, diffSecond;
    int diffLength;
    bool operator==(const ToolkitState &o) const {
        return lastX == o.lastX && lastY == o.lastY && advancePending == o.advancePending &&
               neverFlattened == o.neverFlattened && drawTarget == o.drawTarget &&
               memoryDC == o.memoryDC && editPrevProc == o.editPrevProc &&
               passwordPrevProc == o.passwordPrevProc && diffSame == o.diffSame &&
               diffFirst == o.diffFirst && diffSecond == o.diffSecond && diffLength == o.diffLength;
    }
};

// Lets gtest print both snapshots when they differ. neverFlattened is shown negated, under the
// word "flattened".
void PrintTo(const ToolkitState &s, std::ostream *out) {
    *out << "last " << s.lastX << "," << s.lastY << " pending " << s.advancePending << " flattened "
         << !s.neverFlattened << " target " << s.drawTarget << " memory " << s.memoryDC << " edit procs "
         << (void *)s.editPrevProc << "," << (void *)s.passwordPrevProc << " diff " << s.diffLength
         << " '" << s.diffSame << "' '" << s.diffFirst << "' '" << s.diffSecond << "'";
}

// The values in the braces follow the order of ToolkitState's fields, which the aggregate
// initialisation depends on.
ToolkitState ToolkitNow() {
    return {kt_LastX,         kt_LastY,         kt_AdvancePending,        kt_WindowNeverFlattened,
            kt_DrawTarget,    kt_DrawMemoryDC,  kt_EditPrevProc,          kt_EditPasswordPrevProc,
            kt_StrDiffSame,   kt_StrDiffFirst,  kt_StrDiffSecond,         kt_StrDiffLength};
}

// The values are compared with those the toolkit itself starts with, so only
// a process in which nothing has run yet can tell them.
TEST(HarnessCleanUp, PutsTheToolkitBackAsItStarts) {
    if (!InFreshProcess()) return;
    // Taken before any toolkit call in this process, which is why the test needs a fresh one.
    const ToolkitState initial = ToolkitNow();
    // Every variable moved the way the toolkit moves it.
    HWND window = kt_WindowCreate(Instance(), UniqueTitle("state").c_str(), 30, 40, 200, 100, "CLO");
    ASSERT_NE(window, nullptr);
    kt_WindowGetPos(window);
    kt_WindowSetLook(window, "FLAT");
    HWND field = kt_EditCreate(window, 5, 5, 80, 20, "L", 10);
    kt_EditCreatePassword(window, 5, 30, 80, 20, 10);
    SetFocus(field);
    PressKey(field, VK_RETURN);
    Canvas canvas = MakeCanvas(4, 4, RGB(0, 0, 0));
    kt_DrawSetMemoryDC(canvas.dc);
    kt_DrawSetTarget(window, "MEMORY");
    kt_StrCompareDiff("plate", "plank", 1);
    // Without this guard the final equality could pass even if none of the calls above had moved
    // anything.
    ASSERT_FALSE(ToolkitNow() == initial) << "nothing moved";

    CleanUpAfterTest();
    EXPECT_EQ(ToolkitNow(), initial);
    FreeCanvas(canvas);
}

TEST(HarnessCleanUp, DestroysTheTestsWindowsAndUnregistersTheirClasses) {
    std::string title = UniqueTitle("left open");
    HWND toolkit = kt_WindowCreate(Instance(), title.c_str(), 0, 0, 100, 100, "CLO");
    // Besides the toolkit window, there is an unowned visible popup, a hidden popup owned by the
    // toolkit window, and a message-only window that top-level enumeration does not list. All four
    // must be gone after the clean-up.
    HWND popup = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, NULL, NULL, Instance(), NULL);
    HWND owned = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, toolkit, NULL, Instance(), NULL);
    HWND messageOnly = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, Instance(), NULL);
    for (HWND w : {toolkit, popup, owned, messageOnly}) ASSERT_NE(w, nullptr);
    WNDCLASSEXA info = {};
    info.cbSize = sizeof info;
    // The class of a toolkit window is found under the window's title.
    ASSERT_TRUE(GetClassInfoExA(Instance(), title.c_str(), &info));

    CleanUpAfterTest();
    for (HWND w : {toolkit, popup, owned, messageOnly}) EXPECT_FALSE(IsWindow(w)) << w;
    EXPECT_FALSE(GetClassInfoExA(Instance(), title.c_str(), &info));
    // The title can name a window again; the system's classes are still there.
    EXPECT_NE(kt_WindowCreate(Instance(), title.c_str(), 0, 0, 100, 100, "CLO"), nullptr);
    // STATIC is a system class, so the clean-up must unregister only the classes the test made.
    EXPECT_NE(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, Instance(), NULL), nullptr);
}

LRESULT CALLBACK QuitOnDestroy(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // 3 marks this quit so it can be recognised if it is left in the queue.
    if (m == WM_DESTROY) PostQuitMessage(3);
    return DefWindowProcA(w, m, wp, lp);
}

// As the calculator's window does: the quit must not end the next test's loop.
TEST(HarnessCleanUp, DrainsWhatDestructionPosted) {
    HWND window = kt_WindowCreate(Instance(), UniqueTitle("quits").c_str(), 0, 0, 100, 100, "CLO");
    ASSERT_NE(window, nullptr);
    // Set after creation. The messages of the window's destruction during the clean-up still go
    // through it.
    g_testWindowProc = QuitOnDestroy;
    CleanUpAfterTest();
    MSG msg;
    // Only WM_QUIT is peeked, so other leftover messages do not affect the check.
    EXPECT_FALSE(PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(HarnessCleanUp, PutsTheHarnessBack) {
    g_testWindowProc = DefWindowProcA;
    LogMessage("someone", WM_NULL, 0);
    BYTE keys[256];
    GetKeyboardState(keys);
    // Shift is marked as held directly, as a TypeText cut short between down and up would leave
    // it.
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    ModalDriver driver;
    driver.Press(IDOK);

    CleanUpAfterTest();
    EXPECT_EQ(g_testWindowProc, nullptr);
    EXPECT_TRUE(g_messageLog.empty());
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000) << "Shift still held";
    // The driver's timer is gone: no tick comes any more.
    int ticks = driver.ticks;
    // With no dialog ever open, the driver's ticks would keep coming unless the clean-up stops
    // them. 200 ms is long enough to see one.
    EXPECT_FALSE(PumpUntil([&] { return driver.ticks > ticks; }, 200));
}

// ---- Sent or posted -------------------------------------------------------

const UINT kOuter = WM_APP + 1, kInner = WM_APP + 2;

LRESULT CALLBACK OuterSendsInner(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // The inner message carries parameters one higher than the outer one, so the nested rows
    // differ: outer 1,10 gives inner 2,11.
    if (m == kOuter) SendMessageA(w, kInner, wp + 1, lp + 1);
    return DefWindowProcA(w, m, wp, lp);
}

class HarnessDelivery : public ::testing::Test {
protected:
    void SetUp() override {
        window = kt_WindowCreate(Instance(), UniqueTitle("delivery").c_str(), 20, 20, 200, 100, "CLO");
        ASSERT_NE(window, nullptr);
        g_testWindowProc = OuterSendsInner;
        // The spy is installed after the test procedure is set, so it logs each message before
        // OuterSendsInner handles it.
        LogMessagesOf(window, "window", {kOuter, kInner, WM_NOTIFY});
    }
    HWND window = nullptr;
};

TEST_F(HarnessDelivery, SentAndPostedAreToldApartAlsoNested) {
    SendMessageA(window, kOuter, 1, 10);
    // The posted message is handled only in PumpMessages, after the sent pair has been logged.
    PostMessageA(window, kOuter, 5, 50);
    PumpMessages();
    const std::vector<LoggedMessage> expected = {
        {"window", kOuter, 1, 10, Sent},  {"window", kInner, 2, 11, Sent},
        {"window", kOuter, 5, 50, Posted}, {"window", kInner, 6, 51, Sent},
    };
    EXPECT_EQ(g_messageLog, expected);
}

// The same message sent and posted with equal parameters: each row has its own.
TEST_F(HarnessDelivery, EqualParametersDoNotConfuseTheRows) {
    // Pumped first, so g_lastTaken still holds kInner 7,70 when the same message is sent. The send
    // is told apart only because the send stack is checked before the last taken message.
    PostMessageA(window, kInner, 7, 70);
    PumpMessages();
    SendMessageA(window, kInner, 7, 70);
    const std::vector<LoggedMessage> expected = {{"window", kInner, 7, 70, Posted},
                                                 {"window", kInner, 7, 70, Sent}};
    EXPECT_EQ(g_messageLog, expected);
}

TEST_F(HarnessDelivery, PostedDuringAModalLoopIsPosted) {
    ModalDriver box;
    box.Then([this](HWND, const ModalView &) { PostMessageA(window, kInner, 3, 30); })
        .Then([](HWND, const ModalView &) {})
        .Press(IDOK);
    // The posted message is taken by the message box's own modal loop. The WH_GETMESSAGE hook sees
    // that loop's removals too, so the row reads Posted.
    MessageBoxA(window, "text", "caption", MB_OK);
    EXPECT_FALSE(box.stuck);
    const std::vector<LoggedMessage> expected = {{"window", kInner, 3, 30, Posted}};
    EXPECT_EQ(g_messageLog, expected);
}

TEST_F(HarnessDelivery, NotificationsShowTheirCode) {
    // The fields are hwndFrom, idFrom and code. The log keeps the code, not the address of this
    // stack variable.
    NMHDR header = {window, 7, (UINT)NM_CLICK};
    SendMessageA(window, WM_NOTIFY, 7, (LPARAM)&header);
    const std::vector<LoggedMessage> expected = {{"window", WM_NOTIFY, 7, NM_CLICK, Sent}};
    EXPECT_EQ(g_messageLog, expected);
}

TEST(HarnessLogRows, LeftOutColumnsMatchAnythingGivenOnesMustAgree) {
    // All columns are given here. lParam 0 is a value that must match, not an empty column.
    const LoggedMessage recorded = {"w", WM_COMMAND, 13, 0, Posted};
    struct {
        LoggedMessage expected;
        bool equal;
    } cases[] = {
        {{"w", WM_COMMAND, 13}, true},
        {{"w", WM_COMMAND, 13, 0}, true},
        {{"w", WM_COMMAND, 13, 0, Posted}, true},
        {{"w", WM_COMMAND, 13, 0, Sent}, false},
        {{"w", WM_COMMAND, 13, 1}, false},
        {{"w", WM_COMMAND, 14}, false},
        {{"v", WM_COMMAND, 13}, false},
    };
    // The printed expected row shows which case failed.
    for (const auto &c : cases) EXPECT_EQ(c.expected == recorded, c.equal) << ::testing::PrintToString(c.expected);
}

// ---- Waiting ---------------------------------------------------------------

LRESULT CALLBACK RenameOnApp(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_APP) SetWindowTextA(w, "after");
    return DefWindowProcA(w, m, wp, lp);
}

HWND g_renamed;
// Posting, rather than renaming here, makes the change arrive through the queue while PumpUntil is
// pumping.
void CALLBACK PostRename(HWND, UINT, UINT_PTR, DWORD) { PostMessageA(g_renamed, WM_APP, 0, 0); }

TEST(HarnessWaiting, PumpUntilReturnsWhenTheStateComesAndGivesUpAtTheDeadline) {
    HWND window = kt_WindowCreate(Instance(), UniqueTitle("wait").c_str(), 0, 0, 100, 100, "CLO");
    ASSERT_NE(window, nullptr);
    g_testWindowProc = RenameOnApp;
    // A thread timer posts the change a while after the wait begins.
    g_renamed = window;
    // A timer without a window is a thread timer: its WM_TIMER is dispatched to PostRename by the
    // pump after about 50 ms.
    UINT_PTR timer = SetTimer(NULL, 0, 50, PostRename);
    EXPECT_TRUE(PumpUntil([&] { return TextOf(window) == "after"; }));
    KillTimer(NULL, timer);
    DWORD start = GetTickCount();
    EXPECT_FALSE(PumpUntil([] { return false; }, 100));
    DWORD waited = GetTickCount() - start;
    EXPECT_GE(waited, 100u);
    // The upper bound only catches a wait that never ends; it is not a precise timing check.
    EXPECT_LT(waited, 2000u);
}

// ---- The modal driver on a dialog of its own -----------------------------

const int kNameEdit = 100;

// A dialog template in memory: an edit and two buttons.
class DialogTemplate {
public:
    // The template is built in WORD units: style, extended style, control count, position and size
    // in dialog units, a zero for no menu, a zero for the default class, then the caption as a
    // zero-terminated string of words.
    DialogTemplate(const char *caption) {
        Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
        Dword(0);
        // Keeps the index of the control count word, which Add increments as controls are added.
        count_ = words_.size();
        Word(0);  // control count, filled in
        Word(10), Word(10), Word(160), Word(60);
        Word(0), Word(0);  // no menu, the default class
        Text(caption);
    }
    void Add(WORD atom, int id, const char *text, DWORD style, short x, short y, short cx, short cy) {
        // Each item must start on a DWORD boundary, so an odd number of words gets one word of
        // padding.
        if (words_.size() % 2) Word(0);  // items start on a DWORD
        Dword(WS_CHILD | WS_VISIBLE | style);
        Dword(0);
        Word(x), Word(y), Word(cx), Word(cy), Word((WORD)id);
        // 0xFFFF says that the next word is the atom of a predefined class, not a class name.
        Word(0xFFFF), Word(atom);
        Text(text);
        // The item has no creation data.
        Word(0);
        ++words_[count_];
    }
    const DLGTEMPLATE *Get() const { return reinterpret_cast<const DLGTEMPLATE *>(words_.data()); }

private:
    void Word(WORD w) { words_.push_back(w); }
    void Dword(DWORD d) { Word(LOWORD(d)), Word(HIWORD(d)); }
    void Text(const char *s) {
        while (*s) Word((BYTE)*s++);
        Word(0);
    }
    std::vector<WORD> words_;
    size_t count_;
};

std::string g_typedName;

INT_PTR CALLBACK NameDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // Returning TRUE lets the system give focus to the dialog's first tab stop, the edit.
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        char name[64] = "";
        // The text is read before EndDialog, for OK and for Cancel alike.
        GetDlgItemTextA(dialog, kNameEdit, name, sizeof name);
        g_typedName = name;
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

class HarnessModalDriver : public ::testing::Test {
protected:
    void SetUp() override {
        g_typedName.clear();
        dialog.Add(0x0081, kNameEdit, "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 5, 150, 12);
        dialog.Add(0x0080, IDOK, "&Spara", BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 30, 50, 14);
        dialog.Add(0x0080, IDCANCEL, "Avbryt", BS_PUSHBUTTON | WS_TABSTOP, 60, 30, 50, 14);
    }
    // The dialog has no owner window and runs its own modal loop. Run returns the value passed to
    // EndDialog.
    INT_PTR Run() { return DialogBoxIndirectParamA(Instance(), dialog.Get(), NULL, NameDialog, 0); }
    DialogTemplate dialog{"Namn"};
};

TEST_F(HarnessModalDriver, FillThenPressByCaption) {
    ModalDriver driver;
    driver.Fill(kNameEdit, "Plåt 12").Press("Spara");
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(g_typedName, "Plåt 12");
    EXPECT_FALSE(driver.stuck);
    // The assertions expect two views: the first shows the empty edit, the second the filled text.
    ASSERT_EQ(driver.views.size(), 2u);
    const ModalView &first = driver.views[0];
    EXPECT_EQ(first.caption, "Namn");
    EXPECT_EQ(first.Buttons(), (std::vector<int>{IDOK, IDCANCEL}));
    EXPECT_EQ(first.DefaultButton(), IDOK);
    ASSERT_NE(first.Control(kNameEdit), nullptr);
    EXPECT_EQ(first.Control(kNameEdit)->text, "");
    EXPECT_EQ(driver.views[1].Control(kNameEdit)->text, "Plåt 12");
}

TEST_F(HarnessModalDriver, PressByIdAndUnknownCaptionDoesNothing) {
    ModalDriver driver;
    // The step with the unknown caption is recorded as a view but closes nothing; IDCANCEL then
    // ends the dialog.
    driver.Press("No such button").Press(IDCANCEL);
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(driver.views.size(), 2u);
    EXPECT_FALSE(driver.stuck);
}

TEST_F(HarnessModalDriver, StepsRunningOutCloseTheWindowAsStuck) {
    ModalDriver driver;
    // With no steps at all, the driver ends the dialog itself, marks it stuck, and Run returns 0.
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(driver.stuck);
    EXPECT_EQ(driver.views.size(), 1u);
}

}  // namespace
