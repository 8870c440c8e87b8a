// Push buttons and group boxes: the alignment and frame tables against the
// real styles, re-creation in place beside other children of the same
// identifier, images set (not added) and freed, and the common verbs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gdi_count.h"
#include "harness.h"

namespace {

DWORD StyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_STYLE); }
DWORD ExStyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_EXSTYLE); }

class Button : public ::testing::Test {
protected:
    void SetUp() override {
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("buttons").c_str(), 20, 20, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
    }
    HWND Make(const char *align = "C", const char *frame = "NORMAL", int id = 7) {
        return kt_ButtonCreate(parent, 10, 10, 120, 40, "Beräkna", align, frame, id);
    }
    HWND parent = nullptr;
};

struct FrameRow {
    const char *frame;
    DWORD style, exStyle;
};

class ButtonFrames : public Button, public ::testing::WithParamInterface<FrameRow> {};

const DWORD kChild = WS_CHILD | WS_VISIBLE;

TEST_P(ButtonFrames, CreationIsFrameAlignmentAndPushlikeAndModifyDropsPushlike) {
    const FrameRow &row = GetParam();
    HWND b = Make("RB", row.frame);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(StyleOf(b), row.style | BS_RIGHT | BS_BOTTOM | BS_PUSHLIKE);
    EXPECT_EQ(ExStyleOf(b) & WS_EX_CLIENTEDGE, row.exStyle);
    EXPECT_EQ((HGDIOBJ)SendMessageA(b, WM_GETFONT, 0, 0), GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(GetWindowLongPtrA(b, GWLP_ID), 7);
    HWND again = kt_ButtonModify(parent, 10, 60, 120, 40, "Igen", "LT", row.frame, 7);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(StyleOf(again), row.style | BS_LEFT | BS_TOP);
    EXPECT_EQ(ExStyleOf(again) & WS_EX_CLIENTEDGE, row.exStyle);
    EXPECT_TRUE(IsWindowVisible(again));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonFrames,
    ::testing::Values(FrameRow{"NORMAL", kChild, 0}, FrameRow{"SHADOW", kChild | BS_DEFPUSHBUTTON, 0},
                      FrameRow{"SUNKEN", kChild, WS_EX_CLIENTEDGE},
                      FrameRow{"SUNKEN_SHADOW", kChild | BS_DEFPUSHBUTTON, WS_EX_CLIENTEDGE},
                      FrameRow{"BAR", kChild | WS_DLGFRAME, 0},
                      FrameRow{"BAR_SHADOW", kChild | WS_DLGFRAME | BS_DEFPUSHBUTTON, 0},
                      FrameRow{"EDGE", kChild | WS_DLGFRAME, WS_EX_CLIENTEDGE},
                      FrameRow{"EDGE_SHADOW", kChild | WS_DLGFRAME | BS_DEFPUSHBUTTON, WS_EX_CLIENTEDGE}),
    [](const ::testing::TestParamInfo<FrameRow> &info) { return std::string(info.param.frame); });

TEST_F(Button, AlignmentKeywordsAndTheirDefault) {
    struct Row {
        const char *align;
        DWORD bits;
    } rows[] = {{"L", BS_LEFT}, {"R", BS_RIGHT}, {"T", BS_TOP}, {"B", BS_BOTTOM}, {"C", BS_CENTER},
                {"LB", BS_LEFT | BS_BOTTOM}, {"LT", BS_LEFT | BS_TOP}, {"RB", BS_RIGHT | BS_BOTTOM},
                {"RT", BS_RIGHT | BS_TOP}, {"c", BS_CENTER}, {"", BS_CENTER}, {nullptr, BS_CENTER}};
    int id = 100;
    for (const Row &row : rows) {
        HWND b = Make(row.align, "NORMAL", id++);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(StyleOf(b) & (BS_CENTER | BS_VCENTER), row.bits) << (row.align ? row.align : "null");
    }
}

// Without WS_CHILD a window with a non-zero identifier cannot be made.
TEST_F(Button, UnknownFrameGivesNoButton) {
    EXPECT_EQ(Make("C", "normal", 5), nullptr);
    EXPECT_EQ(kt_ButtonModify(parent, 0, 0, 10, 10, "x", "C", "normal", 5), nullptr);
}

// Edit fields use identifier 1 as well: re-creating button 1 must not take
// the user's field (and its text) and leave the old button standing.
TEST_F(Button, ModifyDestroysOnlyTheButtonOfThatIdentifier) {
    HWND field = kt_EditCreate(parent, 10, 200, 120, 22, "L", 20);
    ASSERT_EQ(GetWindowLongPtrA(field, GWLP_ID), 1);
    kt_EditSetText(field, "1200");
    HWND old = Make("C", "NORMAL", 1);
    HWND again = kt_ButtonModify(parent, 10, 60, 120, 40, "Ny", "C", "NORMAL", 1);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(IsWindow(field));
    EXPECT_EQ(TextOf(field), "1200");
    EXPECT_FALSE(IsWindow(old));
    // No child of the identifier: the new button is still made.
    HWND fresh = kt_ButtonModify(parent, 10, 110, 120, 40, "Tredje", "C", "NORMAL", 42);
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(IsWindow(again));
}

// The re-created button loads its images from the parent's module, as a
// created one does.
TEST_F(Button, RecreatedButtonStillLoadsItsImages) {
    HWND b = kt_ButtonModify(parent, 10, 10, 120, 40, "x", "C", "NORMAL", 9);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ((HINSTANCE)GetWindowLongPtrA(b, GWLP_HINSTANCE), GetModuleHandleA(NULL));
    kt_ButtonSetBitmap(b, "C", "NORMAL_BITMAP");
    EXPECT_NE(SendMessageA(b, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    kt_ButtonSetIcon(b, "C", "PLATE_ICON");
    EXPECT_NE(SendMessageA(b, BM_GETIMAGE, IMAGE_ICON, 0), 0);
}

// Set, not added: an icon button realigned keeps BS_ICON, an alignment does
// not carry into BS_PUSHLIKE, and the button shows the image.
TEST_F(Button, ImageBitsAreSetNotAdded) {
    HWND b = Make("C");
    EXPECT_EQ(kt_ButtonSetIcon(b, "R", "PLATE_ICON"), 0);
    EXPECT_EQ(StyleOf(b) & (BS_TYPEMASK | BS_ICON | BS_BITMAP), (DWORD)BS_ICON);
    EXPECT_EQ(StyleOf(b) & (BS_CENTER | BS_VCENTER), (DWORD)BS_CENTER);
    EXPECT_TRUE(StyleOf(b) & BS_PUSHLIKE);
    // "L" after "R" on a created button gives BS_CENTER.
    kt_ButtonSetIcon(b, "L", "PLATE_ICON");
    kt_ButtonSetSystemIcon(b, "B", "QUESTION");
    EXPECT_EQ(StyleOf(b) & (BS_ICON | BS_BITMAP), (DWORD)BS_ICON);
    EXPECT_EQ(StyleOf(b) & (BS_CENTER | BS_VCENTER), (DWORD)(BS_CENTER | BS_BOTTOM));
    EXPECT_EQ(StyleOf(b) & ~(BS_CENTER | BS_VCENTER | BS_ICON), kChild | BS_PUSHLIKE);
    EXPECT_EQ((HICON)SendMessageA(b, BM_GETIMAGE, IMAGE_ICON, 0), LoadIconA(NULL, IDI_QUESTION));
    kt_ButtonSetBitmap(b, "bogus", "NORMAL_BITMAP");
    EXPECT_EQ(StyleOf(b) & (BS_ICON | BS_BITMAP), (DWORD)BS_BITMAP);
    EXPECT_NE(SendMessageA(b, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
}

// On a base image style plus an alignment, the new alignment replaces the old.
TEST_F(Button, AlignmentOnABaseImageStyleIsReplaced) {
    for (DWORD base : {0x50000040u, 0x50000041u, 0x50400041u, 0x50400042u}) {
        HWND b = CreateWindowExA(0, "button", "", base | BS_RIGHT | BS_TOP, 0, 0, 50, 50, parent, (HMENU)3,
                                 GetModuleHandleA(NULL), NULL);
        ASSERT_NE(b, nullptr);
        kt_ButtonSetIcon(b, "L", "PLATE_ICON");
        EXPECT_EQ(StyleOf(b), base | BS_LEFT) << std::hex << base;
        kt_ButtonSetSystemIcon(b, "nothing", "HAND");
        EXPECT_EQ(StyleOf(b), base) << std::hex << base;
        DestroyWindow(b);
    }
}

TEST_F(Button, ImagesLeaveAVisibleDisabledButtonAlone) {
    HWND b = CreateWindowExA(0, "button", "", kChild | WS_DISABLED | BS_ICON, 0, 0, 50, 50, parent, (HMENU)3,
                             GetModuleHandleA(NULL), NULL);
    DWORD style = StyleOf(b);
    EXPECT_EQ(kt_ButtonSetIcon(b, "L", "PLATE_ICON"), 0);
    EXPECT_EQ(kt_ButtonSetBitmap(b, "L", "NORMAL_BITMAP"), 0);
    EXPECT_EQ(StyleOf(b), style);
    EXPECT_EQ(SendMessageA(b, BM_GETIMAGE, IMAGE_ICON, 0), 0);
    ShowWindow(b, SW_HIDE);
    kt_ButtonSetIcon(b, "L", "PLATE_ICON");
    EXPECT_EQ(StyleOf(b) & (BS_CENTER | BS_VCENTER), (DWORD)BS_LEFT);
}

// Each bitmap the toolkit loaded is freed when the next one replaces it; a
// bitmap of the caller's is left alone.
TEST_F(Button, RepeatedBitmapsLeaveNoGdiObjectBehind) {
    HWND b = Make("C");
    kt_ButtonSetBitmap(b, "C", "NORMAL_BITMAP");
    int before = CountGdiObjects();
    for (int i = 0; i < 200; ++i) kt_ButtonSetBitmap(b, "C", "NORMAL_BITMAP");
    EXPECT_EQ(CountGdiObjects(), before);
    HBITMAP mine = CreateBitmap(4, 4, 1, 32, NULL);
    SendMessageA(b, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)mine);
    kt_ButtonSetBitmap(b, "C", "NORMAL_BITMAP");
    EXPECT_EQ(GetObjectType(mine), (DWORD)OBJ_BITMAP);
    DeleteObject(mine);
}

// The bitmap the toolkit loaded goes with its button, however the button
// goes: destroyed, replaced by Modify or with its parent. One the caller took
// back with BM_SETIMAGE, and the caller's own, stay the caller's.
TEST_F(Button, LoadedBitmapIsFreedWithItsButton) {
    auto cycle = [&] {
        HWND b = Make("C", "NORMAL", 21);
        kt_ButtonSetBitmap(b, "C", "NORMAL_BITMAP");
        kt_ButtonSetBitmap(b, "L", "NORMAL_BITMAP");
        kt_ButtonDestroy(b);
        kt_ButtonSetBitmap(Make("C", "NORMAL", 22), "C", "NORMAL_BITMAP");
        HWND again = kt_ButtonModify(parent, 10, 10, 120, 40, "x", "C", "NORMAL", 22);
        kt_ButtonSetBitmap(again, "C", "NORMAL_BITMAP");
        kt_ButtonDestroy(again);
        HWND holder = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, parent, NULL,
                                      GetModuleHandleA(NULL), NULL);
        kt_ButtonSetBitmap(kt_ButtonCreate(holder, 0, 0, 50, 30, "", "C", "NORMAL", 23), "C", "NORMAL_BITMAP");
        DestroyWindow(holder);
    };
    cycle();  // what the first use leaves for good (cached device contexts)
    int before = CountGdiObjects();
    for (int i = 0; i < 20; ++i) cycle();
    EXPECT_EQ(CountGdiObjects(), before);

    HWND b = Make("C", "NORMAL", 24);
    kt_ButtonSetBitmap(b, "C", "NORMAL_BITMAP");
    HBITMAP mine = CreateBitmap(4, 4, 1, 32, NULL);
    HBITMAP taken = (HBITMAP)SendMessageA(b, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)mine);
    ASSERT_NE(taken, nullptr);
    kt_ButtonDestroy(b);
    EXPECT_EQ(GetObjectType(mine), (DWORD)OBJ_BITMAP);
    EXPECT_EQ(GetObjectType(taken), (DWORD)OBJ_BITMAP);
    DeleteObject(mine);
    DeleteObject(taken);
}

TEST_F(Button, TextIsCutTo254Characters) {
    HWND b = Make();
    std::string longText(300, 'x');
    EXPECT_EQ(kt_ButtonSetText(b, longText.c_str()), 0);
    char buffer[400];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(kt_ButtonGetText(b, buffer), 254);
    EXPECT_EQ(strlen(buffer), 254u);
    EXPECT_EQ(buffer[255], '#');
    EXPECT_EQ(kt_ButtonSetText(NULL, "x"), 1);
}

TEST_F(Button, VerbsAndGroupBox) {
    HWND b = Make();
    EXPECT_EQ(kt_ButtonHide(b), 0);
    EXPECT_EQ(kt_ButtonShow(b), 0);
    EXPECT_EQ(kt_ButtonShow(b), 1);
    EXPECT_EQ(kt_ButtonPress(b), 0);
    EXPECT_TRUE(kt_ButtonGetState(b) & BST_PUSHED);
    kt_ButtonRelease(b);
    EXPECT_FALSE(kt_ButtonGetState(b) & BST_PUSHED);
    EXPECT_EQ(kt_ButtonRedraw(b, "ERASED"), 0);
    EXPECT_EQ(kt_ButtonRedraw(b, "bogus"), 1);
    EXPECT_EQ(kt_ButtonDisable(b), 0);
    EXPECT_EQ(kt_ButtonEnable(b), 0);
    kt_ButtonSetFocus(b);
    EXPECT_EQ(kt_ButtonClearFocus(), b);
    EXPECT_EQ(GetFocus(), nullptr);
    kt_ButtonMove(b, 30, 40);
    kt_ButtonGetPos(b);
    EXPECT_EQ(kt_LastX, 30);
    EXPECT_EQ(kt_LastY, 40);
    HWND box = kt_GroupBoxCreate(parent, 5, 100, 200, 80, "Mått");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(StyleOf(box) & ~WS_CLIPSIBLINGS, kChild | BS_GROUPBOX);
    EXPECT_EQ(GetWindowLongPtrA(box, GWLP_ID), 0);
    EXPECT_EQ(kt_GroupBoxHide(box), 0);
    EXPECT_EQ(kt_GroupBoxShow(box), 0);
    kt_GroupBoxResize(box, 150, 60);
    RECT r;
    GetWindowRect(box, &r);
    EXPECT_EQ(r.right - r.left, 150);
    EXPECT_EQ(kt_GroupBoxDestroy(box), 0);
    EXPECT_EQ(kt_ButtonDestroy(b), 0);
}

// The printing dialog's abort button: a click reaches the parent as WM_COMMAND.
int gClicked = 0;
LRESULT CALLBACK CountClicks(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COMMAND && LOWORD(wp) == 1 && HIWORD(wp) == BN_CLICKED) ++gClicked;
    return DefWindowProcA(w, m, wp, lp);
}

TEST_F(Button, ClickReachesTheParentAsCommand) {
    gClicked = 0;
    g_testWindowProc = CountClicks;
    HWND b = kt_ButtonCreate(parent, 22, 22, 100, 30, "STOP PRINTING?", "C", "NORMAL", 1);
    SendMessageA(b, BM_CLICK, 0, 0);
    EXPECT_TRUE(PumpUntil([] { return gClicked == 1; }));
}

}  // namespace
