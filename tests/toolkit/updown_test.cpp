// Up-down controls, vertical and horizontal: the window as created, the
// range held in 16 bits, arrow clicks decoded by the parent, and the verbs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

#include <commctrl.h>

namespace {

// The families side by side: the same operations under their two names.
struct Family {
    // Label printed in the trace messages.
    const char *name;
    // Arguments in order: parent, x, y, width, height, border keyword, upper, lower and position,
    // as the calls below pass them.
    HWND (*create)(HWND, int, int, int, int, const char *, int, int, int);
    // Decoder: it takes the sending control, the message's wParam and the control being asked
    // about. It returns the high word when the two controls match, otherwise -1.
    int (*position)(HWND, WPARAM, HWND);
    // UDS_HORZ for the horizontal family and 0 for the vertical one. It is compared with both the
    // style at creation and the current style.
    DWORD direction;
    UINT scroll;  // the message the parent gets
    int (*destroy)(HWND);
    int (*hide)(HWND);
    int (*show)(HWND);
    int (*move)(HWND, int, int);
    int (*center)(HWND);
    int (*getPos)(HWND);
    int (*resize)(HWND, int, int);
    int (*getSize)(HWND);
    int (*fitParent)(HWND, int, int, int, int);
    int (*disable)(HWND);
    int (*enable)(HWND);
    int (*redraw)(HWND, const char *);
};

// Both families sit in one table, so each test runs every check under both sets of names.
const Family kFamilies[] = {
    {"vertical", kt_UpDownCreate, kt_UpDownPosition, 0, WM_VSCROLL, kt_UpDownDestroy, kt_UpDownHide, kt_UpDownShow,
     kt_UpDownMove, kt_UpDownCenter, kt_UpDownGetPos, kt_UpDownResize, kt_UpDownGetSize, kt_UpDownFitParent,
     kt_UpDownDisable, kt_UpDownEnable, kt_UpDownRedraw},
    {"horizontal", kt_HorzUpDownCreate, kt_HorzUpDownPosition, UDS_HORZ, WM_HSCROLL, kt_HorzUpDownDestroy,
     kt_HorzUpDownHide, kt_HorzUpDownShow, kt_HorzUpDownMove, kt_HorzUpDownCenter, kt_HorzUpDownGetPos,
     kt_HorzUpDownResize, kt_HorzUpDownGetSize, kt_HorzUpDownFitParent, kt_HorzUpDownDisable, kt_HorzUpDownEnable,
     kt_HorzUpDownRedraw},
};

// The style each up-down control was created with: Wine drops WS_BORDER
// from the window afterwards, so it is read at creation.
std::vector<DWORD> gCreatedStyles;
// Thread-local CBT hook, set in SetUp and removed in TearDown.
HHOOK gHook;

// At HCBT_CREATEWND the CREATESTRUCT still holds the requested style, before the control can
// change it. Only up-down windows are recorded, and the hook chain always continues.
LRESULT CALLBACK OnCreate(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA *cs = reinterpret_cast<CBT_CREATEWNDA *>(lp)->lpcs;
        if (ClassOf((HWND)wp) == UPDOWN_CLASSA) gCreatedStyles.push_back((DWORD)cs->style);
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

// GetWindowRect gives screen coordinates. Mapping the rectangle as two POINTs converts both
// corners into the parent's client coordinates.
RECT PlaceOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    MapWindowPoints(NULL, GetParent(w), (POINT *)&r, 2);
    return r;
}

// What the parent decodes from each scroll message: for the control that
// sent it, and for the other one.
HWND gFirst, gSecond;
// Null outside the click test, so Parent ignores scroll messages from the other tests.
const Family *gFamily;
struct Decoded {
    int first, second;
};
std::vector<Decoded> gDecoded;

// Each thumb-position message of the current family is decoded twice, once against gFirst and once
// against gSecond. Only the sender should give a position; the other should give -1.
LRESULT CALLBACK Parent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (gFamily && m == gFamily->scroll && LOWORD(wp) == SB_THUMBPOSITION)
        gDecoded.push_back({gFamily->position((HWND)lp, wp, gFirst), gFamily->position((HWND)lp, wp, gSecond)});
    return DefWindowProcA(w, m, wp, lp);
}

class UpDown : public ::testing::Test {
protected:
    void SetUp() override {
        g_testWindowProc = Parent;
        gFamily = nullptr;
        gDecoded.clear();
        gCreatedStyles.clear();
        gHook = SetWindowsHookExA(WH_CBT, OnCreate, NULL, GetCurrentThreadId());
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("updown").c_str(), 30, 30, 400, 300, "CLO");
        ASSERT_NE(parent, nullptr);
    }
    void TearDown() override { UnhookWindowsHookEx(gHook); }
    HWND parent = nullptr;
};

TEST_F(UpDown, CreatedWithIdentifierNineStyleRectangleRangeAndPosition) {
    struct Row {
        const char *border;
        DWORD bit;
    } rows[] = {{"B", WS_BORDER}, {"b", 0}, {"BORDER", 0}, {"", 0}, {nullptr, 0}};
    for (const Family &f : kFamilies) {
        for (const Row &row : rows) {
            SCOPED_TRACE(testing::Message() << f.name << " " << (row.border ? row.border : "null"));
            // Cleared for each row, so the size check sees only the control just created.
            gCreatedStyles.clear();
            HWND c = f.create(parent, 20, 30, 24, 40, row.border, 50, -5, 7);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(ClassOf(c), UPDOWN_CLASSA);
            EXPECT_EQ(GetDlgCtrlID(c), 9);
            ASSERT_EQ(gCreatedStyles.size(), 1u);
            // Checked against the style recorded at creation, because the file's note says the
            // border bit is dropped from the window afterwards.
            EXPECT_EQ(gCreatedStyles[0], WS_CHILD | WS_VISIBLE | row.bit | f.direction);
            EXPECT_EQ((DWORD)GetWindowLongPtrA(c, GWL_STYLE) & UDS_HORZ, f.direction);
            RECT r = PlaceOf(c);
            EXPECT_EQ(r.left, 20);
            EXPECT_EQ(r.top, 30);
            EXPECT_EQ(r.right - r.left, 24);
            EXPECT_EQ(r.bottom - r.top, 40);
            int lower = 0, upper = 0;
            // UDM_GETRANGE32 fills lower through wParam and upper through lParam.
            SendMessageA(c, UDM_GETRANGE32, (WPARAM)&lower, (LPARAM)&upper);
            EXPECT_EQ(lower, -5);
            EXPECT_EQ(upper, 50);
            EXPECT_EQ(SendMessageA(c, UDM_GETPOS32, 0, 0), 7);
            DestroyWindow(c);
        }
    }
}

// The control holds 16 bits: a wider range is clamped, so the arrows keep
// their direction.
TEST_F(UpDown, RangeAndPositionAreClampedTo16Bits) {
    // Each row gives the values passed, then the values held. Upper 100000 is held as 32767, and
    // lower -100000 as -32767. The position is clamped into the held range: 40000 becomes 32767
    // and -50000 becomes -32767.
    struct Row {
        int upper, lower, position;
        int heldUpper, heldLower, heldPosition;
    } rows[] = {
        {100000, 0, 10, 32767, 0, 10},
        {100000, -100000, 40000, 32767, -32767, 32767},
        {0, -70000, -50000, 0, -32767, -32767},
        {32767, -32767, 0, 32767, -32767, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.upper << " " << row.lower << " " << row.position);
        HWND c = kt_UpDownCreate(parent, 10, 10, 20, 40, "", row.upper, row.lower, row.position);
        int lower = 0, upper = 0;
        SendMessageA(c, UDM_GETRANGE32, (WPARAM)&lower, (LPARAM)&upper);
        EXPECT_EQ(upper, row.heldUpper);
        EXPECT_EQ(lower, row.heldLower);
        EXPECT_EQ(SendMessageA(c, UDM_GETPOS32, 0, 0), row.heldPosition);
        DestroyWindow(c);
    }
}

// A click on the arrow that counts up, as the mouse gives it.
void ClickUpArrow(HWND c, bool horizontal) {
    RECT r;
    GetClientRect(c, &r);
    // Horizontal controls are clicked three quarters across, in the right half. Vertical controls
    // are clicked a quarter down, in the upper half. The clicks are posted, so they are handled
    // only when the test pumps messages.
    LPARAM at = horizontal ? MAKELPARAM(r.right * 3 / 4, r.bottom / 2) : MAKELPARAM(r.right / 2, r.bottom / 4);
    PostMessageA(c, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(c, WM_LBUTTONUP, 0, at);
}

TEST_F(UpDown, TheParentDecodesAnArrowClickToTheNewPosition) {
    for (const Family &f : kFamilies) {
        SCOPED_TRACE(f.name);
        gFamily = &f;
        gDecoded.clear();
        // Far past 16 bits: clamped, the up arrow still counts up.
        gFirst = f.create(parent, 10, 10, 40, 40, "", 100000, 0, 10);
        // A small range, so one click moves its position from 60 to 61.
        gSecond = f.create(parent, 100, 10, 40, 40, "", 100, 0, 60);
        ClickUpArrow(gFirst, f.direction == UDS_HORZ);
        ASSERT_TRUE(PumpUntil([] { return gDecoded.size() == 1; }));
        // The sender gFirst decodes to 10 + 1 = 11. The same message asked about gSecond gives -1.
        EXPECT_EQ(gDecoded[0].first, 11);
        EXPECT_EQ(gDecoded[0].second, -1);
        ClickUpArrow(gSecond, f.direction == UDS_HORZ);
        ASSERT_TRUE(PumpUntil([] { return gDecoded.size() == 2; }));
        // The roles swap: gFirst now gives -1, and gSecond gives 60 + 1 = 61.
        EXPECT_EQ(gDecoded[1].first, -1);
        EXPECT_EQ(gDecoded[1].second, 61);
        DestroyWindow(gFirst);
        DestroyWindow(gSecond);
    }
}

// The handles are only compared, never used as windows. In 0xFFFF0004 the high word is 65535,
// which comes back unsigned rather than as -1. Two null handles count as equal, so the result is
// the high word, 0.
TEST_F(UpDown, DecoderGivesTheHighWordUnsignedOrMinusOne) {
    HWND a = (HWND)0x1234, b = (HWND)0x5678;
    for (const Family &f : kFamilies) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.position(a, MAKEWPARAM(SB_THUMBPOSITION, 42), a), 42);
        EXPECT_EQ(f.position(a, 0xFFFF0004, a), 65535);
        EXPECT_EQ(f.position(a, MAKEWPARAM(SB_THUMBPOSITION, 42), b), -1);
        EXPECT_EQ(f.position(nullptr, MAKEWPARAM(SB_THUMBPOSITION, 0), nullptr), 0);
    }
}

// Each verb returns a state code. The first hide of a visible control returns 0 and a second hide
// returns 1, and show, disable and enable follow the same pattern. Redraw returns 0 for the
// upper-case keywords and 1 for a lower-case or null one.
TEST_F(UpDown, VerbsReportPreviousStatesAndRedrawCodes) {
    for (const Family &f : kFamilies) {
        SCOPED_TRACE(f.name);
        HWND c = f.create(parent, 10, 10, 20, 40, "B", 10, 0, 0);
        EXPECT_EQ(f.hide(c), 0);  // was visible
        EXPECT_EQ(f.hide(c), 1);
        EXPECT_EQ(f.show(c), 0);  // was hidden
        EXPECT_EQ(f.show(c), 1);
        EXPECT_TRUE(IsWindowVisible(c));
        EXPECT_EQ(f.disable(c), 0);  // was enabled
        EXPECT_EQ(f.disable(c), 1);
        EXPECT_EQ(f.enable(c), 0);  // was disabled
        EXPECT_EQ(f.enable(c), 1);
        EXPECT_EQ(f.redraw(c, "ERASED"), 0);
        EXPECT_EQ(f.redraw(c, "UNERASED"), 0);
        EXPECT_EQ(f.redraw(c, "erased"), 1);
        EXPECT_EQ(f.redraw(c, nullptr), 1);

        EXPECT_EQ(f.move(c, 33, 44), 0);
        EXPECT_EQ(f.resize(c, 18, 36), 0);
        RECT r = PlaceOf(c);
        EXPECT_EQ(r.left, 33);
        EXPECT_EQ(r.top, 44);
        // Both getters return 0 and report through kt_LastX and kt_LastY. The size reads back as
        // the 18 by 36 just set, and the position as 33, 44.
        EXPECT_EQ(f.getSize(c), 0);
        EXPECT_EQ(kt_LastX, 18);
        EXPECT_EQ(kt_LastY, 36);
        EXPECT_EQ(f.getPos(c), 0);
        EXPECT_EQ(kt_LastX, 33);
        EXPECT_EQ(kt_LastY, 44);
        RECT client;
        GetClientRect(parent, &client);
        // Centring puts the control's middle at the middle of the parent's client area. For 18 by
        // 36 that gives left = client.right / 2 - 9 and top = client.bottom / 2 - 18.
        EXPECT_EQ(f.center(c), 0);
        r = PlaceOf(c);
        EXPECT_EQ(r.left, client.right / 2 - 9);
        EXPECT_EQ(r.top, client.bottom / 2 - 18);
        // With size offsets -10 and -20, the control becomes the client width minus 10 and the
        // client height minus 20. Only the size is checked.
        EXPECT_EQ(f.fitParent(c, 1, 2, -10, -20), 0);
        r = PlaceOf(c);
        EXPECT_EQ(r.right - r.left, client.right - 10);
        EXPECT_EQ(r.bottom - r.top, client.bottom - 20);
        EXPECT_EQ(f.destroy(c), 0);
        EXPECT_FALSE(IsWindow(c));
        // A handle that is no longer a window makes destroy return 1.
        EXPECT_EQ(f.destroy(c), 1);
    }
}

}  // namespace
