// The system menu: every operation lands in the window's own copy, beside
// the standard items; a window without a system menu fails every call; the
// bitmaps come from the given window's module.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gdi_count.h"
#include "harness.h"
#include "menu_support.h"

namespace {

// Exercises the toolkit's system-menu wrappers against what Win32 itself reports for the window's
// menu. The fixture makes one framed window per test. Sys reads the window's current copy without
// reverting it, and HasCommand checks for an item by command. The tests call a kt_SysMenu
// function, then inspect the same handle through GetMenuItemCount, GetMenuItemID, StateAt, TextAt
// and ExpectFaceAndMarks. Each wrapper is expected to return 0 when it acts and 1 when it cannot.
HMENU Sys(HWND w) { return GetSystemMenu(w, FALSE); }


// GetMenuState returns (UINT)-1 when no item carries the command, so any other value, even 0 for a
// plain unchecked item, means present.
bool HasCommand(HMENU menu, UINT id) { return GetMenuState(menu, id, MF_BYCOMMAND) != (UINT)-1; }

class SysMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // The first test asserts that this keyword set yields a window whose system menu is not
        // null; the other tests rely on that.
        window = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("sysmenu").c_str(), 40, 40, 300, 200,
                                 "MIN_MAX_CLO");
        ASSERT_NE(window, nullptr);
    }
    HWND window = nullptr;
};

TEST_F(SysMenu, ChangesLandInTheWindowsOwnCopyBesideTheStandardItems) {
    HMENU menu = Sys(window);
    ASSERT_NE(menu, nullptr);
    // The standard item count is taken before any change, so an appended item is expected at index
    // standard.
    const int standard = GetMenuItemCount(menu);
    const UINT top = GetMenuItemID(menu, 0);
    EXPECT_EQ(kt_SysMenuAppendText(window, "Om Arkmeter", 0x110), 0);
    // The handle is unchanged, so the wrapper edited the copy GetSystemMenu(FALSE) keeps returning
    // rather than making a new one.
    EXPECT_EQ(Sys(window), menu);
    EXPECT_EQ(GetMenuItemCount(menu), standard + 1);
    EXPECT_EQ(GetMenuItemID(menu, standard), 0x110u);
    EXPECT_TRUE(HasCommand(menu, SC_CLOSE));
    EXPECT_TRUE(HasCommand(menu, SC_MOVE));

    // Insert positions count from 1: position 1 puts 0x120 at index 0, ahead of the first standard
    // item.
    EXPECT_EQ(kt_SysMenuInsertText(window, 1, "Först", 0x120), 0);
    EXPECT_EQ(GetMenuItemID(menu, 0), 0x120u);
    EXPECT_EQ(TextAt(menu, 0), "Först");
    // Delete also counts from 1, so position 1 removes 0x120 at index 0 and the former top item is
    // first again.
    EXPECT_EQ(kt_SysMenuDelete(window, 1), 0);
    EXPECT_EQ(GetMenuItemID(menu, 0), top);
    // The top item is a standard one: position 1 removes it too.
    EXPECT_EQ(kt_SysMenuDelete(window, 1), 0);
    EXPECT_FALSE(HasCommand(menu, top));
    // Position 0 is out of range for delete and gives 1, unlike insert at 0, which appends.
    EXPECT_EQ(kt_SysMenuDelete(window, 0), 1);
    // No item carries 0x999, so the modify finds nothing and reports 1.
    EXPECT_EQ(kt_SysMenuModifyText(window, "Ingen", 0x999), 1);
}

// Every operation against what the menu records. The copy is reverted
// before each row and given "B" (0x102, checked and grayed) at its end;
// inserts go to B's position, before it.
TEST_F(SysMenu, EveryOperationGivesItsIdentifierStateAndFace) {
    struct Row {
        const char *name;
        std::function<int(HWND, int)> op;
        int fromEnd;  // 0 the last item, 1 the one before it
        int id;
        UINT state;
        RowFace face;
        bool marks;
    };
    const char *M = "MARK_BITMAP", *F = "FACE_BITMAP";
    const UINT C = MF_CHECKED, G = MF_GRAYED, B = MF_BITMAP;
    const UINT S = SeparatorState();
    const Row rows[] = {
        {"AppendText", [](HWND w, int) { return kt_SysMenuAppendText(w, "T", 0x200); }, 0, 0x200, 0, kText, false},
        {"AppendChecked", [](HWND w, int) { return kt_SysMenuAppendChecked(w, "T", 0x200); }, 0, 0x200, C, kText,
         false},
        {"AppendGrayed", [](HWND w, int) { return kt_SysMenuAppendGrayed(w, "T", 0x200); }, 0, 0x200, G, kText,
         false},
        {"AppendSeparator", [](HWND w, int) { return kt_SysMenuAppendSeparator(w); }, 0, 0, S, kNone, false},
        {"AppendCheckedMarks", [=](HWND w, int) { return kt_SysMenuAppendCheckedMarks(w, M, "T", 0x200); }, 0, 0x200,
         C, kText, true},
        {"AppendBitmap", [=](HWND w, int) { return kt_SysMenuAppendBitmap(w, F, 0x200); }, 0, 0x200, B, kFace,
         false},
        {"InsertText", [](HWND w, int p) { return kt_SysMenuInsertText(w, p, "T", 0x200); }, 1, 0x200, 0, kText,
         false},
        {"InsertChecked", [](HWND w, int p) { return kt_SysMenuInsertChecked(w, p, "T", 0x200); }, 1, 0x200, C,
         kText, false},
        {"InsertGrayed", [](HWND w, int p) { return kt_SysMenuInsertGrayed(w, p, "T", 0x200); }, 1, 0x200, G, kText,
         false},
        {"InsertSeparator", [](HWND w, int p) { return kt_SysMenuInsertSeparator(w, p); }, 1, 0, S, kNone, false},
        {"InsertBitmap", [=](HWND w, int p) { return kt_SysMenuInsertBitmap(w, p, F, 0x200); }, 1, 0x200, B, kFace,
         false},
        // Checked here, unlike kt_MenuInsertMarks.
        {"InsertCheckedMarks", [=](HWND w, int p) { return kt_SysMenuInsertCheckedMarks(w, p, M, "T", 0x200); }, 1,
         0x200, C, kText, true},
        {"InsertText at 0 appends", [](HWND w, int) { return kt_SysMenuInsertText(w, 0, "T", 0x200); }, 0, 0x200, 0,
         kText, false},
        {"ModifyText", [](HWND w, int) { return kt_SysMenuModifyText(w, "T", 0x102); }, 0, 0x102, 0, kText, false},
        {"ModifyGrayed", [](HWND w, int) { return kt_SysMenuModifyGrayed(w, "T", 0x102); }, 0, 0x102, G, kText,
         false},
        {"ModifyUngrayed", [](HWND w, int) { return kt_SysMenuModifyUngrayed(w, "T", 0x102); }, 0, 0x102, 0, kText,
         false},
        {"ModifyChecked", [](HWND w, int) { return kt_SysMenuModifyChecked(w, "T", 0x102); }, 0, 0x102, C, kText,
         false},
        {"ModifyUnchecked", [](HWND w, int) { return kt_SysMenuModifyUnchecked(w, "T", 0x102); }, 0, 0x102, 0, kText,
         false},
        {"ModifyCheckedMarks", [=](HWND w, int) { return kt_SysMenuModifyCheckedMarks(w, M, "T", 0x102); }, 0, 0x102,
         C, kText, true},
        {"ModifyBitmap", [=](HWND w, int) { return kt_SysMenuModifyBitmap(w, F, 0x102); }, 0, 0x102, B, kFace,
         false},
    };
    // Both start null and are handed to ExpectFaceAndMarks on every row; after the loop they must
    // still be live bitmaps.
    HBITMAP sharedMarks = nullptr, sharedFace = nullptr;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // TRUE reverts the copy, so each row starts from the standard items only and nothing from
        // an earlier row is left.
        GetSystemMenu(window, TRUE);
        HMENU menu = Sys(window);
        AppendMenuA(menu, MF_STRING | MF_CHECKED | MF_GRAYED, 0x102, "B");
        const int before = GetMenuItemCount(menu);
        // The position passed is the count including B, which is B's own position counted from 1.
        // With 8 items, B sits at index 7; position 8 inserts at index 7 and pushes B to index 8.
        EXPECT_EQ(row.op(window, before), 0);
        const int count = GetMenuItemCount(menu);
        // Modify rows target 0x102, which is B itself, so the count is unchanged; every other row
        // adds exactly one item.
        EXPECT_EQ(count, before + (row.id == 0x102 ? 0 : 1));
        // Inserts land just before B, which stays last, so they are one from the end; appends and
        // modifies are the last item.
        const int index = count - 1 - row.fromEnd;
        EXPECT_EQ(GetMenuItemID(menu, index), (UINT)row.id);
        EXPECT_EQ(StateAt(menu, index), row.state);
        EXPECT_TRUE(HasCommand(menu, SC_CLOSE));
        ExpectFaceAndMarks(menu, index, row.face, row.marks, sharedFace, sharedMarks);
    }
    // Reverting destroyed the copies, not the shared bitmaps.
    GetSystemMenu(window, TRUE);
    EXPECT_TRUE(IsBitmap(sharedFace));
    EXPECT_TRUE(IsBitmap(sharedMarks));
}

// Separators carry 0: a later item with command 1 is the one modified.
TEST_F(SysMenu, ItemOneAfterASeparatorCanBeModified) {
    kt_SysMenuAppendSeparator(window);
    kt_SysMenuAppendText(window, "Ett", 1);
    // The separator added first carries command 0, so a lookup by command 1 can only match the
    // text item after it.
    EXPECT_EQ(kt_SysMenuModifyChecked(window, "Ettan", 1), 0);
    HMENU menu = Sys(window);
    const int last = GetMenuItemCount(menu) - 1;
    EXPECT_EQ(TextAt(menu, last), "Ettan");
    EXPECT_EQ(StateAt(menu, last), (UINT)MF_CHECKED);
    // The separator keeps its 0 and was not the item changed.
    EXPECT_EQ(GetMenuItemID(menu, last - 1), 0u);
}

TEST_F(SysMenu, AWindowWithoutASystemMenuFailsEveryCall) {
    // A plain popup STATIC window has no system menu, which the next line asserts before any
    // wrapper is tried.
    HWND plain = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 50, NULL, NULL, NULL, NULL);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(GetSystemMenu(plain, FALSE), nullptr);
    const char *M = "MARK_BITMAP", *F = "FACE_BITMAP";
    const std::function<int(HWND)> ops[] = {
        [](HWND w) { return kt_SysMenuAppendText(w, "T", 5); },
        [](HWND w) { return kt_SysMenuAppendChecked(w, "T", 5); },
        [](HWND w) { return kt_SysMenuAppendGrayed(w, "T", 5); },
        [](HWND w) { return kt_SysMenuAppendSeparator(w); },
        [=](HWND w) { return kt_SysMenuAppendCheckedMarks(w, M, "T", 5); },
        [=](HWND w) { return kt_SysMenuAppendBitmap(w, F, 5); },
        [](HWND w) { return kt_SysMenuInsertText(w, 1, "T", 5); },
        [](HWND w) { return kt_SysMenuInsertChecked(w, 1, "T", 5); },
        [](HWND w) { return kt_SysMenuInsertGrayed(w, 1, "T", 5); },
        [](HWND w) { return kt_SysMenuInsertSeparator(w, 1); },
        [=](HWND w) { return kt_SysMenuInsertBitmap(w, 1, F, 5); },
        [=](HWND w) { return kt_SysMenuInsertCheckedMarks(w, 1, M, "T", 5); },
        [](HWND w) { return kt_SysMenuModifyText(w, "T", 5); },
        [](HWND w) { return kt_SysMenuModifyGrayed(w, "T", 5); },
        [](HWND w) { return kt_SysMenuModifyUngrayed(w, "T", 5); },
        [](HWND w) { return kt_SysMenuModifyChecked(w, "T", 5); },
        [](HWND w) { return kt_SysMenuModifyUnchecked(w, "T", 5); },
        [=](HWND w) { return kt_SysMenuModifyCheckedMarks(w, M, "T", 5); },
        [=](HWND w) { return kt_SysMenuModifyBitmap(w, F, 5); },
        [](HWND w) { return kt_SysMenuDelete(w, 1); },
    };
    int n = 0;
    for (const auto &op : ops) {
        EXPECT_EQ(op(plain), 1) << "operation " << n;
        // A null window handle must fail the same way as a window with no system menu.
        EXPECT_EQ(op(nullptr), 1) << "operation " << n;
        ++n;
    }
    // Failing calls must not have given the window a system menu as a side effect.
    EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr);
}

// The given window's module, whichever window is active.
TEST_F(SysMenu, BitmapsComeFromTheGivenWindowsModule) {
    HWND foreign = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("foreign").c_str(), 60, 60, 200, 150, "CLO");
    ASSERT_NE(foreign, nullptr);
    // The foreign window's instance now points at user32, so a load through its module finds no
    // MARK_BITMAP.
    SetWindowLongPtrA(foreign, GWLP_HINSTANCE, (LONG_PTR)GetModuleHandleA("user32.dll"));
    SetForegroundWindow(foreign);
    // The foreign window is made active, so a wrapper that took the module from the active window
    // rather than the given one would fail the next check.
    SetActiveWindow(foreign);
    EXPECT_EQ(kt_SysMenuAppendCheckedMarks(window, "MARK_BITMAP", "Här", 0x300), 0);
    HMENU menu = Sys(window);
    // The load went through window's own module, where the resource exists.
    EXPECT_TRUE(IsBitmap(InfoAt(menu, GetMenuItemCount(menu) - 1).hbmpChecked));
    kt_SysMenuAppendCheckedMarks(foreign, "MARK_BITMAP", "Där", 0x300);
    HMENU other = Sys(foreign);
    // The same call on the foreign window gets no check-mark bitmap from user32's module.
    EXPECT_EQ(InfoAt(other, GetMenuItemCount(other) - 1).hbmpChecked, nullptr);
}

TEST_F(SysMenu, RepeatedBitmapOperationsLoadNothingNew) {
    kt_SysMenuAppendCheckedMarks(window, "MARK_BITMAP", "Visa", 0x400);
    kt_SysMenuAppendBitmap(window, "FACE_BITMAP", 0x410);
    // Counted after the first loads, so only growth caused by the repeated modifies is measured.
    const int before = CountGdiObjects();
    for (int i = 0; i < 100; ++i) {
        kt_SysMenuModifyCheckedMarks(window, "MARK_BITMAP", "Visa", 0x400);
        kt_SysMenuModifyBitmap(window, "FACE_BITMAP", 0x410);
    }
    // A slack of two objects is allowed; a fresh load on each of the 200 calls would exceed it
    // many times over.
    EXPECT_LE(CountGdiObjects(), before + 2);
}

}  // namespace
