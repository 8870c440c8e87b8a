// Trackbars: orientation and frame keywords, settings read back, maxima
// above 32,767, and the scroll decoder for every request, including after
// a real key, when the control's end-of-tracking request comes last.
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"

namespace {

// The slider whose scroll messages ScrollingParent records. It is null except in the test that
// sets it, so scroll messages from other tests' sliders go straight to DefWindowProcA. TearDown
// sets it back to null.
HWND g_slider;
std::vector<int> g_told;        // what kt_TrackbarScrollPos said, per scroll message
std::vector<UINT> g_requests;   // their request codes

// Parent procedure, installed through g_testWindowProc before the parent exists. For each
// WM_HSCROLL or WM_VSCROLL from g_slider it pushes the decoded position and the low-word request
// code in step, so g_told[i] and g_requests[i] describe the same message.
LRESULT CALLBACK ScrollingParent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if ((m == WM_HSCROLL || m == WM_VSCROLL) && (HWND)lp == g_slider) {
        g_told.push_back(kt_TrackbarScrollPos(w, wp, (HWND)lp));
        g_requests.push_back(LOWORD(wp));
        return 0;
    }
    return DefWindowProcA(w, m, wp, lp);
}

class Trackbar : public ::testing::Test {
protected:
    void SetUp() override {
        g_told.clear();
        g_requests.clear();
        g_testWindowProc = ScrollingParent;
        // Made after g_testWindowProc is set, so this parent runs ScrollingParent. "CLO" is one of
        // the frame keywords checked in window_test.
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("sliders").c_str(), 10, 10, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
    }
    void TearDown() override { g_slider = nullptr; }
    HWND parent = nullptr;
};

// Keywords are matched exactly. "EDGE" gives both WS_DLGFRAME and a client edge, while "edge"
// gives neither. "BAR" gives the frame without the edge. A null orientation and null frame give a
// plain horizontal bar.
TEST_F(Trackbar, OrientationAndFrameKeywords) {
    struct Row {
        const char *orientation, *frame;
        DWORD style;
        bool clientEdge;
    } rows[] = {
        {"V", "EDGE", TBS_VERT | WS_DLGFRAME, true}, {"H", "SUNKEN", TBS_HORZ, true},
        {"H", "BAR", WS_DLGFRAME, false},            {"h", "NORMAL", TBS_HORZ, false},
        {"V", "edge", TBS_VERT, false},              {nullptr, nullptr, TBS_HORZ, false},
    };
    for (const Row &row : rows) {
        HWND s = kt_TrackbarCreate(parent, row.orientation, 10, 10, 200, 40, row.frame, 100, 10, 50);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(ClassOf(s), "msctls_trackbar32");
        // The mask limits the comparison to the bits the keywords decide, plus the fixed child,
        // visible and auto-tick bits. Any other style bits the control holds do not affect the
        // result.
        DWORD mask = WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS | TBS_VERT | WS_DLGFRAME;
        EXPECT_EQ((DWORD)GetWindowLongPtrA(s, GWL_STYLE) & mask, WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS | row.style)
            << (row.frame ? row.frame : "null");
        // Wine adds WS_EX_WINDOWEDGE to WS_DLGFRAME children: compare the client edge alone.
        EXPECT_EQ((GetWindowLongPtrA(s, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, row.clientEdge);
        kt_TrackbarDestroy(s);
    }
}

// The maximum keeps only its low 16 bits, read unsigned. 40000 and 65535 stay as given, but 65536
// + 100 = 65636 becomes 100. The range minimum stays 0 in every case.
TEST_F(Trackbar, SettingsReadBackByKeywordAndTheMaximumIsUnsigned16Bits) {
    HWND s = kt_TrackbarCreate(parent, "V", 10, 10, 40, 200, "EDGE", 100, 10, 50);
    EXPECT_EQ(kt_TrackbarGetInfo(s, "SLIDERPOSNR"), 100);
    EXPECT_EQ(kt_TrackbarGetInfo(s, "CLICKSTEPS"), 10);
    EXPECT_EQ(kt_TrackbarGetInfo(s, "SLIDERPOS"), 50);
    EXPECT_GE(kt_TrackbarGetInfo(s, "TICS"), 2);  // at least both ends
    EXPECT_GT(kt_TrackbarGetInfo(s, "BUTTLENGTH"), 0);
    // A lower-case keyword and a null keyword are both accepted and read back as 0.
    EXPECT_EQ(kt_TrackbarGetInfo(s, "slidepos"), 0);
    EXPECT_EQ(kt_TrackbarGetInfo(s, nullptr), 0);
    EXPECT_EQ(kt_TrackbarSetPos(s, 77), 0);
    EXPECT_EQ(kt_TrackbarGetInfo(s, "SLIDERPOS"), 77);
    // 500 lies past the maximum of 100, so the position is clamped to 100.
    kt_TrackbarSetPos(s, 500);
    EXPECT_EQ(kt_TrackbarGetInfo(s, "SLIDERPOS"), 100);  // brought into the range
    struct Row {
        int maximum, range;
    } rows[] = {{40000, 40000}, {65535, 65535}, {65536 + 100, 100}};
    for (const Row &row : rows) {
        HWND t = kt_TrackbarCreate(parent, "H", 10, 220, 300, 40, "NORMAL", row.maximum, 1000, 30000);
        EXPECT_EQ(kt_TrackbarGetInfo(t, "SLIDERPOSNR"), row.range) << row.maximum;
        EXPECT_EQ(SendMessageA(t, TBM_GETRANGEMIN, 0, 0), 0);
        kt_TrackbarDestroy(t);
    }
}

// Only TB_THUMBPOSITION and TB_THUMBTRACK return the high word of 37. Every other request,
// including the unknown code 9, returns the control's own position of 35000, which is above
// 32,767.
TEST_F(Trackbar, ScrollDecoderAnswersForEveryRequest) {
    HWND s = kt_TrackbarCreate(parent, "H", 10, 10, 300, 40, "NORMAL", 40000, 10, 35000);
    struct Row {
        UINT request;
        int expected;
    } rows[] = {
        {TB_LINEUP, 35000},    {TB_LINEDOWN, 35000}, {TB_PAGEUP, 35000},      {TB_PAGEDOWN, 35000},
        {TB_THUMBPOSITION, 37}, {TB_THUMBTRACK, 37}, {TB_TOP, 35000},         {TB_BOTTOM, 35000},
        {TB_ENDTRACK, 35000},  {9, 35000},
    };
    for (const Row &row : rows)
        EXPECT_EQ(kt_TrackbarScrollPos(parent, MAKEWPARAM(row.request, 37), s), row.expected) << row.request;
    // The thumb's 16 bits are unsigned.
    EXPECT_EQ(kt_TrackbarScrollPos(parent, MAKEWPARAM(TB_THUMBTRACK, 39000), s), 39000);
}

// Page Down moves the position from 50 to 60. The control sends TB_PAGEDOWN first and TB_ENDTRACK
// last. The decoder must answer 60 for every one of these messages, including the last, whose
// request carries no thumb position.
TEST_F(Trackbar, AfterARealPageDownTheParentIsLastToldTheRealPosition) {
    HWND s = g_slider = kt_TrackbarCreate(parent, "H", 10, 10, 300, 40, "NORMAL", 100, 10, 50);
    kt_TrackbarSetFocus(s);
    PressKey(s, VK_NEXT);
    // Runs messages until at least one scroll message has been recorded. If that never happens,
    // ASSERT stops the test.
    ASSERT_TRUE(PumpUntil([] { return !g_told.empty(); }));
    EXPECT_EQ(kt_TrackbarGetInfo(s, "SLIDERPOS"), 60);
    EXPECT_EQ(g_requests.front(), (UINT)TB_PAGEDOWN);
    EXPECT_EQ(g_requests.back(), (UINT)TB_ENDTRACK);
    EXPECT_EQ(g_told.back(), 60);
    for (int told : g_told) EXPECT_EQ(told, 60);
}

// Modify destroys the old control and returns a new one under the same parent, with the new
// orientation, frame, maximum, steps and position. Callers must use the returned handle from then
// on.
TEST_F(Trackbar, ModifyReplacesItUnderTheSameParent) {
    HWND s = kt_TrackbarCreate(parent, "H", 10, 10, 300, 40, "NORMAL", 100, 10, 50);
    HWND successor = kt_TrackbarModify(s, "V", 20, 30, 40, 200, "SUNKEN", 200, 20, 120);
    EXPECT_FALSE(IsWindow(s));
    ASSERT_TRUE(IsWindow(successor));
    EXPECT_EQ(GetParent(successor), parent);
    EXPECT_TRUE(GetWindowLongPtrA(successor, GWL_STYLE) & TBS_VERT);
    EXPECT_TRUE(GetWindowLongPtrA(successor, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(kt_TrackbarGetInfo(successor, "SLIDERPOSNR"), 200);
    EXPECT_EQ(kt_TrackbarGetInfo(successor, "CLICKSTEPS"), 20);
    EXPECT_EQ(kt_TrackbarGetInfo(successor, "SLIDERPOS"), 120);
}

// The upper-case redraw keywords return 0 and the lower-case one returns 1. Move followed by
// GetPos reports the position through kt_LastX and kt_LastY, not through a return value.
TEST_F(Trackbar, FocusAndVerbs) {
    HWND s = kt_TrackbarCreate(parent, "H", 10, 10, 300, 40, "NORMAL", 100, 10, 50);
    kt_TrackbarSetFocus(s);
    EXPECT_EQ(kt_TrackbarClearFocus(), s);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(kt_TrackbarRedraw(s, "ERASED"), 0);
    EXPECT_EQ(kt_TrackbarRedraw(s, "UNERASED"), 0);
    EXPECT_EQ(kt_TrackbarRedraw(s, "erased"), 1);
    EXPECT_EQ(kt_TrackbarDisable(s), 0);
    EXPECT_EQ(kt_TrackbarEnable(s), 0);
    EXPECT_EQ(kt_TrackbarMove(s, 7, 8), 0);
    kt_TrackbarGetPos(s);
    EXPECT_EQ(kt_LastX, 7);
    EXPECT_EQ(kt_LastY, 8);
    EXPECT_EQ(kt_TrackbarHide(s), 0);
    EXPECT_EQ(kt_TrackbarShow(s), 0);
    EXPECT_EQ(kt_TrackbarDestroy(s), 0);
}

}  // namespace
