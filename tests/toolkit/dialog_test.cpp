// Dialog windows from the test's own templates: the creation and restyle
// keyword tables against the real styles, the shared "#32770" class style,
// the verbs in screen coordinates, modal dialogs answered as a user does.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "harness.h"
#include "modal.h"

namespace {

// Masks are applied by the callers: creation and restyle checks drop kSystemStyleBits before
// comparing, and the sizable check compares with WS_VISIBLE removed.
DWORD StyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_STYLE); }
DWORD ExStyleOf(HWND w) { return (DWORD)GetWindowLongPtrA(w, GWL_EXSTYLE); }
// Reads the class style, not the window's own, so every dialog made from the same class reports
// the same value; the close-box test relies on this.
DWORD ClassStyleOf(HWND w) { return (DWORD)GetClassLongPtrA(w, GCL_STYLE); }

RECT OuterOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
}

// What the system adds by itself: visibility, sibling clipping, and the
// window edge it recomputes from the frame bits.
const DWORD kSystemStyleBits = WS_VISIBLE | WS_CLIPSIBLINGS;
// Only these extended bits are compared, so WS_EX_WINDOWEDGE drops out of the checks; the "NOLIST"
// restyle row's WS_EX_WINDOWEDGE masks to 0, which means no keyword bit may be set.
const DWORD kKeywordExBits = WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP | WS_EX_CLIENTEDGE | WS_EX_TRANSPARENT;

// Returns TRUE for WM_INITDIALOG and FALSE for every other message, so it never calls EndDialog; a
// dialog on this procedure closes only through kt_DialogEnd.
INT_PTR CALLBACK QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Ends with the id of the button pressed.
INT_PTR CALLBACK EndingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // TRUE here lets the dialog manager give focus to the first control.
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND) {
        // The low word of wParam is the control id, so pressing IDNO makes the modal call return
        // IDNO.
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// The frame keywords write the class style that every dialog shares; each
// test starts from the platform's and puts it back.
class Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The owner is itself a toolkit window, made with the "CLO" frame, that every dialog in
        // the fixture hangs under.
        owner = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("owner").c_str(), 0, 0, 400, 300, "CLO");
        ASSERT_NE(owner, nullptr);
        // A throwaway dialog built from the shared template is the only way to reach the shared
        // "#32770" class here, since the class calls need a window handle.
        HWND probe = CreateDialogParamA(GetModuleHandleA(NULL), "kt_DLG_TEMPLATE_1", owner, QuietProc, 0);
        ASSERT_NE(probe, nullptr);
        // The static is set once, on the first SetUp in the process; the next line writes it back
        // at the start of every later test, so class changes left by an earlier test cannot leak
        // in.
        static DWORD platformClassStyle = ClassStyleOf(probe);
        SetClassLongPtrA(probe, GCL_STYLE, (LONG_PTR)platformClassStyle);
        // This is the template's own style as a kKeep row expects it, taken after the class reset
        // and without the bits the system adds.
        templateStyle = StyleOf(probe) & ~kSystemStyleBits;
        templateClassStyle = platformClassStyle;
        DestroyWindow(probe);
    }
    void TearDown() override {
        // A fresh probe with no owner is made only to reach the class; if it cannot be created,
        // the restore is skipped.
        if (HWND probe = CreateDialogParamA(GetModuleHandleA(NULL), "kt_DLG_TEMPLATE_1", NULL, QuietProc, 0)) {
            SetClassLongPtrA(probe, GCL_STYLE, (LONG_PTR)templateClassStyle);
            DestroyWindow(probe);
        }
    }
    // The defaults 30, 40, 250 and 120 are the exact outer rectangle that the creation test
    // checks.
    HWND Make(const char *frame, int x = 30, int y = 40, int width = 250, int height = 120) {
        return kt_DialogCreate(owner, "Plåtar", x, y, width, height, frame, QuietProc);
    }
    HWND owner = NULL;
    DWORD templateStyle = 0, templateClassStyle = 0;
};

// kKeep: the value stays as the template (or the class) had it.
const DWORD kKeep = 0xFFFFFFFF;

// style is the whole style after masking, exStyle is checked under kKeywordExBits, and classStyle
// is the whole class style; kKeep means template style, no keyword ex bit, and template class
// style respectively.
struct CreationRow {
    const char *keyword;
    DWORD style, exStyle, classStyle;
};

class DialogCreation : public Dialog, public ::testing::WithParamInterface<CreationRow> {};

TEST_P(DialogCreation, WritesTheRowsValuesAndPlacesTheOuterRectangleExactly) {
    const CreationRow &row = GetParam();
    HWND d = Make(row.keyword);
    ASSERT_NE(d, nullptr);
    // For example, "NOLIST" must leave exactly WS_POPUP | WS_DLGFRAME, with caption and system
    // menu gone.
    EXPECT_EQ(StyleOf(d) & ~kSystemStyleBits, row.style == kKeep ? templateStyle : row.style);
    // A kKeep ex value expects 0, not the template's bits, because no row's template sets any of
    // the four keyword bits.
    EXPECT_EQ(ExStyleOf(d) & kKeywordExBits, row.exStyle == kKeep ? 0u : row.exStyle);
    // Compared whole: "NOCLO" must give exactly CS_NOCLOSE | CS_DBLCLKS, and any other class bit
    // fails the row.
    EXPECT_EQ(ClassStyleOf(d), row.classStyle == kKeep ? templateClassStyle : row.classStyle);
    RECT r = OuterOf(d);
    // The x, y, width and height given to kt_DialogCreate become the outer window rectangle, frame
    // included, not the client area.
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 250);
    EXPECT_EQ(r.bottom - r.top, 120);
    EXPECT_EQ(TextOf(d), "Plåtar");
    EXPECT_TRUE(IsWindowVisible(d));
}

// Shorthands for the rows: caption with system menu, both size boxes, and the class style that
// hides the close box.
const DWORD CM = WS_CAPTION | WS_SYSMENU;
const DWORD MM = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
const DWORD NC = CS_NOCLOSE | CS_DBLCLKS;
INSTANTIATE_TEST_SUITE_P(
    Table, DialogCreation,
    ::testing::Values(CreationRow{"NOLIST", WS_POPUP | WS_DLGFRAME, kKeep, kKeep},
                      CreationRow{"TOOLWIN", kKeep, WS_EX_TOOLWINDOW, kKeep},
                      CreationRow{"TOOLWIN_NOCLO", CM, WS_EX_TOOLWINDOW, NC},
                      CreationRow{"TOOLWIN_CLO", CM, WS_EX_TOOLWINDOW, CS_DBLCLKS},
                      CreationRow{"EMPTYLIST", WS_CAPTION, kKeep, kKeep},
                      CreationRow{"NOCLO", CM, kKeep, NC},
                      CreationRow{"CLO", CM, kKeep, kKeep},
                      CreationRow{"QUE_NOCLO", CM, WS_EX_CONTEXTHELP, NC},
                      CreationRow{"QUE_CLO", CM, WS_EX_CONTEXTHELP, kKeep},
                      CreationRow{"NOMIN_MAX_NOCLO", CM | WS_MAXIMIZEBOX, kKeep, NC},
                      CreationRow{"MIN_NOMAX_NOCLO", CM | WS_MINIMIZEBOX, kKeep, NC},
                      CreationRow{"MIN_NOMAX_CLO", CM | WS_MINIMIZEBOX, kKeep, kKeep},
                      CreationRow{"NOMIN_MAX_CLO", CM | WS_MAXIMIZEBOX, kKeep, kKeep},
                      CreationRow{"MIN_MAX_NOCLO", CM | MM, kKeep, NC},
                      CreationRow{"MIN_MAX_CLO", CM | MM, kKeep, kKeep},
                      CreationRow{"", kKeep, kKeep, kKeep},
                      CreationRow{"clo", kKeep, kKeep, kKeep}),
    [](const ::testing::TestParamInfo<CreationRow> &info) {
        // gtest rejects an empty test name, so the "" row is named "empty"; the index suffix keeps
        // "clo" and "CLO" apart as distinct names.
        return info.param.keyword[0] ? std::string(info.param.keyword) + "_" + std::to_string(info.index)
                                     : std::string("empty");
    });

// The fields run exStyle, style, classStyle, unlike CreationRow, so each row's initialisers read
// in that order.
struct RestyleRow {
    const char *keyword;
    DWORD exStyle, style, classStyle;
};

class DialogModify : public Dialog, public ::testing::WithParamInterface<RestyleRow> {};

// After a restyle the class also carries the horizontal and vertical redraw bits, which creation
// does not add.
const DWORD RC = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;

TEST_P(DialogModify, WritesAllThreeWholeKeepsTheRectangleAndTheLastPoint) {
    const RestyleRow &row = GetParam();
    // The dialog starts from the fullest frame and is hidden, so the visibility check at the end
    // shows that the restyle itself displays it.
    HWND d = Make("MIN_MAX_CLO");
    kt_DialogHide(d);
    RECT before = OuterOf(d);
    // Sentinel values: kt_DialogModify must not report a position through kt_LastX and kt_LastY.
    kt_LastX = 17;
    kt_LastY = 23;
    EXPECT_EQ(kt_DialogModify(d, row.keyword), 0);
    EXPECT_EQ(StyleOf(d) & ~kSystemStyleBits, row.style);
    EXPECT_EQ(ExStyleOf(d) & kKeywordExBits, row.exStyle & kKeywordExBits);
    // For example, "NOCLO" expects CS_NOCLOSE | CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS.
    EXPECT_EQ(ClassStyleOf(d), row.classStyle);
    RECT after = OuterOf(d);
    // Restyling changes the frame but keeps the outer rectangle where it was.
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_EQ(kt_LastX, 17);
    EXPECT_EQ(kt_LastY, 23);
    EXPECT_TRUE(IsWindowVisible(d));
}

// Each keyword appears once in this table, so the keywords themselves serve as unique test names.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogModify,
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

// A close box removed from the shared class by "NOCLO" stays removed for a
// later "CLO" dialog; only "TOOLWIN_CLO" writes the class style back.
TEST_F(Dialog, CloseBoxRemovedFromTheSharedClassComesBackOnlyWithToolwinClo) {
    HWND first = Make("NOCLO");
    EXPECT_EQ(ClassStyleOf(first), (DWORD)(CS_NOCLOSE | CS_DBLCLKS));
    HWND later = Make("CLO");
    // "CLO" keeps the class as it is, so the CS_NOCLOSE that "NOCLO" wrote is still there.
    EXPECT_TRUE(ClassStyleOf(later) & CS_NOCLOSE);
    HWND tool = Make("TOOLWIN_CLO");
    EXPECT_EQ(ClassStyleOf(tool), (DWORD)CS_DBLCLKS);
    // first is read again after tool was created: the class is shared, so tool's write clears
    // CS_NOCLOSE on it too.
    EXPECT_FALSE(ClassStyleOf(first) & CS_NOCLOSE);
}

// The restyle must take effect: the client area follows the new frame.
TEST_F(Dialog, RestyleRecomputesTheClientAreaWithinTheSameOuterRectangle) {
    HWND d = Make("CLO");
    RECT captioned;
    GetClientRect(d, &captioned);
    kt_DialogSetLook(d, "FLAT");
    RECT flat;
    GetClientRect(d, &flat);
    RECT outer = OuterOf(d);
    // The gap between outer and client height ends up smaller than one caption, which means "FLAT"
    // removed the caption rather than just redrawing.
    EXPECT_LT((outer.bottom - outer.top) - flat.bottom, GetSystemMetrics(SM_CYCAPTION));
    EXPECT_GT(flat.bottom, captioned.bottom);
}

TEST_F(Dialog, LookNormalSetsTheFrameOnlyAfterAFlatteningLookOfThisFamily) {
    HWND a = Make("CLO");
    HWND b = Make("CLO");
    DWORD before = StyleOf(a);
    // The window family's flag is another one.
    kt_WindowSetLook(owner, "FLAT");
    // Flattening the owner, a window, must leave the dialog family's flag raised; these asserts
    // stop the test if that state does not hold.
    ASSERT_EQ(kt_WindowNeverFlattened, 0);
    ASSERT_EQ(kt_DialogNeverFlattened, 1);
    // While the dialog family's flag is still 1, "NORMAL" leaves the style as "CLO" made it and
    // keeps the window edge.
    kt_DialogSetLook(a, "NORMAL");
    EXPECT_EQ(StyleOf(a), before);
    EXPECT_TRUE(ExStyleOf(a) & WS_EX_WINDOWEDGE);
    kt_DialogSetLook(b, "FLAT");
    // "FLAT" leaves only WS_POPUP and clears the family flag that "NORMAL" consults.
    EXPECT_EQ(StyleOf(b) & ~kSystemStyleBits, (DWORD)WS_POPUP);
    EXPECT_EQ(kt_DialogNeverFlattened, 0);
    kt_DialogSetLook(a, "NORMAL");
    // Once the family has been flattened, "NORMAL" writes WS_DLGFRAME alone on a, dropping the
    // caption and system menu it had before.
    EXPECT_EQ(StyleOf(a) & ~kSystemStyleBits, (DWORD)WS_DLGFRAME);
    kt_DialogSetLook(b, "SUNKEN");
    // "SUNKEN" and "TRANSPARENT" each leave exactly one keyword ex bit, so the second replaces the
    // first instead of adding to it.
    EXPECT_EQ(ExStyleOf(b) & kKeywordExBits, (DWORD)WS_EX_CLIENTEDGE);
    kt_DialogSetLook(b, "TRANSPARENT");
    EXPECT_EQ(ExStyleOf(b) & kKeywordExBits, (DWORD)WS_EX_TRANSPARENT);
    kt_DialogSetLook(b, "FLAT_BORDER");
    EXPECT_EQ(StyleOf(b) & ~kSystemStyleBits, (DWORD)(WS_POPUP | WS_BORDER));
}

TEST_F(Dialog, SizableOffTogglesAndEveryRestyleShowsAHiddenDialog) {
    HWND d = Make("CLO");
    ASSERT_FALSE(StyleOf(d) & WS_THICKFRAME);
    kt_DialogHide(d);
    // "OFF" toggles: the first call on a dialog without a thick frame adds one, and the second
    // removes it. "ON" sets it and stays set when repeated.
    kt_DialogSizable(d, "OFF");
    EXPECT_TRUE(StyleOf(d) & WS_THICKFRAME);
    EXPECT_TRUE(IsWindowVisible(d));
    kt_DialogSizable(d, "OFF");
    EXPECT_FALSE(StyleOf(d) & WS_THICKFRAME);
    kt_DialogSizable(d, "ON");
    kt_DialogSizable(d, "ON");
    EXPECT_TRUE(StyleOf(d) & WS_THICKFRAME);
    DWORD style = StyleOf(d);
    kt_DialogHide(d);
    // An unknown look keyword still returns 0 and shows the hidden dialog; the style is compared
    // without WS_VISIBLE because showing it sets that bit.
    EXPECT_EQ(kt_DialogSetLook(d, "bogus"), 0);
    EXPECT_EQ(StyleOf(d) & ~WS_VISIBLE, style & ~WS_VISIBLE);
    EXPECT_TRUE(IsWindowVisible(d));
}

TEST_F(Dialog, ShowHideAndMaximizeCodesOnHiddenAndVisibleDialogs) {
    HWND d = Make("MIN_MAX_CLO");
    EXPECT_EQ(kt_DialogHide(d), 0);
    EXPECT_FALSE(IsWindowVisible(d));
    // Codes as expected here: ShowAs "SHOW" gives 1 on a hidden dialog and 0 on a visible one,
    // while Show gives 0 when hidden and 1 when visible.
    EXPECT_EQ(kt_DialogShowAs(d, "SHOW"), 1);
    EXPECT_EQ(kt_DialogShowAs(d, "SHOW"), 0);
    EXPECT_EQ(kt_DialogShowAs(d, "HIDE"), 0);
    EXPECT_EQ(kt_DialogShow(d), 0);
    EXPECT_EQ(kt_DialogShow(d), 1);
    EXPECT_EQ(kt_DialogShowAs(d, "bogus"), 0);
    // Maximize gives 0 on a visible dialog and 1 on a hidden one, and shows the hidden one.
    EXPECT_EQ(kt_DialogMaximize(d), 0);
    EXPECT_TRUE(IsZoomed(d));
    // SW_RESTORE: Show brings a maximised dialog back to its size.
    EXPECT_EQ(kt_DialogShow(d), 1);
    EXPECT_FALSE(IsZoomed(d));
    kt_DialogShowAs(d, "HIDE");
    EXPECT_EQ(kt_DialogMaximize(d), 1);
    EXPECT_TRUE(IsWindowVisible(d));
}

TEST_F(Dialog, MoveResizeCenterAndPositionInScreenCoordinates) {
    // KT_KEEP_CURRENT keeps that coordinate; moving with both kept leaves the outer rectangle at
    // 100, 120.
    HWND d = Make("CLO", 100, 120, 301, 150);
    EXPECT_EQ(kt_DialogMove(d, KT_KEEP_CURRENT, KT_KEEP_CURRENT), 0);
    EXPECT_EQ(kt_DialogGetPos(d), 0);
    EXPECT_EQ(kt_LastX, 100);
    EXPECT_EQ(kt_LastY, 120);
    kt_DialogMove(d, KT_KEEP_CURRENT, 50);
    kt_DialogGetPos(d);
    EXPECT_EQ(kt_LastX, 100);
    EXPECT_EQ(kt_LastY, 50);
    kt_DialogResize(d, KT_KEEP_CURRENT, 200);
    kt_DialogGetSize(d);
    EXPECT_EQ(kt_LastX, 301);
    // The height read back is the given 200 plus one caption height, so a caption of 23 reads back
    // as 223, while the width comes back as given.
    EXPECT_EQ(kt_LastY, 200 + GetSystemMetrics(SM_CYCAPTION));
    kt_DialogResize(d, 250, KT_KEEP_CURRENT);
    kt_DialogGetSize(d);
    EXPECT_EQ(kt_LastX, 250);
    EXPECT_EQ(kt_LastY, 200 + GetSystemMetrics(SM_CYCAPTION));
    kt_DialogCenter(d);
    RECT r = OuterOf(d);
    // Centring uses the full screen, so with a 1920-pixel screen the left edge is (1920 − 250) / 2
    // = 835.
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 250) / 2);
    // The vertical centre takes off the outer height and also one more caption height before
    // halving.
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top) - GetSystemMetrics(SM_CYCAPTION)) / 2);
}

TEST_F(Dialog, TextWithASmallLimitWritesAtMostLimitPlusOneBytes) {
    HWND d = Make("CLO");
    EXPECT_EQ(kt_DialogSetText(d, "Tjocklek"), 0);
    char buffer[8];
    memset(buffer, '#', sizeof buffer);
    // A limit of 3 copies three characters and a terminator, four bytes in all, so buffer[4] keeps
    // its '#'.
    EXPECT_EQ(kt_DialogGetText(d, buffer, 3), 3);
    EXPECT_STREQ(buffer, "Tjo");
    EXPECT_EQ(buffer[4], '#');
    // A negative limit returns 0 and leaves the bytes already written alone.
    EXPECT_EQ(kt_DialogGetText(d, buffer, -5), 0);
    EXPECT_EQ(buffer[4], '#');
    EXPECT_EQ(kt_DialogRedraw(d, "ERASED"), 0);
    EXPECT_EQ(kt_DialogRedraw(d, "UNERASED"), 0);
    // Redraw keywords are case-sensitive: lowercase "erased" is unknown and gives 1.
    EXPECT_EQ(kt_DialogRedraw(d, "erased"), 1);
}

TEST_F(Dialog, FocusActivationIconsAndBrush) {
    HWND d = Make("CLO");
    SetFocus(d);
    // SetFocus can fail when the test process is not in the foreground, so the expectation follows
    // what GetFocus actually reports.
    EXPECT_EQ(kt_DialogHasFocus(d), GetFocus() == d ? d : nullptr);
    EXPECT_EQ(kt_DialogHasFocus(owner), nullptr);
    kt_DialogActivate(d);
    EXPECT_EQ(GetActiveWindow(), d);
    EXPECT_EQ(kt_DialogSetIcon(d, "PLATE_ICON"), 0);
    // The icon is written to the class, so it shows on every dialog; it is cleared below so later
    // tests start without it.
    EXPECT_EQ((HICON)GetClassLongPtrA(d, GCLP_HICON), LoadIconA(GetModuleHandleA(NULL), "PLATE_ICON"));
    EXPECT_EQ(kt_DialogSetSystemIcon(d, IDI_HAND), 0);
    EXPECT_EQ((HICON)GetClassLongPtrA(d, GCLP_HICON), LoadIconA(NULL, IDI_HAND));
    SetClassLongPtrA(d, GCLP_HICON, 0);
    // The brush belongs to the test, which deletes it after reading back its colour.
    HBRUSH brush = kt_DialogCreateBrush(NULL, RGB(1, 2, 3));
    LOGBRUSH lb;
    ASSERT_EQ(GetObjectA(brush, sizeof lb, &lb), (int)sizeof lb);
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    DeleteObject(brush);
}

// Ending a modeless dialog destroys it: opening and closing again and again
// leaves no window behind.
TEST_F(Dialog, EndingModelessDialogsDestroysThem) {
    // Fifty rounds of create and end, each checked with IsWindow, show that no dialog outlives
    // kt_DialogEnd.
    for (int i = 0; i < 50; ++i) {
        HWND d = Make("TOOLWIN");
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(kt_DialogEnd(d), 0);
        ASSERT_FALSE(IsWindow(d)) << i;
    }
    // A null handle is reported with 1 rather than ending anything.
    EXPECT_EQ(kt_DialogEnd(NULL), 1);
}

TEST_F(Dialog, MissingTemplatesGiveNullAndMinusOne) {
    // An owner whose module has no templates.
    HWND stranger = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                                    GetModuleHandleA("kernel32.dll"), NULL);
    ASSERT_NE(stranger, nullptr);
    // The same keyword and procedure that work with the fixture's owner fail here, which shows
    // that templates are looked up through the owner's module.
    EXPECT_EQ(kt_DialogCreate(stranger, "x", 0, 0, 100, 100, "CLO", QuietProc), nullptr);
    EXPECT_EQ(kt_DialogModal(stranger, EndingProc), -1);
    EXPECT_EQ(kt_DialogSystemModal(stranger, EndingProc), -1);
}

TEST_F(Dialog, ModalResultIsTheEndDialogCodeAndTheOwnerIsDisabledMeanwhile) {
    ModalDriver driver;
    bool ownerDisabled = false;
    driver.Then([&](HWND, const ModalView &view) {
              // Read inside the driver's callback, while the modal loop is still running.
              ownerDisabled = !IsWindowEnabled(owner);
              EXPECT_EQ(view.caption, "Modal");
          })
        .Press(IDNO);
    EXPECT_EQ(kt_DialogModal(owner, EndingProc), IDNO);
    // stuck stays false once the driver's steps have closed the dialog, so the expected results
    // come from a real close.
    EXPECT_FALSE(driver.stuck);
    EXPECT_TRUE(ownerDisabled);
    // Once the modal call returns, the owner is enabled again.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(Dialog, EndingAModalDialogGivesCancel) {
    ModalDriver driver;
    driver.Then([](HWND dialog, const ModalView &) { EXPECT_EQ(kt_DialogEnd(dialog), 0); });
    // QuietProc never ends the dialog, so the result comes from kt_DialogEnd alone: ending a modal
    // dialog reports IDCANCEL.
    EXPECT_EQ(kt_DialogModal(owner, QuietProc), IDCANCEL);
    EXPECT_FALSE(driver.stuck);
}

TEST_F(Dialog, SystemModalTemplateCarriesItsStyle) {
    ModalDriver driver;
    DWORD style = 0;
    // The style can only be read while the dialog exists, so it is captured in the callback.
    driver.Then([&](HWND dialog, const ModalView &) { style = StyleOf(dialog); }).Press(IDOK);
    EXPECT_EQ(kt_DialogSystemModal(owner, EndingProc), IDOK);
    EXPECT_FALSE(driver.stuck);
    EXPECT_TRUE(style & DS_SYSMODAL);
}

// The sample dialog shows its Swedish caption and closes by each way a user
// has; its procedure lets the caption change through.
TEST_F(Dialog, SampleDialogShowsItsCaptionAndClosesByButtonEscAndCloseBox) {
    enum Way { kButton, kEscape, kCloseBox, kEnd };
    // A new driver for each way, so no step left over from one round carries into the next.
    for (Way way : {kButton, kEscape, kCloseBox, kEnd}) {
        ModalDriver driver;
        std::string caption;
        bool visible = false;
        driver.Then([&](HWND dialog, const ModalView &view) {
            caption = view.caption;
            visible = IsWindowVisible(dialog);
            switch (way) {
            // The button is found by its caption text.
            case kButton: PressButton(dialog, "Stäng"); break;
            // Posted for the dialog's own loop, which turns Esc into IDCANCEL.
            case kEscape: PostMessageA(GetFocus() ? GetFocus() : dialog, WM_KEYDOWN, VK_ESCAPE, 1); break;
            // Posting SC_CLOSE acts like a click on the close box.
            case kCloseBox: PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); break;
            case kEnd: kt_DialogEnd(dialog); break;
            }
        });
        // Whichever way the dialog closes, the demo returns this executable's module handle.
        EXPECT_EQ(kt_DialogModalDemo(owner), GetModuleHandleA(NULL)) << way;
        EXPECT_FALSE(driver.stuck) << way;
        // Compared byte for byte, the escaped byte included.
        EXPECT_EQ(caption, "Tillverkad fr\xe5n dialog") << way;
        EXPECT_TRUE(visible) << way;
    }
}

}  // namespace
