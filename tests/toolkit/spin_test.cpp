// Spin fields: arrow clicks forwarded with the field's handle, the step
// decoder, their key forwarding (Tab typed, Enter an advance request), and
// re-creation carrying the whole text.
#include <gtest/gtest.h>

#include <string>

#include "gdi_count.h"
#include "harness.h"
#include "temp_folder.h"

namespace {

// Handle of this fixture's parent window; SpinParent compares against it so that it logs only
// messages sent to that window.
HWND gSpinParent = nullptr;

// Logs two kinds of message for the parent. WM_VSCROLL is logged as "parent". WM_COMMAND with
// lParam 0 is logged with the value kt_AdvancePending has at the moment it is handled, so a test
// can tell whether a key set the flag before its command arrived. Every message still goes on to
// DefWindowProcA.
LRESULT CALLBACK SpinParent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (w == gSpinParent && m == WM_VSCROLL) LogMessage("parent", w, m, wp, lp);
    if (w == gSpinParent && m == WM_COMMAND && lp == 0)
        LogMessage(kt_AdvancePending ? "command pending=1" : "command pending=0", w, m, wp, lp);
    return DefWindowProcA(w, m, wp, lp);
}

class SpinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the parent is created. gSpinParent takes the new handle in the same
        // statement, so the filter in SpinParent matches this window from then on.
        g_testWindowProc = SpinParent;
        gSpinParent = parent =
            kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("spin").c_str(), 60, 60, 400, 240, "CLO");
        ASSERT_NE(parent, nullptr);
        // Drains the messages queued by creation before any test looks at the log.
        PumpMessages();
    }
    // Only the temporary folder is removed here; the windows are not destroyed by the fixture.
    void TearDown() override { RemoveTree(folder); }
    // Every field lands at the same place (10,10, 120 by 44), so a test that needs two fields gets
    // two overlapping ones. Pumping lets creation finish before the handle is used.
    HWND Field(const char *align = "L", int limit = 20) {
        HWND f = kt_SpinEditCreate(parent, 10, 10, 120, 44, align, limit);
        PumpMessages();
        return f;
    }
    HWND parent = nullptr;
    // Created when the fixture object is constructed, which is before SetUp, and removed in
    // TearDown.
    std::string folder = MakeTempFolder("spin");
};

// Reads the text with no limit of its own. It allocates length plus one byte for the terminator,
// then shrinks to the count GetWindowTextA reports. For 300000 characters the buffer is 300001
// bytes, cut back to 300000.
std::string WholeText(HWND w) {
    std::string text(GetWindowTextLengthA(w) + 1, '\0');
    text.resize(GetWindowTextA(w, &text[0], (int)text.size()));
    return text;
}

// Sends one button event with no coordinates or move flag, so it acts wherever the cursor already
// is; the caller must place the cursor first.
void MouseButton(DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

TEST_F(SpinTest, ArrowClickReachesTheParentWithTheFieldAndStepsTheValue) {
    HWND field = Field();
    // The field's arrows are its own vertical scroll bar, so the style must carry WS_VSCROLL.
    EXPECT_TRUE(GetWindowLongA(field, GWL_STYLE) & WS_VSCROLL);
    SCROLLBARINFO bar = {};
    bar.cbSize = sizeof bar;
    // Gives the bar's rectangle in screen coordinates together with the height of its arrow
    // buttons.
    ASSERT_TRUE(GetScrollBarInfo(field, OBJID_VSCROLL, &bar));
    // Brings the parent to the foreground so the injected clicks reach this window.
    SetForegroundWindow(parent);
    // The centre of the top arrow: the bar's horizontal middle, half a button height below its
    // top. With a top of 100 and a button of 20, y is 110.
    POINT arrow = {(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                   bar.rcScrollBar.top + bar.dxyLineButton / 2};
    // A click counts as done once the parent has logged SB_ENDSCROLL, which follows the arrow
    // request.
    auto ended = [] {
        for (const LoggedMessage &m : LogOf("parent"))
            if (m.wParam == SB_ENDSCROLL) return true;
        return false;
    };
    // Under Wine a late pointer event can put the cursor back where it was
    // just after SetCursorPos: click only once it is over the arrow, and
    // click again when the press went elsewhere (nothing reached the parent).
    for (int attempt = 0; attempt < 5 && !ended(); ++attempt) {
        ASSERT_TRUE(SetCursorPos(arrow.x, arrow.y));
        // Waits up to a second for the cursor to arrive; if it does not, this attempt is skipped
        // and the next one sets the position again.
        if (!PumpUntil([&] {
                POINT at;
                return GetCursorPos(&at) && at.x == arrow.x && at.y == arrow.y;
            }, 1000))
            continue;
        MouseButton(MOUSEEVENTF_LEFTDOWN);
        MouseButton(MOUSEEVENTF_LEFTUP);
        // Up to two seconds for the press and release to come back to the parent as scroll
        // messages.
        PumpUntil(ended, 2000);
    }
    ASSERT_TRUE(ended());
    // Both scroll requests must reach the parent posted, with the field's own handle as lParam and
    // nothing else logged in between.
    const std::vector<LoggedMessage> expected = {
        {"parent", WM_VSCROLL, SB_LINEUP, (LPARAM)field, Posted},
        {"parent", WM_VSCROLL, SB_ENDSCROLL, (LPARAM)field, Posted},
    };
    ASSERT_EQ(LogOf("parent"), expected);
    // The parent's decoder: 3 becomes 2 on the arrow, and stays 2 on the end.
    char buffer[20] = "3";
    int value = 3;
    // Feeds the log to the decoder the way a parent would, with each call's result becoming the
    // next call's value.
    for (const LoggedMessage &m : LogOf("parent"))
        value = kt_SpinEditStep(field, m.wParam, *m.lParam, buffer, value);
    EXPECT_EQ(value, 2);
}

// These rows show how a request is decoded. A line up subtracts one but never goes below 0, and a
// line down adds one. Page, thumb and end requests leave the value as it is. Only the low word of
// wParam is read, so MAKEWPARAM(SB_LINEUP, 9) takes 5 to 4.
TEST_F(SpinTest, StepDecoder) {
    HWND field = Field();
    struct Row {
        WPARAM request;
        int value, expected;
    } rows[] = {
        {SB_LINEUP, 3, 2},       {SB_ENDSCROLL, 2, 2},      {SB_LINEDOWN, 2, 3},
        {SB_LINEUP, 0, 0},       {SB_LINEDOWN, 7, 8},       {SB_PAGEUP, 5, 5},
        {SB_PAGEDOWN, 5, 5},     {MAKEWPARAM(SB_THUMBPOSITION, 1), 5, 5},
        {MAKEWPARAM(SB_LINEUP, 9), 5, 4},  // the thumb half is dropped
    };
    for (const Row &row : rows) {
        // The buffer's text plays no part in the result, because the decoder steps the value it is
        // given.
        char buffer[20] = "x";
        EXPECT_EQ(kt_SpinEditStep(field, row.request, (LPARAM)field, buffer, row.value), row.expected)
            << row.request << " from " << row.value;
    }
}

// A request whose lParam is not the field, whether another window or 0, returns the value
// unchanged. It also leaves the buffer, the field's text and its modified flag alone.
TEST_F(SpinTest, ScrollFromAnotherWindowChangesNothing) {
    HWND field = Field();
    SetFocus(field);
    TypeText(field, "12");
    // The modified flag is checked first, so the last line shows the flag survived the ignored
    // requests.
    ASSERT_TRUE(SendMessageA(field, EM_GETMODIFY, 0, 0));
    char buffer[20] = "5";
    EXPECT_EQ(kt_SpinEditStep(field, SB_LINEDOWN, (LPARAM)parent, buffer, 5), 5);
    EXPECT_EQ(kt_SpinEditStep(field, SB_LINEDOWN, 0, buffer, 5), 5);
    EXPECT_STREQ(buffer, "5");
    EXPECT_EQ(TextOf(field), "12");
    EXPECT_TRUE(SendMessageA(field, EM_GETMODIFY, 0, 0));
}

TEST_F(SpinTest, TypedTextIsTakenIntoTheBufferAndShownAgain) {
    HWND field = Field();
    char buffer[20] = "5";
    EXPECT_EQ(kt_SpinEditStep(field, SB_LINEDOWN, (LPARAM)field, buffer, 5), 6);
    EXPECT_EQ(TextOf(field), "5");  // untouched field: the caller's text is shown
    // Emptied first, so the typed text is exactly "12" and the field is marked modified.
    kt_SpinEditSetText(field, "");
    SetFocus(field);
    TypeText(field, "12");
    // The decoder does not parse: it hands the typed text back in the buffer
    // and steps the caller's value...
    EXPECT_EQ(kt_SpinEditStep(field, SB_LINEDOWN, (LPARAM)field, buffer, 6), 7);
    EXPECT_STREQ(buffer, "12");
    EXPECT_EQ(TextOf(field), "12");
    // Taking the typed text into the buffer clears the modified flag, so the next step shows the
    // caller's text again.
    EXPECT_FALSE(SendMessageA(field, EM_GETMODIFY, 0, 0));
    // ...so a caller that parses the buffer steps on from 12.
    EXPECT_EQ(kt_SpinEditStep(field, SB_LINEDOWN, (LPARAM)field, buffer, kt_NumParseInt(buffer)), 13);
}

// Each of the three keys is posted to the parent as WM_COMMAND, with the key code as wParam and
// lParam 0. Only Enter sets kt_AdvancePending before its command is handled, and Tab does not move
// focus. kt_SpinEditAdvanceFocus then moves focus to the given window and clears the flag.
TEST_F(SpinTest, EnterIsAnAdvanceRequestTabIsTyped) {
    HWND field = Field();
    // A second field, used only as the target of the focus move.
    HWND next = Field();
    SetFocus(field);
    PressKey(field, VK_TAB);
    PressKey(field, VK_UP);
    PressKey(field, VK_RETURN);
    const std::vector<LoggedMessage> expected = {
        {"command pending=0", WM_COMMAND, VK_TAB, 0, Posted},
        {"command pending=0", WM_COMMAND, VK_UP, 0, Posted},
        {"command pending=1", WM_COMMAND, VK_RETURN, 0, Posted},
    };
    // Compared against the whole log, so any other logged message fails the test.
    EXPECT_EQ(g_messageLog, expected);
    kt_SpinEditAdvanceFocus(field, next);
    EXPECT_EQ(GetFocus(), next);
    EXPECT_EQ(kt_AdvancePending, 0);
}

// Home moves the caret to the start, but Delete removes nothing, so "x" goes in before an intact
// "ab".
TEST_F(SpinTest, CaretKeysStayInTheFieldOthersDoNothingThere) {
    HWND field = Field();
    SetFocus(field);
    TypeText(field, "ab");
    PressKey(field, VK_HOME);
    PressKey(field, VK_DELETE);
    TypeText(field, "x");
    EXPECT_EQ(TextOf(field), "xab");
}

// The alignment keyword maps "L", "C" and "R" to ES_LEFT, ES_CENTER and ES_RIGHT. Any other
// keyword, including "NR" and a null pointer, gives ES_LEFT. Apart from WS_CLIPSIBLINGS and
// ES_MULTILINE the style must match exactly. Each field also gets control id 1 and kt_SpinEditProc
// as its window procedure.
TEST_F(SpinTest, CreationStylesAndText) {
    struct Row {
        const char *align;
        DWORD style;
    } rows[] = {{"L", ES_LEFT}, {"C", ES_CENTER}, {"R", ES_RIGHT}, {"X", ES_LEFT}, {"NR", ES_LEFT}, {nullptr, ES_LEFT}};
    for (const Row &row : rows) {
        HWND f = kt_SpinEditCreate(parent, 10, 10, 100, 40, row.align, 10);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ((DWORD)GetWindowLongA(f, GWL_STYLE) & ~(WS_CLIPSIBLINGS | ES_MULTILINE),
                  row.style | WS_VSCROLL | ES_WANTRETURN | WS_TABSTOP | WS_VISIBLE | WS_CHILD | ES_NOHIDESEL)
            << (row.align ? row.align : "null");
        EXPECT_EQ(GetDlgCtrlID(f), 1);
        EXPECT_EQ(GetWindowLongPtrA(f, GWLP_WNDPROC), (LONG_PTR)kt_SpinEditProc);
        DestroyWindow(f);
    }
}

// GetText copies at most the limit less one character and then a terminator. With a limit of 10
// and ten characters it writes "012345678" and returns 9, while GetLength still reports all 10.
TEST_F(SpinTest, GetTextCopiesBelowTheLimit) {
    HWND field = Field("L", 10);
    kt_SpinEditSetText(field, "0123456789");
    char buffer[10];
    EXPECT_EQ(kt_SpinEditGetText(field, buffer), 9);
    EXPECT_STREQ(buffer, "012345678");
    EXPECT_EQ(kt_SpinEditGetLength(field), 10);
}

// Modify re-creates the field and carries its whole text across. Here 300000 characters survive
// even though the new limit is 1. The frame keywords work like this: FLAT adds no edge, SUNKEN
// adds a client edge, DOUBLE_EDGE adds a client edge, a static edge and WS_DLGFRAME, and BAR adds
// WS_DLGFRAME only. An unknown frame adds nothing, and "?" or null alignment sets neither the
// centre nor the right bit.
TEST_F(SpinTest, ModifyCarriesTheWholeTextAndAppliesTheKeywords) {
    struct Row {
        const char *frame, *align;
        DWORD exStyle, style;
    } rows[] = {
        {"FLAT", "R", 0, ES_RIGHT},
        {"SUNKEN", "C", WS_EX_CLIENTEDGE, ES_CENTER},
        {"DOUBLE_EDGE", "L", WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, WS_DLGFRAME},
        {"BAR", "?", 0, WS_DLGFRAME},
        {"nothing", nullptr, 0, 0},
    };
    HWND field = Field("L", 0);
    std::string text(300000, 'q');
    // A different last character means a copy that loses the tail fails even when its length were
    // right.
    text.back() = 'z';
    kt_SpinEditSetText(field, text.c_str());
    for (const Row &row : rows) {
        // Modify returns the new handle, and each row then works on it; the count of children
        // below shows that only one field is left.
        field = kt_SpinEditModify(field, 20, 30, 150, 40, row.frame, row.align, 1);
        ASSERT_NE(field, nullptr) << row.frame;
        EXPECT_TRUE(WholeText(field) == text) << row.frame << " length " << WholeText(field).size();
        EXPECT_EQ(kt_SpinEditGetLimit(field), 1);
        EXPECT_EQ((DWORD)GetWindowLongA(field, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE), row.exStyle);
        EXPECT_EQ((DWORD)GetWindowLongA(field, GWL_STYLE) & (WS_DLGFRAME | ES_CENTER | ES_RIGHT | WS_VSCROLL),
                  row.style | WS_VSCROLL)
            << row.frame;
        EXPECT_EQ(GetWindowLongPtrA(field, GWLP_WNDPROC), (LONG_PTR)kt_SpinEditProc);
        EXPECT_EQ(GetDlgCtrlID(field), 1);
    }
    EXPECT_EQ(ChildrenOf(parent).size(), 1u);
    SetFocus(field);
    // Enter still sets the advance flag after re-creation, so the key forwarding goes with the new
    // field.
    PressKey(field, VK_RETURN);
    EXPECT_EQ(kt_AdvancePending, 1);
}

// Each colour call returns the brush for its own control. When the last argument is another
// control, the spin field's brush comes back as it was. When it is the field itself, a new brush
// replaces the old one and the old one is deleted. That is why only two objects are added in all,
// one per control, and the edit field's brush is unaffected.
TEST_F(SpinTest, OwnBrushAndSelectionBesideTheEditField) {
    HWND spin = Field();
    HWND edit = kt_EditCreate(parent, 10, 80, 100, 22, "L", 20);
    HDC dc = GetDC(spin);
    int before = CountGdiObjects();
    HBRUSH spinBrush = kt_SpinEditColors(spin, RGB(1, 2, 3), RGB(200, 0, 0), dc, spin);
    HBRUSH editBrush = kt_EditColors(edit, RGB(1, 2, 3), RGB(0, 200, 0), dc, edit);
    EXPECT_NE(spinBrush, editBrush);
    EXPECT_EQ(kt_SpinEditColors(spin, 0, RGB(0, 0, 200), dc, edit), spinBrush);  // another control
    HBRUSH replaced = kt_SpinEditColors(spin, 0, RGB(0, 0, 200), dc, spin);
    // GetObjectType returns 0 once the handle no longer names a GDI object.
    EXPECT_EQ(GetObjectType(spinBrush), 0u);  // the replaced brush is gone
    EXPECT_EQ(CountGdiObjects(), before + 2);
    EXPECT_EQ(kt_EditColors(edit, 0, 0, dc, spin), editBrush);
    ReleaseDC(spin, dc);
    (void)replaced;

    kt_SpinEditSetText(spin, "spin text");
    kt_EditSetText(edit, "edit text");
    SendMessageA(spin, EM_SETSEL, 5, 9);
    SendMessageA(edit, EM_SETSEL, 0, 4);
    // Selections 5 to 9 of "spin text" and 0 to 4 of "edit text" give "text" and "edit".
    char *spinSel = kt_SpinEditGetSelText(spin);
    char *editSel = kt_EditGetSelText(edit);
    EXPECT_STREQ(spinSel, "text");
    EXPECT_STREQ(editSel, "edit");
}

// Saving writes exactly the text bytes, with no terminator or line end. Loading replaces the text.
// A 65536-byte file makes the load return 4 and leaves the text it had.
TEST_F(SpinTest, FilesRoundTrip) {
    HWND field = Field("L", 100);
    std::string path = folder + "\\spin.txt";
    kt_SpinEditSetText(field, "42");
    EXPECT_EQ(kt_SpinEditSaveFile(field, path.c_str()), 0);
    EXPECT_EQ(ReadBytes(path), "42");
    WriteBytes(path, "17");
    EXPECT_EQ(kt_SpinEditLoadFile(field, path.c_str()), 0);
    EXPECT_EQ(TextOf(field), "17");
    WriteBytes(path, std::string(65536, '1'));
    EXPECT_EQ(kt_SpinEditLoadFile(field, path.c_str()), 4);
    EXPECT_EQ(TextOf(field), "17");
}

}  // namespace
