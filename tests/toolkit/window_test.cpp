// Top-level windows: the keyword tables against the real window and class
// styles, restyling, moving and sizing.
#include <gtest/gtest.h>

#include <cstdio>

#include "gdi_count.h"
#include "harness.h"

namespace {

// Module handle of the test executable, used as the instance for every window created here.
HINSTANCE Instance() { return GetModuleHandleA(NULL); }

DWORD StyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_STYLE); }
DWORD ExStyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_EXSTYLE); }
// Class style is stored per class, and each title below is checked as the class name of its own
// window.
DWORD ClassStyleOf(HWND w) { return (DWORD)GetClassLongPtrA(w, GCL_STYLE); }

// Outer rectangle in screen coordinates, caption and frame included.
RECT OuterOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
}

// Bits the system adds by itself (visibility, sibling clipping, the caption
// it gives every overlapped window).
const DWORD kSystemStyleBits = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION;
// The only extended bits the frame keywords choose. Bits the system may add, such as
// WS_EX_WINDOWEDGE, are masked out.
const DWORD kKeywordExBits = WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP;

// One keyword, with the style bits it adds, its extended bits among kKeywordExBits, and its class
// style beyond CS_DBLCLKS.
struct FrameRow {
    const char *keyword;
    DWORD style, exStyle, classStyle;
};

class FrameKeywords : public ::testing::TestWithParam<FrameRow> {};

// Every window gets WS_CLIPCHILDREN. For overlapped windows the visible, sibling-clipping and
// caption bits are removed from both sides. For popups only visible and sibling clipping are
// removed, because WS_CAPTION contains WS_DLGFRAME, which NOLIST must keep.
TEST_P(FrameKeywords, CreationAddsTheKeywordsStyles) {
    const FrameRow &row = GetParam();
    std::string title = UniqueTitle(row.keyword);
    HWND w = kt_WindowCreate(Instance(), title.c_str(), 10, 10, 300, 100, row.keyword);
    ASSERT_NE(w, nullptr) << GetLastError() << " " << title;
    DWORD expected = WS_CLIPCHILDREN | row.style;
    if (!(row.style & WS_POPUP)) expected &= ~kSystemStyleBits;
    DWORD actual = StyleOf(w);
    if (!(row.style & WS_POPUP)) actual &= ~kSystemStyleBits;
    else actual &= ~(WS_VISIBLE | WS_CLIPSIBLINGS);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(ExStyleOf(w) & kKeywordExBits, row.exStyle);
    // Compared whole: CS_DBLCLKS always, plus CS_NOCLOSE only for the NOCLO keywords.
    EXPECT_EQ(ClassStyleOf(w), CS_DBLCLKS | row.classStyle);
    EXPECT_TRUE(IsWindowVisible(w));
    DestroyWindow(w);
}

// All three frame buttons, which the MIN_MAX keywords set together.
const DWORD MM = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// The empty keyword and the lower-case "min_max_clo" add nothing, which shows that keywords are
// matched exactly.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameKeywords,
    ::testing::Values(FrameRow{"NOLIST", WS_POPUP | WS_DLGFRAME, 0, 0},
                      FrameRow{"TOOLWIN", 0, WS_EX_TOOLWINDOW, 0},
                      FrameRow{"TOOLWIN_NOCLO", WS_SYSMENU, WS_EX_TOOLWINDOW, CS_NOCLOSE},
                      FrameRow{"TOOLWIN_CLO", WS_SYSMENU, WS_EX_TOOLWINDOW, 0},
                      FrameRow{"EMPTYLIST", WS_CAPTION, 0, 0},
                      FrameRow{"NOCLO", WS_CAPTION | WS_SYSMENU, 0, CS_NOCLOSE},
                      FrameRow{"CLO", WS_CAPTION | WS_SYSMENU, 0, 0},
                      FrameRow{"QUE_NOCLO", WS_CAPTION | WS_SYSMENU, WS_EX_CONTEXTHELP, CS_NOCLOSE},
                      FrameRow{"QUE_CLO", WS_CAPTION | WS_SYSMENU, WS_EX_CONTEXTHELP, 0},
                      FrameRow{"NOMIN_MAX_NOCLO", WS_SYSMENU | WS_MAXIMIZEBOX, 0, CS_NOCLOSE},
                      FrameRow{"MIN_NOMAX_NOCLO", WS_SYSMENU | WS_MINIMIZEBOX, 0, CS_NOCLOSE},
                      FrameRow{"MIN_NOMAX_CLO", WS_SYSMENU | WS_MINIMIZEBOX, 0, 0},
                      FrameRow{"NOMIN_MAX_CLO", WS_SYSMENU | WS_MAXIMIZEBOX, 0, 0},
                      FrameRow{"MIN_MAX_NOCLO", MM, 0, CS_NOCLOSE},
                      FrameRow{"MIN_MAX_CLO", MM, 0, 0},
                      FrameRow{"", 0, 0, 0},
                      FrameRow{"min_max_clo", 0, 0, 0}),
    [](const ::testing::TestParamInfo<FrameRow> &info) {
        // Test names must not be empty. The index keeps each name distinct, and the empty keyword
        // gets the fixed name "empty".
        return info.param.keyword[0] ? std::string(info.param.keyword) + "_" + std::to_string(info.index)
                                     : std::string("empty");
    });

// The title becomes the class name. Width 800 is the outer width, and the outer height is the
// given 200 plus one caption height.
TEST(Window, CalculatorFrameGivesClassAndStylesAndCaptionHeight) {
    HWND w = kt_WindowCreate(Instance(), "Arkmeter", 180, 200, 800, 200, "MIN_MAX_CLO");
    ASSERT_NE(w, nullptr);
    char name[64];
    GetClassNameA(w, name, sizeof name);
    EXPECT_STREQ(name, "Arkmeter");
    EXPECT_EQ(ClassStyleOf(w), (DWORD)CS_DBLCLKS);
    EXPECT_EQ(StyleOf(w) & ~kSystemStyleBits, (DWORD)(WS_CLIPCHILDREN | MM));
    // Apart from WS_EX_WINDOWEDGE, which the system may add, this keyword sets no extended style.
    EXPECT_EQ(ExStyleOf(w) & ~WS_EX_WINDOWEDGE, 0u);
    RECT r = OuterOf(w);
    EXPECT_EQ(r.left, 180);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(r.right - r.left, 800);
    EXPECT_EQ(r.bottom - r.top, 200 + GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), (LONG_PTR)AppWindowProc);
}

// Two live windows with one title stay impossible, but a title is free
// again once its window is gone, with the class made anew from the new call.
TEST(Window, TitleIsRefusedWhileItsWindowLivesAndFreeAfterwards) {
    std::string title = UniqueTitle("twice");
    HWND first = kt_WindowCreate(Instance(), title.c_str(), 0, 0, 100, 100, "NOCLO");
    ASSERT_NE(first, nullptr);
    // A second window with a live title is refused with nullptr, and the first window is left
    // alive.
    EXPECT_EQ(kt_WindowCreate(Instance(), title.c_str(), 0, 0, 100, 100, "CLO"), nullptr);
    EXPECT_TRUE(IsWindow(first));
    EXPECT_EQ(kt_WindowDestroy(first), 0);
    // Destroy returns 0 once, then 1 for a handle that is no longer a window.
    EXPECT_EQ(kt_WindowDestroy(first), 1);
    // The class is made again from each call: frame[0] == 'N' tells "NOCLO" apart from "CLO", and
    // only "NOCLO" brings CS_NOCLOSE.
    for (const char *frame : {"CLO", "NOCLO", "CLO"}) {
        HWND again = kt_WindowCreate(Instance(), title.c_str(), 5, 6, 120, 80, frame);
        ASSERT_NE(again, nullptr) << frame;
        EXPECT_EQ(ClassStyleOf(again), (DWORD)(CS_DBLCLKS | (frame[0] == 'N' ? CS_NOCLOSE : 0))) << frame;
        EXPECT_EQ(GetWindowLongPtrA(again, GWLP_WNDPROC), (LONG_PTR)AppWindowProc);
        EXPECT_EQ(OuterOf(again).left, 5);
        EXPECT_NE(GetClassLongPtrA(again, GCLP_HBRBACKGROUND), 0);
        EXPECT_EQ(kt_WindowDestroy(again), 0);
    }
}

// Opening and closing a window of one title again and again, as a program
// opens a settings window, leaves no GDI object and no window behind.
TEST(Window, ReopeningOneTitleLeavesNothingBehind) {
    std::string title = UniqueTitle("reopen");
    // Three warm-up rounds run before counting, so objects made once on first use are not counted
    // as leaks.
    for (int i = 0; i < 3; ++i) DestroyWindow(kt_WindowCreate(Instance(), title.c_str(), 0, 0, 100, 60, "CLO"));
    int before = CountGdiObjects();
    for (int i = 0; i < 200; ++i) {
        HWND w = kt_WindowCreate(Instance(), title.c_str(), 0, 0, 100, 60, "CLO");
        ASSERT_NE(w, nullptr) << i;
        ASSERT_EQ(kt_WindowDestroy(w), 0);
        ASSERT_FALSE(IsWindow(w));
    }
    // After 200 rounds the GDI count is unchanged. FindWindowA, searching by class name, finds no
    // window left of this title's class.
    EXPECT_EQ(CountGdiObjects(), before);
    EXPECT_EQ(FindWindowA(title.c_str(), NULL), nullptr);
}

// Procedure for the class registered below; it only does default handling.
LRESULT CALLBACK OtherProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// A title that names a class of the platform, of the common controls or one
// of the program's own would register a module class that captures every
// later control of that name; such titles are refused (class names ignore
// case), and the controls keep working.
TEST(Window, TitlesThatNameAnotherClassAreRefused) {
    WNDCLASSEXA own;
    ZeroMemory(&own, sizeof own);
    own.cbSize = sizeof own;
    own.lpfnWndProc = OtherProc;
    own.hInstance = Instance();
    own.lpszClassName = "ProgramOwnClass";
    // A class the program registers itself in this module. Its name must be refused as a title
    // too.
    ASSERT_NE(RegisterClassExA(&own), 0);
    // The list includes differing case ("Edit" and "edit", "RichEdit" and "RICHEDIT") and the
    // dialog class "#32770".
    for (const char *title : {"Edit", "edit", "BUTTON", "ListBox", "ComboBox", "Static", "#32770",
                              "ToolbarWindow32", "SysListView32", "msctls_progress32",
                              "msctls_statusbar32", "RichEdit", "RICHEDIT", "ProgramOwnClass"}) {
        EXPECT_EQ(kt_WindowCreate(Instance(), title, 0, 0, 100, 100, "CLO"), nullptr) << title;
    }
    // After the refusals, an edit control still gets the system "Edit" class and keeps typed text.
    // This shows that no refused title registered a class over it.
    HWND parent = kt_WindowCreate(Instance(), UniqueTitle("host").c_str(), 0, 0, 300, 100, "CLO");
    HWND field = kt_EditCreate(parent, 5, 5, 100, 20, "L", 10);
    ASSERT_NE(field, nullptr);
    char className[32];
    GetClassNameA(field, className, sizeof className);
    // Compared without case, since the reported class name may differ in case from "Edit".
    EXPECT_EQ(lstrcmpiA(className, "Edit"), 0);
    kt_EditSetText(field, "typed");
    EXPECT_EQ(TextOf(field), "typed");
    // Unregistered, so the name is free again for the rest of the test process.
    UnregisterClassA("ProgramOwnClass", Instance());
}

TEST(Window, EmptyTitleNamesTheClassAfterTheInstance) {
    HWND w = kt_WindowCreate(Instance(), "", 0, 0, 100, 100, "CLO");
    ASSERT_NE(w, nullptr);
    char expected[64], name[64];
    // The class name is "Class" followed by the instance handle as a decimal long. For example, an
    // instance at 4194304 gives "Class4194304".
    snprintf(expected, sizeof expected, "Class%li", (long)(LONG_PTR)Instance());
    GetClassNameA(w, name, sizeof name);
    EXPECT_STREQ(name, expected);
}

TEST(Window, LongTitlesAreCutToTheClassNameBuffer) {
    std::string title(400, 'T');
    HWND w = kt_WindowCreate(Instance(), title.c_str(), 0, 0, 100, 100, "CLO");
    ASSERT_NE(w, nullptr);
    char name[300];
    GetClassNameA(w, name, sizeof name);
    // A 400-character title yields a class name of its first 249 characters. The 300-byte buffer
    // here is larger, so the cut is the toolkit's own.
    EXPECT_EQ(std::string(name), std::string(249, 'T'));
}

// Expected state after restyling: the style is compared whole except the visible and
// sibling-clipping bits, only the tool-window and context-help extended bits are compared, and the
// class style is compared whole.
struct RestyleRow {
    const char *keyword;
    DWORD exStyle, style, classStyle;
};

class ModifyKeywords : public ::testing::TestWithParam<RestyleRow> {};

// After a restyle the class style carries vertical and horizontal redraw along with double clicks,
// while creation gives CS_DBLCLKS alone.
const DWORD RC = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
const DWORD CM = WS_CAPTION | WS_SYSMENU;

// The window is hidden first. Modify must return 0, write the three styles, keep the outer
// rectangle, leave kt_LastX and kt_LastY at 0 and show the window again.
TEST_P(ModifyKeywords, WritesAllThreeStylesWholeAndKeepsTheRectangle) {
    const RestyleRow &row = GetParam();
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("modify").c_str(), 40, 30, 300, 100, "MIN_MAX_CLO");
    kt_WindowHide(w);
    RECT before = OuterOf(w);
    EXPECT_EQ(kt_WindowModify(w, row.keyword), 0);
    EXPECT_EQ(StyleOf(w) & ~(WS_VISIBLE | WS_CLIPSIBLINGS), row.style);
    // Both sides are masked to the tool-window and context-help bits, so WS_EX_WINDOWEDGE in a row
    // is never compared.
    EXPECT_EQ(ExStyleOf(w) & (WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP), row.exStyle & (WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP));
    EXPECT_EQ(ClassStyleOf(w), row.classStyle);
    RECT after = OuterOf(w);
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_EQ(kt_LastX, 0);
    EXPECT_EQ(kt_LastY, 0);
    EXPECT_TRUE(IsWindowVisible(w));
}

// Unlike at creation, "TOOLWIN" and "EMPTYLIST" get WS_CAPTION here, and every row's class style
// includes RC.
INSTANTIATE_TEST_SUITE_P(
    Table, ModifyKeywords,
    ::testing::Values(RestyleRow{"NOLIST", WS_EX_WINDOWEDGE, WS_POPUP | WS_DLGFRAME, RC},
                      RestyleRow{"TOOLWIN", WS_EX_TOOLWINDOW, WS_CAPTION, RC},
                      RestyleRow{"TOOLWIN_NOCLO", WS_EX_TOOLWINDOW, CM, CS_NOCLOSE | RC},
                      RestyleRow{"TOOLWIN_CLO", WS_EX_TOOLWINDOW, CM, RC},
                      RestyleRow{"EMPTYLIST", WS_EX_WINDOWEDGE, WS_CAPTION, RC},
                      RestyleRow{"NOCLO", WS_EX_WINDOWEDGE, CM, CS_NOCLOSE | RC},
                      RestyleRow{"CLO", WS_EX_WINDOWEDGE, CM, RC},
                      RestyleRow{"QUE_NOCLO", WS_EX_CONTEXTHELP, CM, CS_NOCLOSE | RC},
                      RestyleRow{"QUE_CLO", WS_EX_CONTEXTHELP, CM, RC},
                      RestyleRow{"NOMIN_MAX_NOCLO", WS_EX_WINDOWEDGE, CM | WS_MAXIMIZEBOX, CS_NOCLOSE | RC},
                      RestyleRow{"MIN_NOMAX_NOCLO", WS_EX_WINDOWEDGE, CM | WS_MINIMIZEBOX, CS_NOCLOSE | RC},
                      RestyleRow{"MIN_NOMAX_CLO", WS_EX_WINDOWEDGE, CM | WS_MINIMIZEBOX, RC},
                      RestyleRow{"NOMIN_MAX_CLO", WS_EX_WINDOWEDGE, CM | WS_MAXIMIZEBOX, RC},
                      RestyleRow{"MIN_MAX_NOCLO", WS_EX_WINDOWEDGE, CM | MM, CS_NOCLOSE | RC},
                      RestyleRow{"MIN_MAX_CLO", WS_EX_WINDOWEDGE, CM | MM, RC}),
    [](const ::testing::TestParamInfo<RestyleRow> &info) { return std::string(info.param.keyword); });

// The new frame takes effect at once: the client area is what the new
// styles leave of the same outer rectangle.
TEST(Window, RestyledFrameTakesEffectInTheClientArea) {
    // Two frames are applied through Modify and one look through SetLook. Each one must change the
    // client area straight away.
    struct Change {
        const char *frame, *look;
    } changes[] = {{"NOLIST", nullptr}, {"TOOLWIN_CLO", nullptr}, {nullptr, "FLAT"}};
    for (const Change &c : changes) {
        HWND w = kt_WindowCreate(Instance(), UniqueTitle("frame").c_str(), 40, 30, 300, 100, "MIN_MAX_CLO");
        if (c.frame) kt_WindowModify(w, c.frame);
        else kt_WindowSetLook(w, c.look);
        // AdjustWindowRectEx on an empty rectangle gives the frame size for the current styles.
        // For example, if the frame takes 30 pixels vertically, an outer height of 130 must leave
        // client.bottom at 100.
        RECT outer = OuterOf(w), client, expected = {0, 0, 0, 0};
        GetClientRect(w, &client);
        AdjustWindowRectEx(&expected, StyleOf(w), FALSE, ExStyleOf(w));
        EXPECT_EQ(client.bottom, (outer.bottom - outer.top) - (expected.bottom - expected.top))
            << (c.frame ? c.frame : c.look);
        DestroyWindow(w);
    }
}

TEST(Window, UnknownRestyleKeywordWritesNothingButStillShows) {
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("unknown").c_str(), 40, 30, 300, 100, "MIN_MAX_CLO");
    DWORD style = StyleOf(w), classStyle = ClassStyleOf(w);
    kt_WindowHide(w);
    // Lower-case "clo" is not a keyword. Modify still returns 0 and changes neither style, yet it
    // shows the hidden window again.
    EXPECT_EQ(kt_WindowModify(w, "clo"), 0);
    EXPECT_EQ(StyleOf(w), style);
    EXPECT_EQ(ClassStyleOf(w), classStyle);
    EXPECT_TRUE(IsWindowVisible(w));
}

// kt_WindowNeverFlattened is one shared flag: 1 until any window gets "FLAT", then 0. While it is
// 1, NORMAL leaves window a's style alone. Once b has been flattened, NORMAL gives a WS_DLGFRAME
// alone.
TEST(Window, LookNormalSetsTheDialogFrameOnlyAfterAFlatteningLook) {
    HWND a = kt_WindowCreate(Instance(), UniqueTitle("lookA").c_str(), 0, 0, 200, 100, "CLO");
    HWND b = kt_WindowCreate(Instance(), UniqueTitle("lookB").c_str(), 0, 0, 200, 100, "CLO");
    DWORD styleBefore = StyleOf(a);
    ASSERT_EQ(kt_WindowNeverFlattened, 1);
    kt_WindowSetLook(a, "NORMAL");
    EXPECT_EQ(StyleOf(a), styleBefore);
    EXPECT_TRUE(ExStyleOf(a) & WS_EX_WINDOWEDGE);
    kt_WindowSetLook(b, "FLAT");
    // FLAT leaves only WS_POPUP, FLAT_BORDER adds WS_BORDER, and SUNKEN adds the client edge.
    EXPECT_EQ(StyleOf(b) & ~(WS_VISIBLE | WS_CLIPSIBLINGS), (DWORD)WS_POPUP);
    EXPECT_EQ(kt_WindowNeverFlattened, 0);
    kt_WindowSetLook(a, "NORMAL");
    EXPECT_EQ(StyleOf(a) & ~(WS_VISIBLE | WS_CLIPSIBLINGS), (DWORD)WS_DLGFRAME);
    kt_WindowSetLook(b, "SUNKEN");
    EXPECT_TRUE(ExStyleOf(b) & WS_EX_CLIENTEDGE);
    kt_WindowSetLook(b, "FLAT_BORDER");
    EXPECT_EQ(StyleOf(b) & ~(WS_VISIBLE | WS_CLIPSIBLINGS), (DWORD)(WS_POPUP | WS_BORDER));
}

// The first OFF adds the sizing border to a window that lacks it, and a second OFF removes it. ON
// adds the border, and a second ON keeps it.
TEST(Window, SizableOnAddsAndOffTogglesTheSizingBorder) {
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("size").c_str(), 0, 0, 200, 100, "CLO");
    ASSERT_FALSE(StyleOf(w) & WS_THICKFRAME);
    kt_WindowSizable(w, "OFF");
    EXPECT_TRUE(StyleOf(w) & WS_THICKFRAME);
    kt_WindowSizable(w, "OFF");
    EXPECT_FALSE(StyleOf(w) & WS_THICKFRAME);
    kt_WindowSizable(w, "ON");
    kt_WindowSizable(w, "ON");
    EXPECT_TRUE(StyleOf(w) & WS_THICKFRAME);
}

// KT_KEEP_CURRENT keeps that coordinate or dimension as it is. GetSize reports the outer size, so
// a height of 200 reads back as 200 plus one caption height.
TEST(Window, MoveAndResizeKeepWhatIsKeptCurrent) {
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("move").c_str(), 100, 120, 300, 100, "CLO");
    EXPECT_EQ(kt_WindowMove(w, KT_KEEP_CURRENT, KT_KEEP_CURRENT), 0);
    RECT r = OuterOf(w);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 120);
    kt_WindowMove(w, KT_KEEP_CURRENT, 50);
    kt_WindowGetPos(w);
    EXPECT_EQ(kt_LastX, 100);
    EXPECT_EQ(kt_LastY, 50);
    kt_WindowResize(w, KT_KEEP_CURRENT, 200);
    kt_WindowGetSize(w);
    EXPECT_EQ(kt_LastX, 300);
    EXPECT_EQ(kt_LastY, 200 + GetSystemMetrics(SM_CYCAPTION));
    kt_WindowResize(w, 250, KT_KEEP_CURRENT);
    kt_WindowGetSize(w);
    EXPECT_EQ(kt_LastX, 250);
    EXPECT_EQ(kt_LastY, 200 + GetSystemMetrics(SM_CYCAPTION));
}

// An odd width of 301 tests the integer division: left = (screen width - 301) / 2. The top sits
// half a caption higher: (screen height - outer height - caption height) / 2.
TEST(Window, CenterSitsHalfACaptionAboveTheMiddle) {
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("center").c_str(), 0, 0, 301, 100, "CLO");
    kt_WindowCenter(w);
    RECT r = OuterOf(w);
    int height = r.bottom - r.top;
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 301) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - height - GetSystemMetrics(SM_CYCAPTION)) / 2);
}

// Hiding keeps the window where it was.
TEST(Window, HideThenShowLeavesTheWindowInPlace) {
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("place").c_str(), 123, 77, 200, 100, "CLO");
    RECT before = OuterOf(w);
    // Hiding returns 0 and must not move the window. The rectangle is compared while hidden and
    // again after showing.
    EXPECT_EQ(kt_WindowHide(w), 0);
    EXPECT_FALSE(IsWindowVisible(w));
    RECT hidden = OuterOf(w);
    EXPECT_TRUE(EqualRect(&before, &hidden));
    kt_WindowShow(w);
    RECT after = OuterOf(w);
    EXPECT_TRUE(EqualRect(&before, &after)) << after.left << "," << after.top;
}

TEST(Window, ShowHideAndMaximizeReportThePreviousVisibility) {
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("show").c_str(), 0, 0, 200, 100, "MIN_MAX_CLO");
    EXPECT_EQ(kt_WindowHide(w), 0);
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_EQ(kt_WindowShow(w), 0);
    EXPECT_EQ(kt_WindowShow(w), 1);
    EXPECT_EQ(kt_WindowShowAs(w, "HIDE"), 0);
    EXPECT_EQ(kt_WindowShowAs(w, "SHOW"), 1);
    // An unknown ShowAs keyword returns 0 and leaves the window visible. Maximize, then RESTORE
    // and MINI, are checked through IsZoomed and IsIconic.
    EXPECT_EQ(kt_WindowShowAs(w, "bogus"), 0);
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(kt_WindowMaximize(w), 0);
    EXPECT_TRUE(IsZoomed(w));
    EXPECT_EQ(kt_WindowShowAs(w, "RESTORE"), 0);
    EXPECT_FALSE(IsZoomed(w));
    EXPECT_EQ(kt_WindowShowAs(w, "MINI"), 0);
    EXPECT_TRUE(IsIconic(w));
}

TEST(Window, TextFocusRedrawAndBackground) {
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("text").c_str(), 0, 0, 200, 100, "CLO");
    kt_WindowSetText(w, "Vikt och längd");
    char buffer[6];
    // With a count of 4 the 6-byte buffer receives "Vikt" plus its terminator, and the call
    // returns 4. The non-ASCII remainder of the title is never copied.
    EXPECT_EQ(kt_WindowGetText(w, buffer, 4), 4);
    EXPECT_STREQ(buffer, "Vikt");
    EXPECT_EQ(kt_WindowRedraw(w, "ERASED"), 0);
    EXPECT_EQ(kt_WindowRedraw(w, "UNERASED"), 0);
    EXPECT_EQ(kt_WindowRedraw(w, "erased"), 1);
    kt_WindowSetFocus(w);
    EXPECT_EQ(kt_WindowHasFocus(w), w);
    HWND other = kt_WindowCreate(Instance(), UniqueTitle("other").c_str(), 0, 0, 200, 100, "CLO");
    SetFocus(other);
    EXPECT_EQ(kt_WindowHasFocus(w), nullptr);
    // SetBackColor replaces the class brush only while this window has the focus. With the focus
    // on another window the brush stays the same; after SetFocus it changes.
    LONG_PTR brush = GetClassLongPtrA(w, GCLP_HBRBACKGROUND);
    kt_WindowSetBackColor(w, RGB(255, 0, 0));
    EXPECT_EQ(GetClassLongPtrA(w, GCLP_HBRBACKGROUND), brush);
    kt_WindowSetFocus(w);
    kt_WindowSetBackColor(w, RGB(255, 0, 0));
    EXPECT_NE(GetClassLongPtrA(w, GCLP_HBRBACKGROUND), brush);
}

TEST(Window, SystemIconBecomesTheClassIcon) {
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("icon").c_str(), 0, 0, 200, 100, "CLO");
    // The class has no icon at creation, and setting a system icon fills GCLP_HICON.
    EXPECT_EQ(GetClassLongPtrA(w, GCLP_HICON), 0);
    kt_WindowSetSystemIcon(w, (const char *)IDI_QUESTION);
    EXPECT_NE(GetClassLongPtrA(w, GCLP_HICON), 0);
}

}  // namespace

namespace {

// Every brush the toolkit sets as a background and later replaces is
// deleted; a system colour index or a brush of the caller's is never
// deleted, and nothing accumulates over a thousand changes.
TEST(Window, ReplacedBackgroundBrushesAreDeletedWhenTheToolkitMadeThem) {
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("brush").c_str(), 0, 0, 200, 100, "CLO");
    // Focus comes first, since the background changes only on the focused window.
    kt_WindowSetFocus(w);
    ASSERT_EQ(kt_WindowHasFocus(w), w);
    HGDIOBJ created = (HGDIOBJ)GetClassLongPtrA(w, GCLP_HBRBACKGROUND);
    kt_WindowSetBackColor(w, RGB(1, 2, 3));
    // GetObjectType returns 0 for a deleted handle, so the brush from creation was deleted when it
    // was replaced.
    EXPECT_EQ(GetObjectType(created), 0u) << "the creation's brush is the toolkit's";
    int before = CountGdiObjects();
    // Each replaced toolkit brush must be deleted at once, and after 1000 changes the object count
    // matches the count before.
    for (int i = 0; i < 1000; ++i) {
        HGDIOBJ old = (HGDIOBJ)GetClassLongPtrA(w, GCLP_HBRBACKGROUND);
        kt_WindowSetBackColor(w, RGB(i % 256, 0, 0));
        ASSERT_EQ(GetObjectType(old), 0u) << i;
    }
    EXPECT_EQ(CountGdiObjects(), before);

    // The test's own brush, placed in the class directly. After SetBackColor it must still be a
    // brush, and the test deletes it at the end.
    HBRUSH callers = CreateSolidBrush(RGB(9, 9, 9));
    SetClassLongPtrA(w, GCLP_HBRBACKGROUND, (LONG_PTR)callers);
    kt_WindowSetBackColor(w, RGB(4, 5, 6));
    EXPECT_EQ(GetObjectType(callers), (DWORD)OBJ_BRUSH);
    // A system colour index plus one stands in place of a brush. Replacing it must delete nothing,
    // and the new background must be a real brush.
    SetClassLongPtrA(w, GCLP_HBRBACKGROUND, (LONG_PTR)(COLOR_WINDOW + 1));
    kt_WindowSetBackColor(w, RGB(7, 8, 9));
    HGDIOBJ last = (HGDIOBJ)GetClassLongPtrA(w, GCLP_HBRBACKGROUND);
    EXPECT_EQ(GetObjectType(last), (DWORD)OBJ_BRUSH);
    DeleteObject(callers);
}

// Runs inside kt_WindowCreate while g_testWindowProc is set. During WM_CREATE it makes an edit
// child and moves the focus to it.
LRESULT CALLBACK FocusChildOnCreate(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_CREATE) SetFocus(kt_EditCreate(w, 10, 10, 100, 20, "L", 10));
    return DefWindowProcA(w, m, wp, lp);
}

// A child that takes the focus while the window is created does not cost
// the window its background: the client area is the button face.
TEST(Window, CreationGivesTheBackgroundWhereverTheFocusWent) {
    // Set only for this one creation, then cleared so later windows get no test procedure.
    g_testWindowProc = FocusChildOnCreate;
    HWND w = kt_WindowCreate(Instance(), UniqueTitle("childfocus").c_str(), 40, 40, 300, 120, "CLO");
    g_testWindowProc = nullptr;
    ASSERT_NE(w, nullptr);
    EXPECT_NE(GetFocus(), w);
    EXPECT_NE(GetClassLongPtrA(w, GCLP_HBRBACKGROUND), 0);
    // The point 250, 90 lies inside the 300 by 120 window and away from the edit at 10, 10.
    // Messages are pumped until that pixel is painted in the button face colour.
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    InvalidateRect(w, NULL, TRUE);
    EXPECT_TRUE(PumpUntil([&] { return ClientPixel(w, 250, 90) == face; }));
}

}  // namespace
