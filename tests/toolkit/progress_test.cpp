// Progress bars: frame keywords, the 16-bit range, steps to full and the
// wrap after, re-creation, and background brushes that do not pile up.
#include <gtest/gtest.h>

#include "gdi_count.h"
#include "harness.h"

namespace {

class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own parent window; the unique title keeps one test's window from
        // being confused with another's.
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("progress").c_str(), 10, 10, 400, 200, "CLO");
        ASSERT_NE(parent, nullptr);
    }
    HWND parent = nullptr;
};

// PBM_GETPOS returns the bar's current position as the LRESULT.
int Position(HWND bar) { return (int)SendMessageA(bar, PBM_GETPOS, 0, 0); }

TEST_F(Progress, FrameKeywordsGiveTheirStyles) {
    struct Row {
        const char *frame;
        DWORD style;
    } rows[] = {{"NORMAL", 0}, {"SUNKEN", WS_DLGFRAME}, {"RAISED", 0}, {nullptr, 0}};
    for (const Row &row : rows) {
        HWND bar = kt_ProgressCreate(parent, 10, 10, 200, 20, row.frame, 10, 1);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(ClassOf(bar), "msctls_progress32");
        DWORD mask = WS_CHILD | WS_VISIBLE | WS_DLGFRAME | WS_BORDER;
        EXPECT_EQ((DWORD)GetWindowLongPtrA(bar, GWL_STYLE) & mask, WS_CHILD | WS_VISIBLE | row.style)
            << (row.frame ? row.frame : "null");
        // Bars are created with control ID 0.
        EXPECT_EQ(GetWindowLongPtrA(bar, GWLP_ID), 0);
        kt_ProgressDestroy(bar);
    }
}

TEST_F(Progress, StepsToFullThenWrapsAndOnlyTheLow16BitsOfTheMaximumCount) {
    HWND bar = kt_ProgressCreate(parent, 10, 10, 200, 20, "NORMAL", 10, 1);
    // With maximum 10 and step 1, ten steps reach exactly the maximum, and each step reports 0.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(kt_ProgressStep(bar), 0);
    EXPECT_EQ(Position(bar), 10);
    // The eleventh step would reach 11, one past the maximum of 10.
    kt_ProgressStep(bar);
    EXPECT_EQ(Position(bar), 1);  // the control wraps by modulo
    struct Row {
        int maximum, range;
    } rows[] = {{65536 + 10, 10}, {40000, 40000}, {65535, 65535}};
    for (const Row &row : rows) {
        HWND b = kt_ProgressCreate(parent, 10, 40, 200, 20, "NORMAL", row.maximum, 3);
        // PBM_GETRANGE with FALSE returns the upper limit.
        EXPECT_EQ((int)SendMessageA(b, PBM_GETRANGE, FALSE, 0), row.range) << row.maximum;
        kt_ProgressStep(b);
        EXPECT_EQ(Position(b), 3);
        kt_ProgressDestroy(b);
    }
}

TEST_F(Progress, ModifyReplacesTheBarUnderTheSameParentFromZero) {
    // The old bar is stepped to 2 so that the successor's 0 shows the position is not carried
    // over.
    HWND bar = kt_ProgressCreate(parent, 10, 10, 200, 20, "NORMAL", 10, 2);
    kt_ProgressStep(bar);
    HWND successor = kt_ProgressModify(bar, 20, 30, 150, 25, "SUNKEN", 50, 5);
    EXPECT_FALSE(IsWindow(bar));
    ASSERT_TRUE(IsWindow(successor));
    EXPECT_EQ(GetParent(successor), parent);
    EXPECT_EQ(Position(successor), 0);
    EXPECT_TRUE(GetWindowLongPtrA(successor, GWL_STYLE) & WS_DLGFRAME);
    kt_ProgressStep(successor);
    EXPECT_EQ(Position(successor), 5);
    EXPECT_EQ((int)SendMessageA(successor, PBM_GETRANGE, FALSE, 0), 50);
    // kt_ProgressGetPos reports through kt_LastX and kt_LastY, which match the x and y given to
    // Modify.
    kt_ProgressGetPos(successor);
    EXPECT_EQ(kt_LastX, 20);
    EXPECT_EQ(kt_LastY, 30);
}

TEST_F(Progress, BackColorIsTheClasssAndReplacedBrushesAreDeleted) {
    HWND a = kt_ProgressCreate(parent, 10, 10, 200, 20, "NORMAL", 10, 1);
    HWND b = kt_ProgressCreate(parent, 10, 40, 200, 20, "NORMAL", 10, 1);
    EXPECT_EQ(kt_ProgressSetBackColor(a, RGB(200, 0, 0)), 0);
    // The count is taken after the first call, so the first brush is already included and any
    // later growth means a replaced brush was kept.
    int afterFirst = CountGdiObjects();
    for (int i = 0; i < 5; ++i) kt_ProgressSetBackColor(a, RGB(0, 0, 40 * i));
    EXPECT_EQ(CountGdiObjects(), afterFirst);
    HBRUSH brush = (HBRUSH)GetClassLongPtrA(b, GCLP_HBRBACKGROUND);
    // The background brush belongs to the window class, so setting it on bar a is seen from bar b.
    EXPECT_EQ(brush, (HBRUSH)GetClassLongPtrA(a, GCLP_HBRBACKGROUND));
    LOGBRUSH described;
    ASSERT_EQ(GetObjectA(brush, sizeof described, &described), (int)sizeof described);
    // The last loop pass has i = 4, so the blue part is 40 * 4 = 160.
    EXPECT_EQ(described.lbColor, RGB(0, 0, 160));
}

TEST_F(Progress, Verbs) {
    HWND bar = kt_ProgressCreate(parent, 10, 10, 60, 20, "NORMAL", 10, 1);
    EXPECT_EQ(kt_ProgressMove(bar, 5, 6), 0);
    EXPECT_EQ(kt_ProgressResize(bar, 80, 30), 0);
    // kt_ProgressGetSize reports the width in kt_LastX.
    kt_ProgressGetSize(bar);
    EXPECT_EQ(kt_LastX, 80);
    EXPECT_EQ(kt_ProgressCenter(bar), 0);
    EXPECT_EQ(kt_ProgressFitParent(bar, 0, 0, -10, -10), 0);
    EXPECT_EQ(kt_ProgressHide(bar), 0);
    EXPECT_EQ(kt_ProgressShow(bar), 0);
    EXPECT_EQ(kt_ProgressDestroy(bar), 0);
}

}  // namespace
