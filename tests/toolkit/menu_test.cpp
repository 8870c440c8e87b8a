// Menus: the menu bar's effect on the window's size, every item operation
// against the menu's own record of the item, the null-text modifies, the
// shared bitmaps, and the context menu driven by a click and keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gdi_count.h"
#include "harness.h"
#include "menu_support.h"

namespace {

// Live menus of the process: Wine's user handles name their table slot in
// the low word, and a handle with a high word of 0 names whatever is there.
int CountMenus() {
    int live = 0;
    // Probes every even candidate in the range, so the result is the number of live menus. Tests
    // compare it before and after to see that menus made were also destroyed.
    for (UINT_PTR index = 0x20; index <= 0xFFFF; index += 2)
        if (IsMenu((HMENU)index)) ++live;
    return live;
}

// The whole window, frame and menu bar included.
SIZE OuterSize(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// GetClientRect gives left and top as 0, so right and bottom are the width and height.
SIZE ClientSize(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    return SIZE{r.right, r.bottom};
}

class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        window = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("menus").c_str(), 40, 40, 420, 260,
                                 "MIN_MAX_CLO");
        ASSERT_NE(window, nullptr);
        // Taken after the window exists, so later counts measure only the menus each test makes.
        menusBefore = CountMenus();
    }
    HWND window = nullptr;
    int menusBefore = 0;
};

TEST_F(Menu, BarGrowsTheWindowOnceAndDestroyingItShrinksItBack) {
    const int bar = GetSystemMetrics(SM_CYMENU);
    const SIZE outer = OuterSize(window), client = ClientSize(window);
    HMENU first = kt_MenuCreate(), second = kt_MenuCreate();
    kt_MenuAppendText(first, "Arkiv", 1);
    kt_MenuAppendText(second, "Visa", 2);

    // Attaching a bar grows the outer height by exactly one bar height, and leaves the width and
    // the client height as they were.
    EXPECT_EQ(kt_MenuAttach(window, first), 0);
    EXPECT_EQ(OuterSize(window).cy, outer.cy + bar);
    EXPECT_EQ(OuterSize(window).cx, outer.cx);
    EXPECT_EQ(ClientSize(window).cy, client.cy);
    // Replacing a bar keeps the size.
    EXPECT_EQ(kt_MenuAttach(window, second), 0);
    EXPECT_EQ(OuterSize(window).cy, outer.cy + bar);
    EXPECT_EQ(GetMenu(window), second);

    // Not the window's menu: destroyed, and the window keeps its bar and size.
    EXPECT_EQ(kt_MenuDestroy(window, first), 0);
    EXPECT_FALSE(IsMenu(first));
    EXPECT_EQ(GetMenu(window), second);
    EXPECT_EQ(OuterSize(window).cy, outer.cy + bar);

    // The current bar: the window shrinks back and keeps an empty bar.
    EXPECT_EQ(kt_MenuDestroy(window, second), 0);
    EXPECT_FALSE(IsMenu(second));
    EXPECT_EQ(OuterSize(window).cy, outer.cy);
    HMENU empty = GetMenu(window);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GetMenuItemCount(empty), 0);

    // The empty bar counts as none: attaching grows again, and the empty
    // bar is gone rather than left behind.
    HMENU third = kt_MenuCreate();
    kt_MenuAppendText(third, "Hjälp", 3);
    EXPECT_EQ(kt_MenuAttach(window, third), 0);
    EXPECT_EQ(OuterSize(window).cy, outer.cy + bar);
    EXPECT_EQ(ClientSize(window).cy, client.cy);
    EXPECT_FALSE(IsMenu(empty));
    EXPECT_EQ(kt_MenuDestroy(window, third), 0);
    EXPECT_EQ(OuterSize(window).cy, outer.cy);
    // Only the empty bar is left of all the menus made; destroying it
    // leaves the window without a menu and its size as it is.
    EXPECT_EQ(CountMenus(), menusBefore + 1);
    EXPECT_EQ(kt_MenuDestroy(window, GetMenu(window)), 0);
    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_EQ(OuterSize(window).cy, outer.cy);
    EXPECT_EQ(CountMenus(), menusBefore);
}

TEST_F(Menu, FailedAttachLeavesTheSize) {
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 5, 5, 50, 30, window, NULL, NULL, NULL);
    HMENU menu = kt_MenuCreate();
    kt_MenuAppendText(menu, "Arkiv", 1);
    // A child window cannot take a menu: attaching gives 1 and the child keeps its 30-pixel
    // height.
    EXPECT_EQ(kt_MenuAttach(child, menu), 1);
    EXPECT_EQ(OuterSize(child).cy, 30);

    HMENU gone = kt_MenuCreate();
    DestroyMenu(gone);
    const SIZE outer = OuterSize(window);
    // A destroyed menu handle gives 1 for both attach and destroy, and the window's menu and size
    // stay as they were.
    EXPECT_EQ(kt_MenuAttach(window, gone), 1);
    EXPECT_EQ(OuterSize(window).cy, outer.cy);
    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_EQ(kt_MenuDestroy(window, gone), 1);
    EXPECT_EQ(OuterSize(window).cy, outer.cy);
    DestroyMenu(menu);
}

TEST_F(Menu, SubmenusArePopupsAtTheirPlaceAndNothingIsLeftWhenNotTaken) {
    HMENU bar = kt_MenuCreate();
    HMENU file = kt_MenuAddSubmenu(bar, "Arkiv");
    HMENU help = kt_MenuAddSubmenu(bar, "Hjälp");
    // Positions count from 1, so position 2 lands at index 1, between the two submenus added
    // earlier.
    HMENU edit = kt_MenuInsertSubmenu(bar, 2, "Redigera");
    ASSERT_TRUE(file && help && edit);
    EXPECT_EQ(GetSubMenu(bar, 0), file);
    EXPECT_EQ(GetSubMenu(bar, 1), edit);
    EXPECT_EQ(GetSubMenu(bar, 2), help);
    EXPECT_EQ(TextAt(bar, 1), "Redigera");

    // Replacing at position 2 puts the new submenu at index 1, and the item count stays 3.
    HMENU view = kt_MenuReplaceSubmenu(bar, 2, "Visa");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(GetSubMenu(bar, 1), view);
    EXPECT_EQ(TextAt(bar, 1), "Visa");
    EXPECT_FALSE(IsMenu(edit));  // the replaced item's submenu goes with it
    EXPECT_EQ(GetMenuItemCount(bar), 3);

    const int live = CountMenus();
    HMENU gone = kt_MenuCreate();
    DestroyMenu(gone);
    EXPECT_EQ(kt_MenuReplaceSubmenu(bar, 9, "Ingen"), nullptr);
    EXPECT_EQ(kt_MenuAddSubmenu(gone, "Ingen"), nullptr);
    EXPECT_EQ(kt_MenuInsertSubmenu(gone, 1, "Ingen"), nullptr);
    // None of the failing calls leaves a menu behind.
    EXPECT_EQ(CountMenus(), live);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    DestroyMenu(bar);
    // Destroying the bar takes its submenus with it, so the count returns to where the test began.
    EXPECT_EQ(CountMenus(), menusBefore);
}

// Every append, insert and modify against what the menu records. The menu
// holds "A" (101) and "B" (102, checked and grayed); inserts go to position
// 2, modifies change 102.
TEST_F(Menu, EveryItemOperationGivesItsIdentifierStateAndFace) {
    // index is the zero-based place where the item is expected, id its identifier, state the flags
    // StateAt reads, face what it shows, marks whether check-mark bitmaps are set.
    struct Row {
        const char *name;
        std::function<int(HMENU)> op;
        int index, id;
        UINT state;
        RowFace face;
        bool marks;
    };
    // Resource names for the check-mark and face bitmaps.
    const char *M = "MARK_BITMAP", *F = "FACE_BITMAP";
    // The separator state is read from the running platform rather than assumed.
    const UINT C = MF_CHECKED, G = MF_GRAYED, B = MF_BITMAP, S = SeparatorState();
    // Insert at position 2 lands at index 1, between "A" and "B"; position 0 appends at index 2,
    // and position 1 goes to index 0. Modifies change item 102 where it stands, at index 1.
    const Row rows[] = {
        {"AppendText", [](HMENU m) { return kt_MenuAppendText(m, "T", 7); }, 2, 7, 0, kText, false},
        {"AppendChecked", [](HMENU m) { return kt_MenuAppendChecked(m, "T", 7); }, 2, 7, C, kText, false},
        {"AppendGrayed", [](HMENU m) { return kt_MenuAppendGrayed(m, "T", 7); }, 2, 7, G, kText, false},
        {"AppendSeparator", [](HMENU m) { return kt_MenuAppendSeparator(m); }, 2, 0, S, kNone, false},
        {"AppendCheckedMarks", [=](HMENU m) { return kt_MenuAppendCheckedMarks(m, M, "T", 7); }, 2, 7, C, kText, true},
        {"AppendCheckedGrayedMarks", [=](HMENU m) { return kt_MenuAppendCheckedGrayedMarks(m, M, "T", 7); }, 2, 7,
         C | G, kText, true},
        {"AppendBitmap", [=](HMENU m) { return kt_MenuAppendBitmap(m, F, 7); }, 2, 7, B, kFace, false},
        {"AppendCheckedBitmap", [=](HMENU m) { return kt_MenuAppendCheckedBitmap(m, F, 7); }, 2, 7, B | C, kFace, false},
        {"AppendGrayedBitmap", [=](HMENU m) { return kt_MenuAppendGrayedBitmap(m, F, 7); }, 2, 7, B | G, kFace, false},
        {"InsertText", [](HMENU m) { return kt_MenuInsertText(m, 2, "T", 7); }, 1, 7, 0, kText, false},
        {"InsertChecked", [](HMENU m) { return kt_MenuInsertChecked(m, 2, "T", 7); }, 1, 7, C, kText, false},
        {"InsertGrayed", [](HMENU m) { return kt_MenuInsertGrayed(m, 2, "T", 7); }, 1, 7, G, kText, false},
        {"InsertSeparator", [=](HMENU m) { return kt_MenuInsertSeparator(m, 2); }, 1, 0, S, kNone, false},
        {"InsertMarks", [=](HMENU m) { return kt_MenuInsertMarks(m, 2, M, "T", 7); }, 1, 7, 0, kText, true},
        {"InsertGrayedMarks", [=](HMENU m) { return kt_MenuInsertGrayedMarks(m, 2, M, "T", 7); }, 1, 7, G, kText, true},
        {"InsertBitmap", [=](HMENU m) { return kt_MenuInsertBitmap(m, 2, F, 7); }, 1, 7, B, kFace, false},
        {"InsertCheckedBitmap", [=](HMENU m) { return kt_MenuInsertCheckedBitmap(m, 2, F, 7); }, 1, 7, B | C, kFace,
         false},
        {"InsertGrayedBitmap", [=](HMENU m) { return kt_MenuInsertGrayedBitmap(m, 2, F, 7); }, 1, 7, B | G, kFace,
         false},
        {"InsertText at 0 appends", [](HMENU m) { return kt_MenuInsertText(m, 0, "T", 7); }, 2, 7, 0, kText, false},
        {"InsertText at 1", [](HMENU m) { return kt_MenuInsertText(m, 1, "T", 7); }, 0, 7, 0, kText, false},
        {"ModifyText", [](HMENU m) { return kt_MenuModifyText(m, "T", 102); }, 1, 102, 0, kText, false},
        {"ModifyGrayed", [](HMENU m) { return kt_MenuModifyGrayed(m, "T", 102); }, 1, 102, G, kText, false},
        {"ModifyUngrayed", [](HMENU m) { return kt_MenuModifyUngrayed(m, "T", 102); }, 1, 102, 0, kText, false},
        {"ModifyChecked", [](HMENU m) { return kt_MenuModifyChecked(m, "T", 102); }, 1, 102, C, kText, false},
        {"ModifyUnchecked", [](HMENU m) { return kt_MenuModifyUnchecked(m, "T", 102); }, 1, 102, 0, kText, false},
        {"ModifyCheckedMarks", [=](HMENU m) { return kt_MenuModifyCheckedMarks(m, M, "T", 102); }, 1, 102, C, kText,
         true},
        {"ModifyCheckedGrayedMarks", [=](HMENU m) { return kt_MenuModifyCheckedGrayedMarks(m, M, "T", 102); }, 1, 102,
         C | G, kText, true},
        {"ModifyBitmap", [=](HMENU m) { return kt_MenuModifyBitmap(m, F, 102); }, 1, 102, B, kFace, false},
        {"ModifyCheckedBitmap", [=](HMENU m) { return kt_MenuModifyCheckedBitmap(m, F, 102); }, 1, 102, B | C, kFace,
         false},
        {"ModifyGrayedBitmap", [=](HMENU m) { return kt_MenuModifyGrayedBitmap(m, F, 102); }, 1, 102, B | G, kFace,
         false},
    };
    // Kept across rows, so every row must yield the same face handle and the same mark handle.
    HBITMAP sharedMarks = nullptr, sharedFace = nullptr;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh menu holding "A" (101) and a checked, grayed "B" (102).
        HMENU m = CreatePopupMenu();
        AppendMenuA(m, MF_STRING, 101, "A");
        AppendMenuA(m, MF_STRING | MF_CHECKED | MF_GRAYED, 102, "B");
        const int before = GetMenuItemCount(m);
        EXPECT_EQ(row.op(m), 0);
        // A modify (identifier 102) keeps the count; every other operation adds one item.
        EXPECT_EQ(GetMenuItemCount(m), before + (row.id == 102 ? 0 : 1));
        EXPECT_EQ(GetMenuItemID(m, row.index), (UINT)row.id);
        EXPECT_EQ(StateAt(m, row.index), row.state);
        ExpectFaceAndMarks(m, row.index, row.face, row.marks, sharedFace, sharedMarks);
        DestroyMenu(m);
        // The menus never owned the bitmaps.
        EXPECT_TRUE(!sharedFace || IsBitmap(sharedFace));
        EXPECT_TRUE(!sharedMarks || IsBitmap(sharedMarks));
    }
    // The face and the check marks come from different bitmaps.
    EXPECT_NE(sharedFace, sharedMarks);
}

TEST_F(Menu, FailuresReportOne) {
    HMENU m = CreatePopupMenu();
    AppendMenuA(m, MF_STRING, 101, "A");
    // Modifying an identifier that is not in the menu gives 1.
    EXPECT_EQ(kt_MenuModifyText(m, "T", 555), 1);
    EXPECT_EQ(kt_MenuModifyBitmap(m, "FACE_BITMAP", 555), 1);
    EXPECT_EQ(kt_MenuModifyCheckedMarks(m, "MARK_BITMAP", "T", 555), 1);
    // Deleting position 0 (positions count from 1) and position 2 of a one-item menu both give 1,
    // as does a null menu.
    EXPECT_EQ(kt_MenuDelete(m, 0), 1);
    EXPECT_EQ(kt_MenuDelete(m, 2), 1);
    EXPECT_EQ(kt_MenuAppendText(nullptr, "T", 1), 1);
    EXPECT_EQ(kt_MenuInsertSeparator(nullptr, 1), 1);
    EXPECT_EQ(GetMenuItemCount(m), 1);
    DestroyMenu(m);
}

TEST_F(Menu, DeleteByPositionFromOne) {
    HMENU bar = kt_MenuCreate();
    kt_MenuAppendText(bar, "A", 1);
    kt_MenuAppendText(bar, "B", 2);
    kt_MenuAppendText(bar, "C", 3);
    kt_MenuAttach(window, bar);
    // Position 1 removes "A", leaving "B" at index 0.
    EXPECT_EQ(kt_MenuDelete(bar, 1), 0);
    EXPECT_EQ(GetMenuItemID(bar, 0), 2u);
    SetForegroundWindow(window);
    // Position 2 removes "C", the last of the two items left.
    EXPECT_EQ(kt_MenuDeleteRedraw(bar, 2), 0);
    EXPECT_EQ(GetMenuItemCount(bar), 1);
    EXPECT_EQ(GetMenuItemID(bar, 0), 2u);
}

// Separators carry 0, so an item with command 1 after one is the one found.
TEST_F(Menu, ItemOneAfterASeparatorCanBeModified) {
    HMENU m = CreatePopupMenu();
    kt_MenuAppendText(m, "Öppna", 5);
    kt_MenuAppendSeparator(m);
    kt_MenuAppendText(m, "Avsluta", 1);
    EXPECT_EQ(kt_MenuModifyChecked(m, "Stäng", 1), 0);
    EXPECT_EQ(TextAt(m, 2), "Stäng");
    EXPECT_EQ(StateAt(m, 2), (UINT)MF_CHECKED);
    // The separator between the items is left as it was.
    EXPECT_EQ(StateAt(m, 1), SeparatorState());
    DestroyMenu(m);
}

// A null text keeps the text; the check mark follows the name, the grayed
// variants gray; an identifier not in the menu gives 1.
TEST_F(Menu, NullTextChangesOnlyTheMarks) {
    struct Row {
        const char *name;
        std::function<int(HMENU, int)> op;
        UINT from, to;
        bool marks;
    };
    const Row rows[] = {
        {"ModifyChecked", [](HMENU m, int id) { return kt_MenuModifyChecked(m, nullptr, id); }, 0, MF_CHECKED, false},
        {"ModifyChecked keeps gray", [](HMENU m, int id) { return kt_MenuModifyChecked(m, nullptr, id); }, MF_GRAYED,
         MF_CHECKED | MF_GRAYED, false},
        {"ModifyUnchecked", [](HMENU m, int id) { return kt_MenuModifyUnchecked(m, nullptr, id); }, MF_CHECKED, 0,
         false},
        {"ModifyUngrayed", [](HMENU m, int id) { return kt_MenuModifyUngrayed(m, nullptr, id); },
         MF_CHECKED | MF_GRAYED, MF_GRAYED, false},
        {"ModifyGrayed", [](HMENU m, int id) { return kt_MenuModifyGrayed(m, nullptr, id); }, MF_CHECKED, MF_GRAYED,
         false},
        {"ModifyCheckedMarks",
         [](HMENU m, int id) { return kt_MenuModifyCheckedMarks(m, "MARK_BITMAP", nullptr, id); }, 0, MF_CHECKED,
         true},
        {"ModifyCheckedGrayedMarks",
         [](HMENU m, int id) { return kt_MenuModifyCheckedGrayedMarks(m, "MARK_BITMAP", nullptr, id); }, 0,
         MF_CHECKED | MF_GRAYED, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        HMENU m = CreatePopupMenu();
        // The item is 40, starting with the row's from flags; the call with 41 must fail and add
        // nothing.
        AppendMenuA(m, MF_STRING | row.from, 40, "Spara");
        EXPECT_EQ(row.op(m, 40), 0);
        EXPECT_EQ(TextAt(m, 0), "Spara");
        EXPECT_EQ(StateAt(m, 0), row.to);
        EXPECT_EQ(IsBitmap(InfoAt(m, 0).hbmpChecked), row.marks);
        EXPECT_EQ(row.op(m, 41), 1);
        EXPECT_EQ(GetMenuItemCount(m), 1);
        DestroyMenu(m);
    }
}

// One bitmap per module and name, shared: toggling the check-mark bitmaps
// does not grow the process's GDI table.
TEST_F(Menu, RepeatedBitmapOperationsLoadNothingNew) {
    HMENU m = CreatePopupMenu();
    kt_MenuAppendCheckedMarks(m, "MARK_BITMAP", "Visa", 9);
    kt_MenuAppendBitmap(m, "FACE_BITMAP", 10);
    // Counted after the first loads, so the loops below must not add objects.
    const int before = CountGdiObjects();
    for (int i = 0; i < 200; ++i) {
        kt_MenuModifyCheckedMarks(m, "MARK_BITMAP", (i % 2) ? "Visa" : nullptr, 9);
        kt_MenuModifyUnchecked(m, nullptr, 9);
    }
    for (int i = 0; i < 50; ++i) kt_MenuModifyBitmap(m, "FACE_BITMAP", 10);
    EXPECT_LT(CountGdiObjects(), before + 100);
    // The first bound is loose; the second allows at most two extra objects.
    EXPECT_LE(CountGdiObjects(), before + 2);
    // A name that is not there gives no bitmap and no lasting object.
    EXPECT_EQ(kt_MenuAppendCheckedMarks(m, "NO_SUCH_BITMAP", "X", 11), 0);
    EXPECT_EQ(InfoAt(m, 2).hbmpChecked, nullptr);
    DestroyMenu(m);
}

// ---- The context menu -------------------------------------------------

HMENU gPopupMenu;
// What kt_MenuPopup returned inside Owner; -1 means no popup has run yet.
int gPopupResult;
// Set by WatchMenu once the popup window is visible.
bool gPopupShown;
// The keys WatchMenu posts once the menu shows.
std::vector<UINT> gKeys;

// Each tick: once the menu shows, press the keys on the owner, as a user does.
VOID CALLBACK WatchMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    // Looks for a visible window of the system's popup-menu class.
    HWND popup = FindWindowA("#32768", NULL);
    if (!popup || !IsWindowVisible(popup)) return;
    gPopupShown = true;
    // Killing the timer here means the keys are posted only once.
    KillTimer(NULL, timer);
    HWND owner = GetActiveWindow();
    for (UINT key : gKeys) {
        PostMessageA(owner, WM_KEYDOWN, key, 1);
        PostMessageA(owner, WM_KEYUP, key, 0xC0000001);
    }
}

// The File submenu of a small bar: Open (201), Save (202).
HMENU MakePopupMenu() {
    HMENU bar = kt_MenuCreate();
    HMENU file = kt_MenuAddSubmenu(bar, "Arkiv");
    kt_MenuAppendText(file, "Öppna", 201);
    kt_MenuAppendText(file, "Spara", 202);
    return bar;
}

int PopupWithKeys(HWND w, LPARAM at, int index, std::vector<UINT> keys) {
    gPopupShown = false;
    gKeys = keys;
    UINT_PTR timer = SetTimer(NULL, 0, 30, WatchMenu);
    // The rectangle is left 10, top 10, right 60, bottom 40, with the right and bottom edges
    // outside it. The result is 0 when the menu shows, 1 for a point outside, and 2 for a missing
    // submenu.
    int result = kt_MenuPopup(w, gPopupMenu, at, index, 10, 10, 60, 40);
    // The timer also stops here when the menu never showed.
    KillTimer(NULL, timer);
    return result;
}

LRESULT CALLBACK Owner(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Two Down presses reach "Spara", the second item, which Return chooses.
    if (m == WM_RBUTTONDOWN) gPopupResult = PopupWithKeys(w, lp, 0, {VK_DOWN, VK_DOWN, VK_RETURN});
    // Commands are logged so tests can read which item the owner received.
    if (m == WM_COMMAND) LogMessage("owner", w, m, wp, lp);
    return DefWindowProcA(w, m, wp, lp);
}

class Popup : public Menu {
protected:
    void SetUp() override {
        // Set before Menu::SetUp, which creates the window.
        g_testWindowProc = Owner;
        Menu::SetUp();
        gPopupMenu = MakePopupMenu();
        gPopupResult = -1;
        SetForegroundWindow(window);
        PumpMessages();
    }
    // Destroying the bar also destroys its File submenu.
    void TearDown() override { DestroyMenu(gPopupMenu); }
};

// A top-level window: the click and the rectangle are both client coordinates.
TEST_F(Popup, AClickInsideShowsTheMenuAndAKeyChoosesAnItem) {
    PostMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
    ASSERT_TRUE(PumpUntil([] { return gPopupResult != -1; }));
    EXPECT_TRUE(gPopupShown);
    EXPECT_EQ(gPopupResult, 0);
    ASSERT_TRUE(PumpUntil([] { return !LogOf("owner").empty(); }));
    // Two Down presses give the second item, command 202.
    EXPECT_EQ(LogOf("owner")[0], (LoggedMessage{"owner", WM_COMMAND, 202}));
}

TEST_F(Popup, ClicksOutsideShowNothing) {
    const POINT outside[] = {{60, 20}, {20, 40}, {9, 20}, {20, 9}, {200, 200}};
    for (POINT p : outside) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        // For example, (60, 20) lies on the right edge of 60 and so is outside; each such point
        // gives 1, and no menu appears.
        EXPECT_EQ(PopupWithKeys(window, MAKELPARAM(p.x, p.y), 0, {VK_ESCAPE}), 1);
        EXPECT_FALSE(gPopupShown);
    }
    // The corners inside still count.
    EXPECT_EQ(PopupWithKeys(window, MAKELPARAM(59, 39), 0, {VK_ESCAPE}), 0);
    EXPECT_TRUE(gPopupShown);
    EXPECT_EQ(PopupWithKeys(window, MAKELPARAM(10, 10), 0, {VK_ESCAPE}), 0);
    EXPECT_TRUE(gPopupShown);
}

TEST_F(Popup, AMissingSubmenuGivesTwo) {
    // The bar holds one submenu, so index 3 gives 2 without showing anything.
    EXPECT_EQ(PopupWithKeys(window, MAKELPARAM(20, 20), 3, {VK_ESCAPE}), 2);
    EXPECT_FALSE(gPopupShown);
}

// A child window: the chosen command goes to it.
TEST_F(Popup, OnAChildTheChildIsTheOwner) {
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 50, 50, 200, 100, window,
                                 NULL, NULL, NULL);
    LogMessagesOf(child, "child", {WM_COMMAND});
    // The child's coordinates are used: (60, 20) is outside the rectangle.
    EXPECT_EQ(PopupWithKeys(child, MAKELPARAM(60, 20), 0, {VK_ESCAPE}), 1);
    // One Down press chooses "Öppna", command 201, which the child receives.
    EXPECT_EQ(PopupWithKeys(child, MAKELPARAM(30, 30), 0, {VK_DOWN, VK_RETURN}), 0);
    EXPECT_TRUE(gPopupShown);
    ASSERT_TRUE(PumpUntil([] { return !LogOf("child").empty(); }));
    EXPECT_EQ(LogOf("child")[0], (LoggedMessage{"child", WM_COMMAND, 201}));
}

}  // namespace
