// Owner-drawn buttons: mouse moves reported to the parent, the desktop's
// double-click time while the pointer is over a button (and the user's
// value back afterwards), clicks, and the bitmap painter.
#include <gtest/gtest.h>

#include "gdi_count.h"
#include "harness.h"

namespace {

DWORD StyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_STYLE); }

const UINT kUserValue = 480;
HWND gParent = nullptr;
int gClicks = 0;

LRESULT CALLBACK Parent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (w == gParent && m == WM_MOUSEMOVE) LogMessage("parent", w, m, wp, lp);
    if (w == gParent && m == WM_COMMAND && LOWORD(wp) == 12 && HIWORD(wp) == BN_CLICKED) ++gClicks;
    return DefWindowProcA(w, m, wp, lp);
}

// The double-click time is the desktop's: each test starts from a known
// user value and puts the one it found back.
class DrawButton : public ::testing::Test {
protected:
    void SetUp() override {
        original = GetDoubleClickTime();
        SetDoubleClickTime(kUserValue);
        gClicks = 0;
        g_testWindowProc = Parent;
        gParent = parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("draw").c_str(), 100, 100, 400, 200, "CLO");
        ASSERT_NE(parent, nullptr);
        Away();
    }
    void TearDown() override {
        if (IsWindow(parent)) DestroyWindow(parent);
        SetDoubleClickTime(original);
    }
    // Under Wine a late pointer event can undo SetCursorPos: set it until it holds.
    static void PlaceCursor(int x, int y) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            SetCursorPos(x, y);
            if (PumpUntil([&] {
                    POINT at;
                    return GetCursorPos(&at) && at.x == x && at.y == y;
                }, 500))
                return;
        }
    }
    // The pointer somewhere no button is.
    void Away() { PlaceCursor(5, 700); }
    void Over(HWND button) {
        RECT r;
        GetWindowRect(button, &r);
        PlaceCursor((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        // As the system hit-tests the window under a moving pointer.
        SendMessageA(button, WM_NCHITTEST, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }
    
    UINT original = 0;
    HWND parent = nullptr;
};

TEST_F(DrawButton, BorderOnlyForExactlyB) {
    struct Row {
        const char *frame;
        DWORD border;
    } rows[] = {{"B", WS_BORDER}, {"b", 0}, {"BORDER", 0}, {"", 0}, {nullptr, 0}};
    int id = 20;
    for (const Row &row : rows) {
        HWND b = kt_DrawButtonCreate(parent, 10, 10, 40, 20, row.frame, id++);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(StyleOf(b), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | row.border) << (row.frame ? row.frame : "null");
        EXPECT_EQ(GetWindowLongPtrA(b, GWLP_WNDPROC), (LONG_PTR)kt_DrawButtonProc);
    }
}

TEST_F(DrawButton, EachMouseMovePostsOneMoveWithTheButtonToTheParent) {
    HWND b = kt_DrawButtonCreate(parent, 10, 10, 40, 20, "", 12);
    LogMessagesOf(b, "button", {WM_MOUSEMOVE});
    for (int i = 0; i < 3; ++i) SendMessageA(b, WM_MOUSEMOVE, 0, MAKELPARAM(3 + i, 4));
    PumpMessages();
    std::vector<LoggedMessage> fromButton;
    for (const LoggedMessage &m : LogOf("parent"))
        if (m.lParam == (LPARAM)b) fromButton.push_back(m);
    // The system may add moves of its own as the pointer settles: one post per move received.
    size_t moves = LogOf("button").size();
    EXPECT_GE(moves, 3u);
    LoggedMessage expected{"parent", WM_MOUSEMOVE, 0, (LPARAM)b, Posted};
    EXPECT_EQ(fromButton, std::vector<LoggedMessage>(moves, expected));
}

TEST_F(DrawButton, ClickArrivesAsCommand) {
    HWND b = kt_DrawButtonCreate(parent, 10, 10, 40, 20, "", 12);
    SendMessageA(b, BM_CLICK, 0, 0);
    EXPECT_TRUE(PumpUntil([] { return gClicks == 1; }));
}

TEST_F(DrawButton, DoubleClickTimeIsFastOnlyWhileThePointerIsOverAButton) {
    HWND a = kt_DrawButtonCreate(parent, 10, 10, 60, 30, "", 12);
    EXPECT_EQ(kt_SavedDoubleClickTime, kUserValue);
    Over(a);
    EXPECT_EQ(GetDoubleClickTime(), 10u);
    // Made while 10 ms is in force: the family's own value is never saved.
    HWND b = kt_DrawButtonCreate(parent, 100, 10, 60, 30, "", 13);
    EXPECT_EQ(kt_SavedDoubleClickTime, kUserValue);
    // Still over a button: the timer's messages keep it fast.
    PumpMessages(450);
    EXPECT_EQ(GetDoubleClickTime(), 10u);
    Over(b);
    Away();
    EXPECT_TRUE(PumpUntil([] { return GetDoubleClickTime() == kUserValue; }, 1000));
    // Destroying the button under the pointer puts the user's value back.
    Over(a);
    EXPECT_EQ(GetDoubleClickTime(), 10u);
    DestroyWindow(a);
    EXPECT_EQ(GetDoubleClickTime(), kUserValue);
}

// A value the user sets while the family's 10 ms is in force stays.
TEST_F(DrawButton, AChangeTheUserMakesMeanwhileIsKept) {
    HWND a = kt_DrawButtonCreate(parent, 10, 10, 60, 30, "", 12);
    Over(a);
    SetDoubleClickTime(700);
    Away();
    PumpMessages(450);
    EXPECT_EQ(GetDoubleClickTime(), 700u);
    DestroyWindow(a);
    EXPECT_EQ(GetDoubleClickTime(), 700u);
}

// A failed creation starts no timer (an orphan thread timer otherwise).
TEST_F(DrawButton, FailedCreationStartsNoTimer) {
    EXPECT_EQ(kt_DrawButtonCreate(NULL, 0, 0, 10, 10, "", 5), nullptr);
    bool threadTimer = false;
    PumpUntil([&] {
        MSG msg;
        if (PeekMessageA(&msg, NULL, WM_TIMER, WM_TIMER, PM_REMOVE) && msg.hwnd == NULL) threadTimer = true;
        return threadTimer;
    }, 500);
    EXPECT_FALSE(threadTimer);
}

TEST_F(DrawButton, DisableAndEnableReportFixedCodes) {
    HWND b = kt_DrawButtonCreate(parent, 10, 10, 40, 20, "", 12);
    EXPECT_EQ(kt_DrawButtonDisable(b), 1);
    EXPECT_EQ(kt_DrawButtonDisable(b), 1);
    EXPECT_FALSE(IsWindowEnabled(b));
    EXPECT_EQ(kt_DrawButtonEnable(b), 0);
    EXPECT_EQ(kt_DrawButtonEnable(b), 0);
    EXPECT_TRUE(IsWindowEnabled(b));
    EXPECT_EQ(kt_DrawButtonHide(b), 0);
    EXPECT_EQ(kt_DrawButtonShow(b), 0);
    kt_DrawButtonPress(b);
    EXPECT_TRUE(kt_DrawButtonGetState(b) & BST_PUSHED);
    kt_DrawButtonRelease(b);
    EXPECT_EQ(kt_DrawButtonRedraw(b, "UNERASED"), 0);
    EXPECT_EQ(kt_DrawButtonRedraw(b, "x"), 1);
}

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);
const COLORREF kWhite = RGB(255, 255, 255);

TEST_F(DrawButton, PaintDrawsTheBitmapOfTheStateCutToTheItemRectangle) {
    HWND b = kt_DrawButtonCreate(parent, 10, 10, 40, 20, "", 12);
    Canvas canvas = MakeCanvas(100, 100, kWhite);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = 12;
    item.hwndItem = b;
    item.hDC = canvas.dc;
    SetRect(&item.rcItem, 5, 5, 25, 15);
    EXPECT_EQ(kt_DrawButtonPaint(b, 12, &item, "NORMAL_BITMAP", "PRESSED_BITMAP"), 0);
    EXPECT_EQ(GetPixel(canvas.dc, 5, 5), kRed);
    EXPECT_EQ(GetPixel(canvas.dc, 24, 14), kRed);
    EXPECT_EQ(GetPixel(canvas.dc, 25, 14), kWhite);
    EXPECT_EQ(GetPixel(canvas.dc, 24, 15), kWhite);
    EXPECT_EQ(GetPixel(canvas.dc, 4, 5), kWhite);
    item.itemState = ODS_SELECTED;
    kt_DrawButtonPaint(b, 12, &item, "NORMAL_BITMAP", "PRESSED_BITMAP");
    EXPECT_EQ(GetPixel(canvas.dc, 10, 10), kBlue);
    // Another control's message: nothing drawn.
    SetRect(&item.rcItem, 50, 50, 70, 60);
    EXPECT_EQ(kt_DrawButtonPaint(b, 13, &item, "NORMAL_BITMAP", "PRESSED_BITMAP"), 0);
    EXPECT_EQ(GetPixel(canvas.dc, 55, 55), kWhite);
    // Larger than the rectangle: only its top-left part shows.
    item.itemState = 0;
    SetRect(&item.rcItem, 50, 50, 90, 80);
    kt_DrawButtonPaint(b, 12, &item, "LARGE_BITMAP", "PRESSED_BITMAP");
    EXPECT_EQ(GetPixel(canvas.dc, 50, 50), kGreen);
    EXPECT_EQ(GetPixel(canvas.dc, 89, 79), kGreen);
    EXPECT_EQ(GetPixel(canvas.dc, 90, 80), kWhite);
    FreeCanvas(canvas);
}

// The bitmaps load once: painting again and again makes no new GDI object.
TEST_F(DrawButton, RepeatedPaintsAddNoGdiObjects) {
    HWND b = kt_DrawButtonCreate(parent, 10, 10, 40, 20, "", 12);
    Canvas canvas = MakeCanvas(60, 40, kWhite);
    DRAWITEMSTRUCT item = {};
    item.hDC = canvas.dc;
    SetRect(&item.rcItem, 0, 0, 40, 20);
    for (UINT state : {0u, (UINT)ODS_SELECTED}) {
        item.itemState = state;
        kt_DrawButtonPaint(b, 12, &item, "NORMAL_BITMAP", "PRESSED_BITMAP");
    }
    int before = CountGdiObjects();
    for (int i = 0; i < 100; ++i) {
        item.itemState = (i % 2) ? ODS_SELECTED : 0;
        kt_DrawButtonPaint(b, 12, &item, "NORMAL_BITMAP", "PRESSED_BITMAP");
    }
    EXPECT_EQ(CountGdiObjects(), before);
    EXPECT_EQ(kt_DrawButtonPaint(b, 12, &item, "NO_SUCH_BITMAP", "NO_SUCH_BITMAP"), 0);
    FreeCanvas(canvas);
}

TEST_F(DrawButton, ShowBitmapCopiesOntoTheClientArea) {
    HWND b = kt_DrawButtonCreate(parent, 10, 10, 40, 20, "", 12);
    PumpMessages();
    EXPECT_EQ(kt_DrawButtonShowBitmap(b, "PRESSED_BITMAP"), 0);
    EXPECT_EQ(ClientPixel(b, 2, 2), kBlue);
}

}  // namespace
