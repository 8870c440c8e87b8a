// Check boxes and radio buttons: exact styles, the size taken from the
// caption as a window DC measures it, and the whole state word.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "harness.h"

namespace {

// The whole style word, so the tests below compare every bit, WS_VISIBLE included, and not just
// the button type.
DWORD StyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_STYLE); }

// Width and height from the window rectangle, borders included, which is what the toolkit's
// computed size has to match.
SIZE OuterSize(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// Measures with the window DC of the given window (not a client DC). If GetTextExtentPoint32A
// fails, the size stays 0 by 0.
SIZE Measured(HWND in, const char *text) {
    SIZE s = {0, 0};
    HDC dc = GetWindowDC(in);
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &s);
    ReleaseDC(in, dc);
    return s;
}

class Check : public ::testing::Test {
protected:
    void SetUp() override {
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("checks").c_str(), 20, 20, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
    }
    HWND parent = nullptr;
};

// SQUARE must give BS_AUTOCHECKBOX and ROUND BS_AUTORADIOBUTTON, with no WS_TABSTOP, WS_GROUP or
// other bit beside WS_CHILD and WS_VISIBLE.
TEST_F(Check, ShapesGiveExactStylesAndTheSizeOfTheCaption) {
    struct Row {
        const char *shape;
        DWORD style;
    } rows[] = {{"SQUARE", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX},
                {"ROUND", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON}};
    for (const Row &row : rows) {
        HWND c = kt_CheckCreate(parent, 15, 25, row.shape, "Hello world", 31);
        ASSERT_NE(c, nullptr) << row.shape;
        EXPECT_EQ(StyleOf(c), row.style);
        EXPECT_EQ(GetWindowLongPtrA(c, GWLP_ID), 31);
        // At creation the caption is measured in the parent's DC, since the control does not exist
        // yet when its size is chosen.
        SIZE text = Measured(parent, "Hello world");
        SIZE size = OuterSize(c);
        // The width is the caption plus 20 for the box itself, and the height is the caption's
        // height but never below 16. For example, a caption of 60 by 13 gives 80 by 16.
        EXPECT_EQ(size.cx, text.cx + 20);
        EXPECT_EQ(size.cy, text.cy < 16 ? 16 : text.cy);
        kt_CheckDestroy(c);
    }
    // Without WS_CHILD a non-zero identifier makes no window.
    EXPECT_EQ(kt_CheckCreate(parent, 0, 0, "square", "x", 31), nullptr);
}

// A null caption and an empty one both measure 0 wide, so the size is 0 + 20 by the floor of 16.
TEST_F(Check, EmptyCaptionGives20By16) {
    for (const char *caption : {"", (const char *)nullptr}) {
        HWND c = kt_CheckCreate(parent, 0, 0, "SQUARE", caption, 3);
        ASSERT_NE(c, nullptr);
        SIZE size = OuterSize(c);
        EXPECT_EQ(size.cx, 20);
        EXPECT_EQ(size.cy, 16);
        kt_CheckDestroy(c);
    }
}

TEST_F(Check, LongerCaptionWidensAndKeepsTheCorner) {
    HWND c = kt_CheckCreate(parent, 40, 50, "ROUND", "Ja", 4);
    SIZE before = OuterSize(c);
    EXPECT_EQ(kt_CheckSetText(c, "Ja, med tjocklek i millimeter"), 0);
    SIZE after = OuterSize(c);
    EXPECT_GT(after.cx, before.cx);
    // After a new text, the width is measured in the control's own DC.
    EXPECT_EQ(after.cx, Measured(c, "Ja, med tjocklek i millimeter").cx + 20);
    // Set to -1 first, so that a value left by an earlier call cannot make the position checks
    // pass.
    kt_LastX = kt_LastY = -1;
    // kt_ButtonGetPos works on check boxes as well and must report the unchanged top-left corner.
    kt_ButtonGetPos(c);
    EXPECT_EQ(kt_LastX, 40);
    EXPECT_EQ(kt_LastY, 50);
    EXPECT_EQ(TextOf(c), "Ja, med tjocklek i millimeter");
    // A null handle answers 1 instead of 0.
    EXPECT_EQ(kt_CheckSetText(NULL, "x"), 1);
}

// Two automatic radio buttons can both be checked: kt_CheckSet checks only the button it is given.
TEST_F(Check, StateIsTheWholeWordAndRadiosAreNotGrouped) {
    HWND a = kt_CheckCreate(parent, 0, 0, "ROUND", "A", 5);
    HWND b = kt_CheckCreate(parent, 0, 20, "ROUND", "B", 6);
    EXPECT_EQ(kt_CheckSet(a), 0);
    EXPECT_EQ(kt_CheckSet(b), 0);
    EXPECT_TRUE(kt_CheckGetState(a) & BST_CHECKED);
    EXPECT_TRUE(kt_CheckGetState(b) & BST_CHECKED);
    // BM_SETSTATE sets the pushed highlight. kt_CheckGetState must report it next to BST_CHECKED,
    // so it returns the whole BM_GETSTATE word.
    SendMessageA(a, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(kt_CheckGetState(a) & (BST_CHECKED | BST_PUSHED), (int)(BST_CHECKED | BST_PUSHED));
    EXPECT_EQ(kt_CheckClear(a), 0);
    EXPECT_FALSE(kt_CheckGetState(a) & BST_CHECKED);
    // A click checks an automatic box as a user's does.
    HWND box = kt_CheckCreate(parent, 0, 40, "SQUARE", "C", 7);
    SendMessageA(box, BM_CLICK, 0, 0);
    EXPECT_TRUE(kt_CheckGetState(box) & BST_CHECKED);
}

// 300 characters are cut to 254 plus the terminator, and buffer[255] keeps its '#', so nothing is
// written past 255 bytes.
TEST_F(Check, TextIsCutTo254AndVerbs) {
    HWND c = kt_CheckCreate(parent, 0, 0, "SQUARE", "x", 8);
    std::string longText(300, 'y');
    kt_CheckSetText(c, longText.c_str());
    char buffer[400];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(kt_CheckGetText(c, buffer), 254);
    EXPECT_EQ(buffer[255], '#');
    EXPECT_EQ(kt_CheckHide(c), 0);
    EXPECT_EQ(kt_CheckShow(c), 0);
    EXPECT_EQ(kt_CheckDisable(c), 0);
    EXPECT_EQ(kt_CheckEnable(c), 0);
    EXPECT_EQ(kt_CheckMove(c, 70, 80), 0);
    EXPECT_EQ(kt_CheckDestroy(c), 0);
}

}  // namespace
