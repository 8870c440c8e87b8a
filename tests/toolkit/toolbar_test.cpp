// The toolbar: its window, the keyword tables to button style and state,
// each button's own picture, docking, clicks to the parent, tooltips
// through the toolbar's own tooltip control, and the button operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gdi_count.h"
#include "harness.h"

#include <commctrl.h>

namespace {

// Tests the toolbar wrappers through the common-controls messages. SetUp routes the parent's
// messages to Parent, which records WM_COMMAND clicks and WM_NOTIFY codes into globals and answers
// every notification with each tip in gTips. The tests then read the toolbar back with
// TB_GETBUTTON, TB_GETITEMRECT, TB_GETIMAGELIST, window styles and placement. Pixel colours are
// sampled to show which image a button shows. kt_ToolbarImageCount is a global that toolbar
// creation resets, so counts depend on the order of creates and adds.
const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

DWORD StyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_STYLE); }

// The rectangle in the parent's client coordinates.
RECT PlaceOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    // Maps both corners from screen coordinates into the parent's client coordinates.
    MapWindowPoints(NULL, GetParent(w), (POINT *)&r, 2);
    return r;
}

TBBUTTON ButtonAt(HWND toolbar, int index) {
    TBBUTTON b = {};
    SendMessageA(toolbar, TB_GETBUTTON, (WPARAM)index, (LPARAM)&b);
    return b;
}

// The centre pixel of an image of the toolbar's image list.
COLORREF ImageColour(HWND toolbar, int image) {
    HIMAGELIST list = (HIMAGELIST)SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0);
    // The canvas is filled with a colour unlike red, green or blue, so an image that draws nothing
    // cannot match an expected colour.
    Canvas canvas = MakeCanvas(16, 15, RGB(1, 2, 3));
    ImageList_Draw(list, image, canvas.dc, 0, 0, ILD_NORMAL);
    // (8,7) is the centre of the 16 by 15 canvas.
    COLORREF c = GetPixel(canvas.dc, 8, 7);
    FreeCanvas(canvas);
    return c;
}

struct Click {
    HWND to;
    WPARAM wParam;
};
// The three globals are filled by Parent and cleared in SetUp, so each test sees only its own
// messages.
std::vector<Click> gClicks;
std::vector<std::pair<int, const char *>> gTips;
std::vector<UINT> gNotifyCodes;

LRESULT CALLBACK Parent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COMMAND) gClicks.push_back({w, wp});
    if (m == WM_NOTIFY) {
        gNotifyCodes.push_back(((NMHDR *)lp)->code);
        // Every tip is offered for every notification; kt_ToolbarTooltip ignores those whose code
        // or identifier does not match.
        for (const auto &tip : gTips) kt_ToolbarTooltip((NMHDR *)lp, tip.first, tip.second);
    }
    return DefWindowProcA(w, m, wp, lp);
}

class Toolbar : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window is made, so that the clicks and notifications the tests look for
        // reach Parent.
        g_testWindowProc = Parent;
        gClicks.clear();
        gTips.clear();
        gNotifyCodes.clear();
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("toolbar").c_str(), 30, 30, 420, 300, "CLO");
        ASSERT_NE(parent, nullptr);
        // The client rectangle is the reference for expected widths and docked places.
        GetClientRect(parent, &client);
    }
    HWND parent = nullptr;
    RECT client = {};
};

TEST_F(Toolbar, CreateGivesTheClassIdentifierStyleAndSize) {
    const DWORD base = WS_CHILD | WS_VISIBLE | CCS_TOP | CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_TOOLTIPS;
    struct Row {
        const char *frame;
        DWORD bit;
    } rows[] = {{"NOBORDER", 0}, {"BORDER", WS_BORDER}, {"BAR", WS_DLGFRAME}, {"border", 0}, {"", 0}, {nullptr, 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.frame ? row.frame : "null");
        // Set to a nonzero value so that the reset to 0 by creation can be seen.
        kt_ToolbarImageCount = 7;
        HWND t = kt_ToolbarCreate(parent, row.frame, 28);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(ClassOf(t), "ToolbarWindow32");
        EXPECT_EQ(GetDlgCtrlID(t), 1000);
        // WS_CLIPSIBLINGS is masked off, so whether or not it is present does not affect the
        // comparison.
        EXPECT_EQ(StyleOf(t) & ~(DWORD)(WS_CLIPSIBLINGS), base | row.bit);
        EXPECT_EQ(kt_ToolbarImageCount, 0);
        RECT r = PlaceOf(t);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        // The created width is two less than the client width, and the height is the size given.
        EXPECT_EQ(r.right - r.left, client.right - 2);
        EXPECT_EQ(r.bottom - r.top, 28);
        DestroyWindow(t);
    }
    // A size of 0 gives an empty rectangle in both directions.
    HWND unsized = kt_ToolbarCreate(parent, "NOBORDER", 0);
    RECT r = PlaceOf(unsized);
    EXPECT_EQ(r.right - r.left, 0);
    EXPECT_EQ(r.bottom - r.top, 0);
}

// Kind, state and line-break keywords, compared as lstrcmpA compares.
TEST_F(Toolbar, KeywordsGiveTheButtonsStyleAndState) {
    struct Row {
        const char *kind, *state, *lineBreak;
        BYTE style, stateBits;
    } rows[] = {
        {"PUSH", "ACTIVE", "", TBSTYLE_BUTTON, TBSTATE_ENABLED},
        {"PUSHDOWN", "ACTIVEDOWN", "", TBSTYLE_CHECK, TBSTATE_ENABLED | TBSTATE_CHECKED},
        {"PUSHDOWNGROUP", "NONACTIVE", "", TBSTYLE_CHECKGROUP, TBSTATE_INDETERMINATE},
        {"PUSH", "NONACTIVEDOWN", "", TBSTYLE_BUTTON, TBSTATE_CHECKED},
        {"PUSH", "HIDE", "BREAK", TBSTYLE_BUTTON, 0x28},
        {"PUSH", "ACTIVE", "BREAK", TBSTYLE_BUTTON, TBSTATE_ENABLED | TBSTATE_WRAP},
        {"PUSH", "OFF", "", TBSTYLE_BUTTON, 0},
        {"push", "active", "break", TBSTYLE_BUTTON, 0},
        {"OTHER", nullptr, nullptr, TBSTYLE_BUTTON, 0},
        // lstrcmpA passes over a soft hyphen; strcmp would not.
        {"PUSHDOWN\xAD", "ACTIVE\xAD", "", TBSTYLE_CHECK, TBSTATE_ENABLED},
    };
    HWND t = kt_ToolbarCreate(parent, "NOBORDER", 28);
    int index = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.kind << " " << (row.state ? row.state : "null"));
        EXPECT_EQ(kt_ToolbarAddButton(t, row.kind, row.state, row.lineBreak, "TOOL_RED", 0, 50 + index), 0);
        TBBUTTON b = ButtonAt(t, index);
        EXPECT_EQ(b.idCommand, 50 + index);
        EXPECT_EQ(b.fsStyle, row.style);
        EXPECT_EQ(b.fsState, row.stateBits);
        // The state read by identifier must match what TB_GETBUTTON reports for the same button.
        EXPECT_EQ(kt_ToolbarGetButtonState(t, 50 + index), row.stateBits);
        ++index;
    }
}

// Each button keeps its own picture, whichever toolbar was made or failed
// to load meanwhile.
TEST_F(Toolbar, EveryButtonShowsItsOwnBitmap) {
    HWND a = kt_ToolbarCreate(parent, "NOBORDER", 28);
    kt_ToolbarAddButton(a, "PUSH", "ACTIVE", "", "TOOL_RED", 0, 1);
    kt_ToolbarAddButton(a, "PUSH", "ACTIVE", "", "TOOL_GREEN", 0, 2);
    HWND b = kt_ToolbarCreate(parent, "NOBORDER", 0);
    kt_ToolbarPlace(b, "B", 28, 0, 0, 0);
    kt_ToolbarAddButton(b, "PUSH", "ACTIVE", "", "TOOL_BLUE", 0, 10);
    // Creating b reset the counter, so after b's one button it is 1; four more additions to a, the
    // failing load included, bring it to 5.
    EXPECT_EQ(kt_ToolbarImageCount, 1);
    kt_ToolbarAddButton(a, "PUSH", "ACTIVE", "", "TOOL_BLUE", 0, 3);
    kt_ToolbarAddButton(a, "PUSH", "ACTIVE", "", "NO_SUCH_BITMAP", 0, 4);
    kt_ToolbarAddButton(a, "PUSH", "ACTIVE", "", "TOOL_RED", 0, 5);
    // Inserted with 1, the new button ends up at index 0, ahead of button 1, as the expected table
    // shows.
    kt_ToolbarInsertButton(a, "PUSH", "ACTIVE", "", "TOOL_GREEN", 0, 1, 6);
    EXPECT_EQ(kt_ToolbarImageCount, 5);

    struct Expected {
        HWND toolbar;
        int index, id;
        COLORREF colour;  // 0: no image
    } expected[] = {{a, 0, 6, kGreen}, {a, 1, 1, kRed}, {a, 2, 2, kGreen}, {a, 3, 3, kBlue},
                    {a, 4, 4, 0},      {a, 5, 5, kRed}, {b, 0, 10, kBlue}};
    // Pending paints are processed first, so the screen pixels read below are current.
    PumpMessages();
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.id);
        TBBUTTON button = ButtonAt(e.toolbar, e.index);
        EXPECT_EQ(button.idCommand, e.id);
        if (!e.colour) {
            // A bitmap that fails to load leaves the button with no image rather than borrowing
            // another's.
            EXPECT_EQ(button.iBitmap, I_IMAGENONE);
            continue;
        }
        EXPECT_EQ(ImageColour(e.toolbar, button.iBitmap), e.colour);
        // And on the screen, in the middle of the button.
        RECT r;
        SendMessageA(e.toolbar, TB_GETITEMRECT, (WPARAM)e.index, (LPARAM)&r);
        EXPECT_EQ(ClientPixel(e.toolbar, (r.left + r.right) / 2, (r.top + r.bottom) / 2), e.colour);
    }
}

TEST_F(Toolbar, ButtonsWithOneBitmapShareItsImage) {
    HWND t = kt_ToolbarCreate(parent, "NOBORDER", 28);
    kt_ToolbarAddButton(t, "PUSH", "ACTIVE", "", "TOOL_RED", 0, 1);
    const int before = CountGdiObjects();
    // Fifty more buttons with the same bitmap may add at most two GDI objects, and all share one
    // image-list entry.
    for (int i = 0; i < 50; ++i) kt_ToolbarAddButton(t, "PUSH", "ACTIVE", "BREAK", "TOOL_RED", 0, 2 + i);
    EXPECT_LE(CountGdiObjects(), before + 2);
    EXPECT_EQ(ButtonAt(t, 50).iBitmap, ButtonAt(t, 0).iBitmap);
    EXPECT_EQ(ImageList_GetImageCount((HIMAGELIST)SendMessageA(t, TB_GETIMAGELIST, 0, 0)), 1);
}

TEST_F(Toolbar, DocksToEachSideWithAndWithoutInset) {
    // Worked row: "T" without inset at 5,3 with extra 10 gives left 5, top 3, right W + 10, bottom
    // 3 + 28 = 31. For "B" the y offset is ignored and the bottom stays H - 2.
    const int W = client.right, H = client.bottom;
    struct Row {
        const char *side;
        bool inset;
        int x, y, extra;
        RECT place;
    } rows[] = {
        {"T", true, 0, 0, 0, {0, 0, W - 2, 28}},
        {"T", false, 0, 0, 0, {0, 0, W, 28}},
        {"T", false, 5, 3, 10, {5, 3, W + 10, 31}},
        {"B", true, 0, 0, 0, {0, H - 2 - 28, W - 2, H - 2}},
        {"B", false, 4, -2, 0, {4, H - 2 - 28, W, H - 2}},
        {"L", true, 0, 0, 0, {0, 0, 28, H - 2}},
        {"L", false, 2, 6, 4, {2, 6, 30, H + 4}},
        {"R", true, 0, 0, 0, {W - 2 - 28, 0, W - 2, H - 2}},
        {"R", false, -3, 1, 0, {W - 3 - 28, 1, W - 3, H}},
    };
    HWND t = kt_ToolbarCreate(parent, "NOBORDER", 0);
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.side << (row.inset ? " inset" : "") << " " << row.x << "," << row.y);
        int result = row.inset ? kt_ToolbarPlaceInset(t, row.side, 28, row.x, row.y, row.extra)
                               : kt_ToolbarPlace(t, row.side, 28, row.x, row.y, row.extra);
        EXPECT_EQ(result, 0);
        RECT r = PlaceOf(t);
        EXPECT_EQ(r.left, row.place.left);
        EXPECT_EQ(r.top, row.place.top);
        EXPECT_EQ(r.right, row.place.right);
        EXPECT_EQ(r.bottom, row.place.bottom);
    }
    const RECT last = PlaceOf(t);
    for (const char *side : {"X", "t", "TOP", "", (const char *)nullptr}) {
        // Unknown, lowercase, longer, empty and null sides give 1 and leave the place exactly as
        // the last valid call set it.
        EXPECT_EQ(kt_ToolbarPlaceInset(t, side, 40, 1, 1, 0), 1);
        EXPECT_EQ(kt_ToolbarPlace(t, side, 40, 1, 1, 0), 1);
        const RECT now = PlaceOf(t);
        EXPECT_TRUE(EqualRect(&last, &now));
    }
}

void ClickButton(HWND toolbar, int index) {
    RECT r;
    SendMessageA(toolbar, TB_GETITEMRECT, (WPARAM)index, (LPARAM)&r);
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Posted rather than sent, so the click is delivered only when the test pumps messages, as
    // PumpUntil does.
    PostMessageA(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(toolbar, WM_LBUTTONUP, 0, at);
}

TEST_F(Toolbar, AClickReachesTheParentOrTheWindowSetAsParent) {
    HWND t = kt_ToolbarCreate(parent, "NOBORDER", 28);
    kt_ToolbarAddButton(t, "PUSH", "ACTIVE", "", "TOOL_RED", 0, 71);
    kt_ToolbarAddButton(t, "PUSH", "ACTIVE", "", "TOOL_GREEN", 0, 72);
    ClickButton(t, 1);
    ASSERT_TRUE(PumpUntil([] { return !gClicks.empty(); }));
    EXPECT_EQ(gClicks[0].to, parent);
    EXPECT_EQ(LOWORD(gClicks[0].wParam), 72);

    HWND other = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("other").c_str(), 500, 30, 200, 100, "CLO");
    // After this, clicks on the toolbar are delivered to other instead of the window that created
    // it.
    EXPECT_EQ(kt_ToolbarSetParent(t, other), 0);
    gClicks.clear();
    ClickButton(t, 0);
    ASSERT_TRUE(PumpUntil([] { return !gClicks.empty(); }));
    EXPECT_EQ(gClicks[0].to, other);
    EXPECT_EQ(LOWORD(gClicks[0].wParam), 71);
}

// The parent answers each request with kt_ToolbarTooltip per button; the
// text comes back from the toolbar's tooltip control.
TEST_F(Toolbar, TooltipTextComesBackThroughTheToolbarsTooltip) {
    HWND t = kt_ToolbarCreate(parent, "NOBORDER", 28);
    kt_ToolbarAddButton(t, "PUSH", "ACTIVE", "", "TOOL_RED", 0, 81);
    kt_ToolbarAddButton(t, "PUSH", "ACTIVE", "", "TOOL_GREEN", 0, 82);
    gTips = {{81, "Öppna fil"}, {82, "Spara fil"}};
    HWND tips = (HWND)SendMessageA(t, TB_GETTOOLTIPS, 0, 0);
    ASSERT_NE(tips, nullptr);
    for (const auto &tip : gTips) {
        char text[80] = "";
        TOOLINFOA info = {};
        info.cbSize = sizeof info;
        info.hwnd = t;
        info.uId = (UINT_PTR)tip.first;
        info.lpszText = text;
        // Asking the toolbar's tooltip for its text makes it send TTN_NEEDTEXTA to the parent,
        // which Parent answers from gTips.
        SendMessageA(tips, TTM_GETTEXTA, sizeof text, (LPARAM)&info);
        EXPECT_STREQ(text, tip.second);
    }
    // Asked of the parent in ANSI, once per text.
    EXPECT_EQ(std::count(gNotifyCodes.begin(), gNotifyCodes.end(), (UINT)TTN_NEEDTEXTA), 2);
}

TEST_F(Toolbar, TooltipAnswersOnlyItsOwnRequest) {
    NMTTDISPINFOA a = {};
    a.hdr.code = TTN_NEEDTEXTA;
    a.hdr.idFrom = 5;
    EXPECT_EQ(kt_ToolbarTooltip(&a.hdr, 6, "Nej"), 0);
    // A request for another identifier leaves the text untouched.
    EXPECT_EQ(a.lpszText, nullptr);
    a.hdr.code = TTN_SHOW;
    EXPECT_EQ(kt_ToolbarTooltip(&a.hdr, 5, "Nej"), 0);
    EXPECT_EQ(a.lpszText, nullptr);
    a.hdr.code = TTN_NEEDTEXTA;
    const char *text = "Ja";
    EXPECT_EQ(kt_ToolbarTooltip(&a.hdr, 5, text), 0);
    // The caller's pointer is stored as is, not copied, so it must outlive the tooltip's use of
    // it.
    EXPECT_EQ(a.lpszText, text);
    // A null header is ignored and still reports 0.
    EXPECT_EQ(kt_ToolbarTooltip(nullptr, 5, text), 0);
}

TEST_F(Toolbar, ButtonOperationsByIdentifier) {
    HWND t = kt_ToolbarCreate(parent, "NOBORDER", 28);
    kt_ToolbarAddButton(t, "PUSHDOWN", "ACTIVE", "", "TOOL_RED", 0, 1);
    kt_ToolbarAddButton(t, "PUSH", "ACTIVE", "", "TOOL_GREEN", 0, 2);
    kt_ToolbarAddButton(t, "PUSH", "ACTIVE", "", "TOOL_BLUE", 0, 3);
    struct Row {
        int (*op)(HWND, int);
        BYTE mask, expected;
    } rows[] = {
        {kt_ToolbarCheckButton, TBSTATE_CHECKED, TBSTATE_CHECKED},
        {kt_ToolbarUncheckButton, TBSTATE_CHECKED, 0},
        {kt_ToolbarDisableButton, TBSTATE_ENABLED, 0},
        {kt_ToolbarEnableButton, TBSTATE_ENABLED, TBSTATE_ENABLED},
        {kt_ToolbarHideButton, TBSTATE_HIDDEN, TBSTATE_HIDDEN},
        {kt_ToolbarShowButton, TBSTATE_HIDDEN, 0},
        {kt_ToolbarPressButton, TBSTATE_PRESSED, TBSTATE_PRESSED},
        {kt_ToolbarReleaseButton, TBSTATE_PRESSED, 0},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(n++);
        EXPECT_EQ(row.op(t, 1), 0);
        EXPECT_EQ(kt_ToolbarGetButtonState(t, 1) & row.mask, row.expected);
        // Every operation on a missing identifier reports 1.
        EXPECT_EQ(row.op(t, 99), 1);
    }
    EXPECT_EQ(kt_ToolbarGetButtonState(t, 99), -1);

    // Image numbers count from 1.
    EXPECT_EQ(kt_ToolbarChangeImage(t, 3, 1), 0);
    // Button 3 (index 2) now shows image 1, the red one loaded first.
    EXPECT_EQ(ImageColour(t, ButtonAt(t, 2).iBitmap), kRed);
    EXPECT_EQ(kt_ToolbarChangeImage(t, 99, 1), 1);

    // Delete takes a position counted from 1: 1 removes the first button (id 1). With two left, 0
    // and 3 are out of range, so they fail and the count stays 2.
    EXPECT_EQ(kt_ToolbarDeleteButton(t, 1), 0);
    EXPECT_EQ(ButtonAt(t, 0).idCommand, 2);
    EXPECT_EQ(kt_ToolbarDeleteButton(t, 0), 1);
    EXPECT_EQ(kt_ToolbarDeleteButton(t, 3), 1);
    EXPECT_EQ(SendMessageA(t, TB_BUTTONCOUNT, 0, 0), 2);
}

TEST_F(Toolbar, SeparatorsByKindAndPlacement) {
    HWND t = kt_ToolbarCreate(parent, "NOBORDER", 28);
    struct Row {
        const char *kind, *placement;
        BYTE style, state;
        int image;
    } rows[] = {
        {"BUTT", "SIDE", TBSTYLE_BUTTON, 0, -1},
        {"SPACE", "SIDE", TBSTYLE_SEP, 0, 12},
        {"SPACE", "BREAK", TBSTYLE_SEP, TBSTATE_WRAP, 12},
        {"BUTT", "other", TBSTYLE_BUTTON, 0, -1},
    };
    int index = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(index);
        EXPECT_EQ(kt_ToolbarAddSeparator(t, row.kind, row.placement, 12), 0);
        TBBUTTON b = ButtonAt(t, index++);
        EXPECT_EQ(b.idCommand, 0);
        EXPECT_EQ(b.fsStyle, row.style);
        EXPECT_EQ(b.fsState, row.state);
        EXPECT_EQ(b.iBitmap, row.image);
    }
    // No kind: nothing is added.
    EXPECT_EQ(kt_ToolbarAddSeparator(t, "GAP", "SIDE", 12), 0);
    EXPECT_EQ(SendMessageA(t, TB_BUTTONCOUNT, 0, 0), 4);
}

TEST_F(Toolbar, FlatColourAndVerbs) {
    HWND t = kt_ToolbarCreate(parent, "NOBORDER", 28);
    const DWORD style = StyleOf(t);
    EXPECT_EQ(kt_ToolbarToggleFlat(t), 0);
    // Each call flips TBSTYLE_FLAT, so two calls restore the original style.
    EXPECT_EQ(StyleOf(t), style ^ TBSTYLE_FLAT);
    EXPECT_EQ(kt_ToolbarToggleFlat(t), 0);
    EXPECT_EQ(StyleOf(t), style);
    EXPECT_TRUE(IsWindowVisible(t));

    // Each colour replaces the last one's brush.
    kt_ToolbarSetColor(t, RGB(10, 20, 30));
    // Counted after a first colour has been set, so replacing the brush twenty times must not add
    // any objects.
    const int before = CountGdiObjects();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(kt_ToolbarSetColor(t, RGB(i, 20, 30)), 0);
    EXPECT_LE(CountGdiObjects(), before);
    EXPECT_EQ(kt_ToolbarSetColor(t, RGB(0, 200, 0)), 0);
    // The class's brush (Wine's toolbar paints its own face over it).
    LOGBRUSH brush = {};
    GetObjectA((HBRUSH)GetClassLongPtrA(t, GCLP_HBRBACKGROUND), sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, RGB(0, 200, 0));

    EXPECT_EQ(kt_ToolbarSetBitmapSize(t, 20, 18), 0);
    EXPECT_EQ(kt_ToolbarHide(t), 0);
    EXPECT_FALSE(IsWindowVisible(t));
    EXPECT_EQ(kt_ToolbarShow(t), 0);
    EXPECT_TRUE(IsWindowVisible(t));
    EXPECT_EQ(kt_ToolbarDestroy(t), 0);
    EXPECT_FALSE(IsWindow(t));
}

}  // namespace
