// List view tables: rows opened cell by cell, cells read back bounded,
// label edits and header clicks driven as a user drives them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness.h"

namespace {

HWND g_list;      // the list view whose notifications the parent handles
int g_clicked;    // what kt_ListViewGetClickedColumn said last
// Counts the LVN_COLUMNCLICK notifications the parent saw, so a test can tell a click that arrived
// from one that never did.
int g_columnClicks;

// Hands every WM_NOTIFY from g_list to both the label-edit and the column-click handler, whatever
// its code, so each handler must ignore codes that are not its own. It records the decoded column
// and counts the click only for LVN_COLUMNCLICK, and answers 0 for the list's notifications.
LRESULT CALLBACK NotifiedParent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // lp is only read as an NMHDR after the message is known to be WM_NOTIFY; other messages go to
    // the default procedure untouched.
    if (m == WM_NOTIFY && ((NMHDR *)lp)->hwndFrom == g_list) {
        kt_ListViewOnLabelEdit(g_list, w, (NMLVDISPINFOA *)lp);
        kt_ListViewOnColumnClick(g_list, w, (NMLISTVIEW *)lp);
        if (((NMHDR *)lp)->code == LVN_COLUMNCLICK) {
            g_clicked = kt_ListViewGetClickedColumn(g_list, w, (NMLISTVIEW *)lp);
            ++g_columnClicks;
        }
        return 0;
    }
    return DefWindowProcA(w, m, wp, lp);
}

std::string Cell(HWND list, int row, int column) {
    // The buffer is 255 bytes, the size the GetCell test bounds reads to: 254 characters plus the
    // terminator.
    char buffer[255];
    kt_ListViewGetCell(list, buffer, row, column);
    return buffer;
}

// Every row's cells of the first columns, as "a|b" per row.
std::vector<std::string> Rows(HWND list, int columns) {
    std::vector<std::string> rows;
    // Rows are numbered from 1 and columns from 0. The row count is read again on each pass.
    for (int r = 1; r <= kt_ListViewGetRowCount(list); ++r) {
        std::string row;
        // A separator goes before every cell but the first. For example, cells "a" and "b" give
        // "a|b", and an empty first cell gives "|b".
        for (int c = 0; c < columns; ++c) row += (c ? "|" : "") + Cell(list, r, c);
        rows.push_back(row);
    }
    return rows;
}

RECT ClientRectOf(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    return r;
}

class ListView : public ::testing::Test {
protected:
    void SetUp() override {
        g_testWindowProc = NotifiedParent;
        // -99 is a value no decoder answer in these tests produces, so a click that never arrives
        // stays visible.
        g_clicked = -99;
        g_columnClicks = 0;
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("lists").c_str(), 10, 10, 500, 360, "CLO");
        ASSERT_NE(parent, nullptr);
        list = g_list = kt_ListViewCreate(parent, 10, 10, 400, 300);
        ASSERT_NE(list, nullptr);
        // Every test starts with three left-aligned columns, 0 to 2, each 80 wide.
        for (int c = 0; c < 3; ++c) kt_ListViewAddColumn(list, 80, "L", "Titel", c);
    }
    // With g_list cleared, no window's notification can match hwndFrom any more, so the handlers
    // stop being called for a destroyed list.
    void TearDown() override { g_list = nullptr; }
    HWND parent = nullptr, list = nullptr;
};

TEST_F(ListView, CreatedAsAReportTableOrFillingTheParent) {
    EXPECT_EQ(ClassOf(list), "SysListView32");
    // WS_CLIPSIBLINGS is left out of the comparison; every other style bit must match exactly.
    EXPECT_EQ((DWORD)GetWindowLongPtrA(list, GWL_STYLE) & ~WS_CLIPSIBLINGS,
              (DWORD)(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_EDITLABELS));
    EXPECT_TRUE(GetWindowLongPtrA(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    RECT client = ClientRectOf(parent);
    // The list fills the parent's client area when x + y + width + height is 0. For example, 10 +
    // -10 + 0 + 0 = 0 fills it, while 0 + 0 + 0 + 1 = 1 gives a list 0 wide and 1 high.
    struct Row {
        int x, y, width, height;
        int expectWidth, expectHeight;
    } rows[] = {
        {0, 0, 0, 0, client.right, client.bottom},
        {10, -10, 0, 0, client.right, client.bottom},  // the sum is 0 as well
        {0, 0, 0, 1, 0, 1},
        {5, 5, 120, 80, 120, 80},
    };
    for (const Row &row : rows) {
        HWND l = kt_ListViewCreate(parent, row.x, row.y, row.width, row.height);
        ASSERT_NE(l, nullptr);
        // The size is reported through kt_LastX (width) and kt_LastY (height), not returned.
        kt_ListViewGetSize(l);
        EXPECT_EQ(kt_LastX, row.expectWidth) << row.x << "," << row.y;
        EXPECT_EQ(kt_LastY, row.expectHeight) << row.x << "," << row.y;
        kt_ListViewDestroy(l);
    }
}

TEST_F(ListView, UnknownAlignmentKeepsThePreviousColumnsAndWidthsAreBounded) {
    // Reads back only the justification bits of a column's format.
    auto formatOf = [](HWND l, int column) {
        LVCOLUMNA c = {};
        c.mask = LVCF_FMT;
        SendMessageA(l, LVM_GETCOLUMNA, column, (LPARAM)&c);
        return c.fmt & LVCFMT_JUSTIFYMASK;
    };
    HWND other = kt_ListViewCreate(parent, 0, 0, 300, 200);
    EXPECT_EQ(kt_ListViewAddColumn(other, 50, "X", "a", 0), 0);
    EXPECT_EQ(formatOf(other, 0), LVCFMT_LEFT);
    // This "R" column goes to the fixture's list, yet the next unknown keyword on the other list
    // takes right alignment. The last known alignment is kept across list views.
    EXPECT_EQ(kt_ListViewAddColumn(list, 50, "R", "r", 3), 3);
    EXPECT_EQ(kt_ListViewAddColumn(other, 50, "X", "b", 1), 1);
    EXPECT_EQ(formatOf(other, 1), LVCFMT_RIGHT);
    EXPECT_EQ(kt_ListViewAddColumn(other, 50, "C", "c", 2), 2);
    EXPECT_EQ(formatOf(other, 2), LVCFMT_CENTER);
    // A null alignment behaves as an unknown one and keeps the centre alignment set just before.
    EXPECT_EQ(kt_ListViewAddColumn(other, 50, nullptr, "d", 3), 3);
    EXPECT_EQ(formatOf(other, 3), LVCFMT_CENTER);

    EXPECT_EQ(kt_ListViewGetColumnWidth(list, 1), 80);
    kt_ListViewAddColumn(list, 2001, "L", "wide", 4);
    // A width of 2001 reads back as -1, and a column index with no column reads 0.
    EXPECT_EQ(kt_ListViewGetColumnWidth(list, 4), -1);
    EXPECT_EQ(kt_ListViewGetColumnWidth(list, 40), 0);
    EXPECT_EQ(kt_ListViewDeleteColumn(list, 4), 0);
    // Deleting returns 0 for an existing column and 1 for a column that is not there.
    EXPECT_EQ(kt_ListViewDeleteColumn(list, 40), 1);
}

TEST_F(ListView, AddCellOpensEachNewRowAndNeverDropsACell) {
    kt_ListViewAddCell(list, "a", 1, 0);
    kt_ListViewAddCell(list, "b", 1, 1);
    kt_ListViewAddCell(list, "c", 2, 0);
    kt_ListViewAddCell(list, "d", 2, 1);  // the same row again: no new row
    EXPECT_EQ(Rows(list, 2), (std::vector<std::string>{"a|b", "c|d"}));
    // Reads 1 after row 2 was opened: one less than the row number last opened.
    EXPECT_EQ(kt_ListViewLastRow, 1);

    // A lower number inserts in front; a row opened at column 2 shows an
    // empty first cell until it is written.
    kt_ListViewAddCell(list, "z", 1, 2);
    // Rows are read with three columns here, so the rows opened earlier show an empty third cell.
    EXPECT_EQ(Rows(list, 3), (std::vector<std::string>{"||z", "a|b|", "c|d|"}));

    // Refilled after DeleteAllRows from the same row number, the first cell
    // opens its row again.
    EXPECT_EQ(kt_ListViewDeleteAllRows(list), 0);
    kt_ListViewAddCell(list, "p", 1, 0);
    kt_ListViewAddCell(list, "q", 1, 1);
    EXPECT_EQ(Rows(list, 2), (std::vector<std::string>{"p|q"}));

    // A second list view that starts at the same row number.
    HWND second = kt_ListViewCreate(parent, 0, 0, 200, 100);
    kt_ListViewAddColumn(second, 50, "L", "x", 0);
    kt_ListViewAddColumn(second, 50, "L", "y", 1);
    kt_ListViewAddCell(second, "s", 1, 0);
    kt_ListViewAddCell(second, "t", 1, 1);
    EXPECT_EQ(Rows(second, 2), (std::vector<std::string>{"s|t"}));
    EXPECT_EQ(Rows(list, 2), (std::vector<std::string>{"p|q"}));
}

TEST_F(ListView, ACellByCellFillOfAShownListViewRedrawsOnceTheLoopRuns) {
    ASSERT_TRUE(IsWindowVisible(list));
    PumpMessages();
    // Pumping and then validating starts the fill with an empty update region, so any region found
    // later comes from the fill.
    ValidateRect(list, NULL);
    for (int r = 1; r <= 40; ++r) {
        kt_ListViewAddCell(list, "a", r, 0);
        kt_ListViewAddCell(list, "b", r, 1);
    }
    RECT update;
    EXPECT_FALSE(GetUpdateRect(list, &update, FALSE));  // nothing drawn while filling
    EXPECT_EQ(kt_ListViewGetRowCount(list), 40);
    EXPECT_EQ(Cell(list, 40, 1), "b");
    // One posted request turns redraw on again, and the list view repaints.
    int requests = 0;
    MSG m;
    // Only WM_SETREDRAW messages posted to the list are taken and dispatched. The 80 AddCell calls
    // must together have posted exactly one, with TRUE.
    while (PeekMessageA(&m, list, WM_SETREDRAW, WM_SETREDRAW, PM_REMOVE)) {
        EXPECT_EQ(m.wParam, (WPARAM)TRUE);
        ++requests;
        DispatchMessageA(&m);
    }
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(GetUpdateRect(list, &update, FALSE));
    PumpMessages();
    ValidateRect(list, NULL);
    // With redraw back on, a single SetCell invalidates at once.
    kt_ListViewSetCell(list, "ny", 1, 0);
    EXPECT_TRUE(GetUpdateRect(list, &update, FALSE));  // redraw stays on
    // A fill after the loop has run defers again.
    PumpMessages();
    kt_ListViewAddCell(list, "c", 41, 0);
    // PM_NOREMOVE only looks: the new deferred request stays queued.
    EXPECT_TRUE(PeekMessageA(&m, list, WM_SETREDRAW, WM_SETREDRAW, PM_NOREMOVE));
}

TEST_F(ListView, InsertSetDeleteAndCount) {
    // InsertRow takes row numbers from 1 and returns 0 for each.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(kt_ListViewInsertRow(list, r), 0);
    EXPECT_EQ(kt_ListViewSetCell(list, "mitt", 2, 1), 0);
    EXPECT_EQ(Rows(list, 2), (std::vector<std::string>{"|", "|mitt", "|"}));
    EXPECT_EQ(kt_ListViewLastRow, -1);  // InsertRow leaves it alone
    EXPECT_EQ(kt_ListViewDeleteRow(list, 1), 0);
    // Row 9 of three gives 1, and the count drops only for the deletion that succeeded.
    EXPECT_EQ(kt_ListViewDeleteRow(list, 9), 1);
    EXPECT_EQ(kt_ListViewGetRowCount(list), 2);
    EXPECT_EQ(kt_ListViewUpdateRow(list, 1), 0);
    EXPECT_GT(kt_ListViewGetCountPerPage(list), 5);
}

TEST_F(ListView, GetCellIsBoundedAndOwnsItsTerminator) {
    std::string longText(300, 'k');
    // 300 'k's with digits at positions 250 to 259, so a cut at 254 lands inside the digits: 250
    // 'k's followed by "0123".
    longText.replace(250, 10, "0123456789");
    kt_ListViewAddCell(list, longText.c_str(), 1, 0);
    kt_ListViewAddCell(list, "kort", 1, 1);
    char buffer[400];
    // Filling with '#' makes any byte written past the bound show up.
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(kt_ListViewGetCell(list, buffer, 1, 0), 254);
    EXPECT_EQ(std::string(buffer), longText.substr(0, 254));
    // The terminator sits at index 254 and index 255 is untouched, so a read writes at most 255
    // bytes.
    EXPECT_EQ(buffer[255], '#');  // nothing past a 255-byte buffer
    // A short text after a long one, a missing row and a cell the parent
    // would be asked for: the stale bytes of the buffer never count.
    EXPECT_EQ(kt_ListViewGetCell(list, buffer, 1, 1), 4);
    EXPECT_STREQ(buffer, "kort");
    memset(buffer, 'x', sizeof buffer);
    // A row that does not exist gives 0 and an empty string.
    EXPECT_EQ(kt_ListViewGetCell(list, buffer, 7, 0), 0);
    EXPECT_STREQ(buffer, "");
    kt_ListViewAddCell(list, "only third", 2, 2);
    memset(buffer, 'x', sizeof buffer);
    // Row 2 was opened at column 2 only; its column 0 cell gives 0 and an empty string.
    EXPECT_EQ(kt_ListViewGetCell(list, buffer, 2, 0), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(ListView, FindRowMatchesTheBeginningInAnyCase) {
    EXPECT_EQ(kt_ListViewFindRow(list, "ab"), -1);
    // Each text opens the next row, giving rows 1 to 3: "Xyz", "Abc", "abd".
    for (const char *text : {"Xyz", "Abc", "abd"}) kt_ListViewAddCell(list, text, kt_ListViewGetRowCount(list) + 1, 0);
    // The answer is the 1-based row of the first match. "ab" matches "Abc" at row 2 before "abd"
    // at row 3; no match gives -1.
    EXPECT_EQ(kt_ListViewFindRow(list, "ab"), 2);
    EXPECT_EQ(kt_ListViewFindRow(list, "ABD"), 3);
    EXPECT_EQ(kt_ListViewFindRow(list, "q"), -1);
    // After a search, the list holds the keyboard focus.
    EXPECT_EQ(GetFocus(), list);
}

TEST_F(ListView, LabelEditTakesTypedTextOnEnterAndKeepsTheOldOnEscape) {
    kt_ListViewAddCell(list, "gammal", 1, 0);
    kt_ListViewAddCell(list, "andra", 2, 0);
    EXPECT_EQ(kt_ListViewGetEditControl(list), nullptr);
    ASSERT_EQ(kt_ListViewEditLabel(list, 1), 0);
    HWND edit = kt_ListViewGetEditControl(list);
    ASSERT_NE(edit, nullptr);
    // The edit control accepts at most 255 characters.
    EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 255);
    EXPECT_EQ(TextOf(edit), "gammal");
    TypeText(edit, "ny text");  // replaces the selected old text
    PressKey(edit, VK_RETURN);
    // Waits until the edit control is gone. The end-of-edit notification has then passed through
    // NotifiedParent to kt_ListViewOnLabelEdit.
    ASSERT_TRUE(PumpUntil([&] { return kt_ListViewGetEditControl(list) == nullptr; }));
    EXPECT_EQ(Cell(list, 1, 0), "ny text");

    ASSERT_EQ(kt_ListViewEditLabel(list, 2), 0);
    edit = kt_ListViewGetEditControl(list);
    ASSERT_NE(edit, nullptr);
    TypeText(edit, "bort");
    PressKey(edit, VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return kt_ListViewGetEditControl(list) == nullptr; }));
    EXPECT_EQ(Cell(list, 2, 0), "andra");

    // A row that does not exist gives 1, and no edit control is opened.
    EXPECT_EQ(kt_ListViewEditLabel(list, 9), 1);
}

// A click on a column header as the mouse gives it.
void ClickHeader(HWND list, int column) {
    // Aims at the centre of the header item's rectangle, read from the header the list owns.
    HWND header = (HWND)SendMessageA(list, LVM_GETHEADER, 0, 0);
    RECT r;
    SendMessageA(header, HDM_GETITEMRECT, column, (LPARAM)&r);
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The messages are posted, not sent, so they go through the queue as real input does;
    // PumpMessages then delivers them and the LVN_COLUMNCLICK that follows.
    PostMessageA(header, WM_MOUSEMOVE, 0, at);
    PostMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(header, WM_LBUTTONUP, 0, at);
    PumpMessages();
}

TEST_F(ListView, HeaderClicksArmThenSortAndALabelEditDisarms) {
    const char *texts[] = {"d", "a", "c", "b", "e"};
    // The order the control's sort gives with an always-1 comparison.
    HWND reference = kt_ListViewCreate(parent, 0, 0, 100, 100);
    kt_ListViewAddColumn(reference, 50, "L", "x", 0);
    for (int r = 0; r < 5; ++r) {
        kt_ListViewAddCell(list, texts[r], r + 1, 0);
        kt_ListViewAddCell(reference, texts[r], r + 1, 0);
    }
    std::vector<std::string> original = Rows(list, 1);
    // Calls the control's sort with the toolkit's comparison, outside any click.
    SendMessageA(reference, LVM_SORTITEMS, 0, (LPARAM)kt_ListViewCompareRows);
    std::vector<std::string> sorted = Rows(reference, 1);
    ASSERT_NE(sorted, original);  // else a sort could not be told from none

    // The first click only sets kt_ListViewSortArmed and leaves the rows in their order.
    ClickHeader(list, 0);  // arms only
    ASSERT_EQ(g_columnClicks, 1);
    EXPECT_EQ(g_clicked, 0);
    EXPECT_EQ(kt_ListViewSortArmed, 1);
    EXPECT_EQ(Rows(list, 1), original);
    ClickHeader(list, 0);  // sorts
    EXPECT_EQ(g_columnClicks, 2);
    EXPECT_EQ(Rows(list, 1), sorted);

    // A label edit, even a cancelled one, disarms: the next click only arms.
    std::vector<std::string> before = Rows(list, 1);
    ASSERT_EQ(kt_ListViewEditLabel(list, 1), 0);
    PressKey(kt_ListViewGetEditControl(list), VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return kt_ListViewGetEditControl(list) == nullptr; }));
    EXPECT_EQ(kt_ListViewSortArmed, 0);
    ClickHeader(list, 0);
    EXPECT_EQ(Rows(list, 1), before);
    // Another column arms as well, and says which one it was.
    kt_ListViewSortArmed = 0;
    ClickHeader(list, 2);
    EXPECT_EQ(g_clicked, 2);
    EXPECT_EQ(kt_ListViewSortArmed, 1);
    EXPECT_EQ(Rows(list, 1), before);
}

TEST_F(ListView, ClickedColumnDecoderAnswers) {
    NMLISTVIEW record = {};
    record.hdr.hwndFrom = list;
    // Cases: sub-items 0, 254 and 255 come back as given, and -1 comes back as 255. A code other
    // than LVN_COLUMNCLICK gives -1, and passing the list as both handles gives 0.
    struct Row {
        UINT code;
        int subItem;
        bool sameArguments;
        int expected;
    } rows[] = {
        {LVN_COLUMNCLICK, 0, false, 0},
        {LVN_COLUMNCLICK, 254, false, 254},
        {LVN_COLUMNCLICK, 255, false, 255},
        {LVN_COLUMNCLICK, -1, false, 255},
        {(UINT)LVN_ENDLABELEDITA, 0, false, -1},
        {LVN_COLUMNCLICK, 3, true, 0},
    };
    for (const Row &row : rows) {
        record.hdr.code = row.code;
        record.iSubItem = row.subItem;
        // The second handle is the parent in every case except the sameArguments one.
        EXPECT_EQ(kt_ListViewGetClickedColumn(list, row.sameArguments ? list : parent, &record), row.expected)
            << row.subItem;
    }
    // Equal arguments leave the sort flag and the edit alone as well.
    record.hdr.code = LVN_COLUMNCLICK;
    // With the list passed as both handles, the column-click handler returns 0 and leaves the sort
    // flag at 0.
    EXPECT_EQ(kt_ListViewOnColumnClick(list, list, &record), 0);
    EXPECT_EQ(kt_ListViewSortArmed, 0);
}

TEST_F(ListView, VerbsMoveAndFitReportAsThePlatformDoes) {
    // Move returns nonzero when it succeeds; GetPos then reports the position through kt_LastX and
    // kt_LastY.
    EXPECT_NE(kt_ListViewMove(list, 30, 40), 0);
    kt_ListViewGetPos(list);
    EXPECT_EQ(kt_LastX, 30);
    EXPECT_EQ(kt_LastY, 40);
    // The -10 size arguments leave the list 10 narrower than the parent's client width. A null
    // list makes both Move and FitParent return 0.
    EXPECT_NE(kt_ListViewFitParent(list, 0, 0, -10, -10), 0);
    RECT client = ClientRectOf(parent);
    kt_ListViewGetSize(list);
    EXPECT_EQ(kt_LastX, client.right - 10);
    EXPECT_EQ(kt_ListViewMove(nullptr, 1, 1), 0);
    EXPECT_EQ(kt_ListViewFitParent(nullptr, 0, 0, 0, 0), 0);
    // Each of these simple verbs returns 0 on a live list.
    EXPECT_EQ(kt_ListViewHide(list), 0);
    EXPECT_EQ(kt_ListViewShow(list), 0);
    EXPECT_EQ(kt_ListViewDisable(list), 0);
    EXPECT_EQ(kt_ListViewEnable(list), 0);
    EXPECT_EQ(kt_ListViewSetColors(list, RGB(0, 0, 128), RGB(255, 255, 200)), 0);
    // The background colour, the second argument, is what the control reports as its text
    // background.
    EXPECT_EQ((COLORREF)SendMessageA(list, LVM_GETTEXTBKCOLOR, 0, 0), RGB(255, 255, 200));
    EXPECT_EQ(kt_ListViewRedraw(list), 0);
    // Destroying the list returns 0, and the handle no longer names a window.
    EXPECT_EQ(kt_ListViewDestroy(list), 0);
    EXPECT_FALSE(IsWindow(list));
}

}  // namespace
