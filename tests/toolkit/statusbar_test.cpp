// Status bars: the process-wide layout of part edges, closing it, drawing
// types, bounded part numbers, texts read back with their terminator, and
// re-creation with the size message it posts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_count.h"
#include "harness.h"

namespace {

// Logs only WM_SIZE, under "parent", so the tests can see the size message that re-creation posts.
LRESULT CALLBACK LoggingParent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_SIZE) LogMessage("parent", w, m, wp, lp);
    return DefWindowProcA(w, m, wp, lp);
}

class StatusBar : public ::testing::Test {
protected:
    void SetUp() override {
        g_testWindowProc = LoggingParent;
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("status").c_str(), 10, 10, 600, 300, "CLO");
        ASSERT_NE(parent, nullptr);
        // Every test starts with a bar that has the NOBAR frame. The part table is a process-wide
        // global, so layout state can carry over from earlier tests.
        bar = kt_StatusBarCreate(parent, "NOBAR");
        ASSERT_NE(bar, nullptr);
    }
    // Copies the first count entries of the shared table of right edges, which is
    // kt_StatusBarEdges.
    std::vector<int> Edges(int count) { return std::vector<int>(kt_StatusBarEdges, kt_StatusBarEdges + count); }
    RECT BarRect() {
        RECT r;
        GetWindowRect(bar, &r);
        MapWindowPoints(NULL, parent, (POINT *)&r, 2);
        return r;
    }
    HWND parent = nullptr, bar = nullptr;
};

// NOBAR adds no style, SIZEGRIP adds SBARS_SIZEGRIP and BAR adds WS_DLGFRAME. Lower-case "bar"
// matches nothing. The class is always the common status bar.
TEST_F(StatusBar, FrameKeywordsGiveTheirStyles) {
    struct Row {
        const char *frame;
        DWORD style;
    } rows[] = {{"NOBAR", 0}, {"NOBARSIZEGRIP", SBARS_SIZEGRIP}, {"BAR", WS_DLGFRAME},
                {"BARSIZEGRIP", WS_DLGFRAME | SBARS_SIZEGRIP}, {"bar", 0}};
    for (const Row &row : rows) {
        HWND b = kt_StatusBarCreate(parent, row.frame);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(ClassOf(b), "msctls_statusbar32");
        DWORD mask = WS_CHILD | WS_VISIBLE | WS_DLGFRAME | SBARS_SIZEGRIP;
        EXPECT_EQ((DWORD)GetWindowLongPtrA(b, GWL_STYLE) & mask, WS_CHILD | WS_VISIBLE | row.style) << row.frame;
        kt_StatusBarDestroy(b);
    }
}

// Each part's width is added to an open running sum, and the sum becomes that part's right edge:
// 100, 250, 450. The first call for part 3 leaves the sum open. A later call for the part already
// recorded as highest closes the layout: the sum goes back to 0 and the bar is fitted again.
TEST_F(StatusBar, WidthsAddUpToEdgesAndTheHighestPartClosesTheLayout) {
    ASSERT_EQ(kt_StatusBarSetTop(bar, 50), 0);
    kt_StatusBarSetPart(bar, 1, 100, "SUNKEN", "ett");
    kt_StatusBarSetPart(bar, 2, 150, "FLAT", "tv\xe5");
    kt_StatusBarSetPart(bar, 3, 200, "BAR", "tre");
    EXPECT_EQ(Edges(4), (std::vector<int>{100, 250, 450, 0}));
    for (int i = 3; i < 20; ++i) EXPECT_EQ(kt_StatusBarEdges[i], 0);
    EXPECT_EQ(kt_StatusBarWidthSum, 450);  // still open
    int sent[20];
    // The bar reports 20 parts, the size of the table; only the first three carry set edges.
    EXPECT_EQ(SendMessageA(bar, SB_GETPARTS, 20, (LPARAM)sent), 20);
    EXPECT_EQ(std::vector<int>(sent, sent + 3), (std::vector<int>{100, 250, 450}));

    // The highest part again closes: the bar fits the parent and goes back to its top.
    SetWindowPos(bar, NULL, 0, 0, 100, 20, SWP_NOZORDER);
    // Width 0 keeps the edge at 450, and closing places the bar at the stored top of 50, flush
    // left and as wide as the parent's client area.
    kt_StatusBarSetPart(bar, 3, 0, "BAR", "tre");
    EXPECT_EQ(kt_StatusBarEdges[2], 450);
    EXPECT_EQ(kt_StatusBarWidthSum, 0);
    RECT client, r = BarRect();
    GetClientRect(parent, &client);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, client.right);

    // Laid out again without a closing call in between, the open sum counts;
    // the call for part 3 closes that layout, and the next starts from 0.
    kt_StatusBarSetPart(bar, 1, 100, "SUNKEN", "a");
    kt_StatusBarSetPart(bar, 2, 150, "SUNKEN", "b");
    kt_StatusBarSetPart(bar, 3, 200, "SUNKEN", "c");
    EXPECT_EQ(Edges(3), (std::vector<int>{100, 250, 450}));
    // An empty part counts its width in the sum just like a part with text.
    kt_StatusBarSetEmptyPart(bar, 1, 100);
    kt_StatusBarSetPart(bar, 2, 150, "SUNKEN", "b");
    kt_StatusBarSetPart(bar, 3, 200, "SUNKEN", "c");
    EXPECT_EQ(Edges(3), (std::vector<int>{100, 250, 450}));
    EXPECT_EQ(kt_StatusBarHighestPart, 3);
}

// Widths are 100, 150 and 200. The first pass leaves 450 open. The second pass starts from there,
// giving 550, 700 and 900, and its call for part 3 closes the layout. The third pass starts again
// from 0.
TEST_F(StatusBar, AnOpenSumCarriesIntoTheNextLayout) {
    for (int part = 1; part <= 3; ++part) kt_StatusBarSetPart(bar, part, 50 * part + 50, "SUNKEN", "x");
    for (int part = 1; part <= 3; ++part) kt_StatusBarSetPart(bar, part, 50 * part + 50, "SUNKEN", "x");
    EXPECT_EQ(Edges(3), (std::vector<int>{550, 700, 900}));
    EXPECT_EQ(kt_StatusBarWidthSum, 0);  // part 3 closed it
    for (int part = 1; part <= 3; ++part) kt_StatusBarSetPart(bar, part, 50 * part + 50, "SUNKEN", "x");
    EXPECT_EQ(Edges(3), (std::vector<int>{100, 250, 450}));
}

// SUNKEN gives SBT_RTLREADING, FLAT gives SBT_NOBORDERS and BAR gives SBT_POPOUT. RAISED or null
// gives none of them. The type is read back from the high word of SB_GETTEXTLENGTHA.
TEST_F(StatusBar, DrawingTypeKeywords) {
    struct Row {
        const char *type;
        WORD drawn;
    } rows[] = {{"SUNKEN", SBT_RTLREADING}, {"FLAT", SBT_NOBORDERS}, {"BAR", SBT_POPOUT},
                {"RAISED", 0}, {nullptr, 0}};
    // Part 1 is laid out first so that SetText has a part to write to.
    kt_StatusBarSetPart(bar, 1, 200, "SUNKEN", "");
    for (const Row &row : rows) {
        EXPECT_EQ(kt_StatusBarSetText(bar, 1, row.type, "text"), 0);
        LRESULT length = SendMessageA(bar, SB_GETTEXTLENGTHA, 0, 0);
        EXPECT_EQ(HIWORD(length) & (SBT_RTLREADING | SBT_NOBORDERS | SBT_POPOUT), row.drawn)
            << (row.type ? row.type : "null");
    }
}

// GetText returns the text's length, 6 here, and writes the terminator itself. An empty part, an
// unset part and a number outside 1 to 20 all return 0 and still leave a terminated empty string
// in the buffer.
TEST_F(StatusBar, GetTextOwnsTheTerminatorAndPartNumbersOutsideTheTableDoNothing) {
    kt_StatusBarSetPart(bar, 1, 100, "SUNKEN", "f\xf6rsta");
    kt_StatusBarSetEmptyPart(bar, 2, 100);
    char buffer[64];
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(kt_StatusBarGetText(bar, 1, buffer), 6);
    EXPECT_STREQ(buffer, "f\xf6rsta");
    for (int part : {2, 15, 0, 21, -3}) {
        memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(kt_StatusBarGetText(bar, part, buffer), 0) << part;
        EXPECT_STREQ(buffer, "") << part;
    }
    // Outside 1 to 20 the layout and the control stay as they were.
    int sum = kt_StatusBarWidthSum, highest = kt_StatusBarHighestPart;
    std::vector<int> edges = Edges(20);
    // Every setter returns 0 for these numbers, and the check after the loop shows that none of
    // them touched the table, the sum or the highest part.
    for (int part : {0, 21, -1, 1000}) {
        EXPECT_EQ(kt_StatusBarSetPart(bar, part, 70, "FLAT", "no"), 0);
        EXPECT_EQ(kt_StatusBarSetEmptyPart(bar, part, 70), 0);
        EXPECT_EQ(kt_StatusBarSetText(bar, part, "FLAT", "no"), 0);
    }
    EXPECT_EQ(Edges(20), edges);
    EXPECT_EQ(kt_StatusBarWidthSum, sum);
    EXPECT_EQ(kt_StatusBarHighestPart, highest);
    kt_StatusBarGetText(bar, 1, buffer);
    EXPECT_STREQ(buffer, "f\xf6rsta");
}

// Modify destroys the old bar and creates a successor under the same parent with the new frame. It
// posts the parent one WM_SIZE with wParam and lParam both 0, and keeps the shared layout.
TEST_F(StatusBar, ModifyPostsTheParentASizeMessageAndKeepsTheLayout) {
    kt_StatusBarSetPart(bar, 1, 100, "SUNKEN", "a");
    PumpMessages();
    // Cleared after pumping, so the log holds only what Modify posts.
    g_messageLog.clear();
    HWND successor = kt_StatusBarModify(bar, "BARSIZEGRIP");
    EXPECT_FALSE(IsWindow(bar));
    ASSERT_TRUE(IsWindow(successor));
    EXPECT_EQ(GetParent(successor), parent);
    EXPECT_TRUE(GetWindowLongPtrA(successor, GWL_STYLE) & SBARS_SIZEGRIP);
    PumpMessages();
    std::vector<LoggedMessage> expected = {{"parent", WM_SIZE, 0, 0, Posted}};
    EXPECT_EQ(LogOf("parent"), expected);
    EXPECT_EQ(kt_StatusBarEdges[0], 100);
    EXPECT_EQ(kt_StatusBarHighestPart, 1);
}

TEST_F(StatusBar, TopPositionAndBackColor) {
    // A value that GetPos must leave alone, since it writes only kt_LastY.
    kt_LastX = 1234;
    EXPECT_EQ(kt_StatusBarSetTop(bar, 80), 0);
    EXPECT_EQ(kt_StatusBarTop, 80);
    EXPECT_EQ(kt_StatusBarGetPos(bar), 0);
    EXPECT_EQ(kt_LastY, 80);
    EXPECT_EQ(kt_LastX, 1234);  // not written
    // A null bar makes SetTop return 1.
    EXPECT_EQ(kt_StatusBarSetTop(nullptr, 10), 1);

    EXPECT_EQ(kt_StatusBarSetBackColor(bar, RGB(1, 2, 3)), 0);
    int afterFirst = CountGdiObjects();
    for (int i = 0; i < 5; ++i) kt_StatusBarSetBackColor(bar, RGB(10 * i, 0, 0));
    // Five more colour changes leave the GDI object count where the first one left it.
    EXPECT_EQ(CountGdiObjects(), afterFirst);
    EXPECT_EQ(kt_StatusBarHide(bar), 0);
    EXPECT_EQ(kt_StatusBarShow(bar), 0);
    EXPECT_EQ(kt_StatusBarDestroy(bar), 0);
}

}  // namespace
