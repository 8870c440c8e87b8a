// Top-level windows: one class per window (the class name is the title),
// every one with the application's AppWindowProc.
#include <string.h>

#include "keywords.h"
#include "toplevel.h"
#include "verbs.h"

#include <commctrl.h>

int kt_WindowNeverFlattened = 1;

struct FrameAtCreation {
    const char *keyword;
    DWORD style, exStyle, classStyle;
};

static const FrameAtCreation kFramesAtCreation[] = {
    {"NOLIST", WS_POPUP | WS_DLGFRAME, 0, 0},
    {"TOOLWIN", 0, WS_EX_TOOLWINDOW, 0},
    {"TOOLWIN_NOCLO", WS_SYSMENU, WS_EX_TOOLWINDOW, CS_NOCLOSE},
    {"TOOLWIN_CLO", WS_SYSMENU, WS_EX_TOOLWINDOW, 0},
    {"EMPTYLIST", WS_CAPTION, 0, 0},
    {"NOCLO", WS_CAPTION | WS_SYSMENU, 0, CS_NOCLOSE},
    {"CLO", WS_CAPTION | WS_SYSMENU, 0, 0},
    {"QUE_NOCLO", WS_CAPTION | WS_SYSMENU, WS_EX_CONTEXTHELP, CS_NOCLOSE},
    {"QUE_CLO", WS_CAPTION | WS_SYSMENU, WS_EX_CONTEXTHELP, 0},
    {"NOMIN_MAX_NOCLO", WS_SYSMENU | WS_MAXIMIZEBOX, 0, CS_NOCLOSE},
    {"MIN_NOMAX_NOCLO", WS_SYSMENU | WS_MINIMIZEBOX, 0, CS_NOCLOSE},
    {"MIN_NOMAX_CLO", WS_SYSMENU | WS_MINIMIZEBOX, 0, 0},
    {"NOMIN_MAX_CLO", WS_SYSMENU | WS_MAXIMIZEBOX, 0, 0},
    {"MIN_MAX_NOCLO", WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, CS_NOCLOSE},
    {"MIN_MAX_CLO", WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 0},
};

// Class names a title must not take. A module class of one of these names
// would capture every later control of that class in the program (a field
// created in WM_CREATE would then recurse). The platform's classes are
// refused by looking them up too; these are also those registered only
// when their library loads, such as the rich edit control's.
struct ReservedClass {
    const char *name;
};

static const ReservedClass kReservedClasses[] = {
    {"Button"}, {"ComboBox"}, {"ComboLBox"}, {"Edit"}, {"ListBox"}, {"MDIClient"},
    {"ScrollBar"}, {"Static"}, {"Message"}, {"#32768"}, {"#32769"}, {"#32770"}, {"#32771"},
    {"#32772"}, {"ToolbarWindow32"}, {"SysListView32"}, {"SysHeader32"}, {"SysTreeView32"},
    {"SysTabControl32"}, {"msctls_progress32"}, {"msctls_trackbar32"}, {"msctls_statusbar32"},
    {"msctls_updown32"}, {"msctls_hotkey32"}, {"tooltips_class32"}, {"ReBarWindow32"},
    {"ComboBoxEx32"}, {"SysAnimate32"}, {"SysMonthCal32"}, {"SysDateTimePick32"},
    {"SysIPAddress32"}, {"SysPager"}, {"SysLink"}, {"NativeFontCtl"}, {"RichEdit"},
    {"RichEdit20A"}, {"RichEdit20W"}, {"RichEdit50W"}, {"RICHEDIT50W"}, {"IME"},
};

// Class names are compared without regard to case, as the platform does.
static BOOL IsReservedClassName(const char *name) {
    for (const ReservedClass &r : kReservedClasses)
        if (lstrcmpiA(r.name, name) == 0) return TRUE;
    return FALSE;
}

// Registers the window's class. A class of the name that this family
// registered before and whose windows are all gone is registered anew (the
// platform keeps a class for the life of the process); one that still has a
// window, or that is not this family's, is refused.
static BOOL RegisterWindowClass(const WNDCLASSEXA *wc) {
    if (IsReservedClassName(wc->lpszClassName)) return FALSE;
    WNDCLASSEXA existing;
    ZeroMemory(&existing, sizeof existing);
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(wc->hInstance, wc->lpszClassName, &existing)) {
        if (existing.lpfnWndProc != AppWindowProc) return FALSE;
        // Fails while a window of the class exists: two live windows with one title stay impossible.
        if (!UnregisterClassA(wc->lpszClassName, wc->hInstance)) return FALSE;
        ktReleaseBackgroundBrush(existing.hbrBackground);
    }
    return RegisterClassExA(wc) != 0;
}

HWND kt_WindowCreate(HINSTANCE instance, const char *title, int x, int y, int width, int height,
                     const char *frame) {
    InitCommonControls();
    char className[250];
    // The platform's own string calls: a C99 snprintf would link a printf
    // emulation into every program just for these two lines.
    if (title && title[0]) lstrcpynA(className, title, sizeof className);
    else wsprintfA(className, "Class%li", (long)(LONG_PTR)instance);

    DWORD style = WS_CLIPCHILDREN, exStyle = 0, classStyle = CS_DBLCLKS;
    if (const FrameAtCreation *f = ktFindKeyword(kFramesAtCreation, frame)) {
        style |= f->style;
        exStyle |= f->exStyle;
        classStyle |= f->classStyle;
    }

    WNDCLASSEXA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.style = classStyle;
    wc.lpfnWndProc = AppWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.lpszClassName = className;
    if (!RegisterWindowClass(&wc)) return NULL;

    HWND window = CreateWindowExA(exStyle, className, title ? title : "", style, x, y, width,
                                  height + GetSystemMetrics(SM_CYCAPTION), NULL, NULL, instance, NULL);
    ShowWindow(window, SW_SHOWNORMAL);
    // Whatever took the focus while the window was created: the new window
    // always gets its background, unlike a later kt_WindowSetBackColor.
    if (window) ktReplaceBackgroundBrush(window, GetSysColor(COLOR_BTNFACE));
    return window;
}

// The move onto its own rectangle makes the new frame take effect only when
// the platform is told the frame changed; a plain move of the same size
// keeps the old client area under Wine.
static const KtTopFamily kWindowFamily = {&kt_WindowNeverFlattened, TRUE, TRUE};

int kt_WindowDestroy(HWND window) { return ktVerbDestroy(window); }
int kt_WindowShowAs(HWND window, const char *show) { return ktTopShowAs(window, show); }
int kt_WindowShow(HWND window) { return ktVerbShow(window, SW_SHOW); }
int kt_WindowHide(HWND window) { return ktTopHide(window); }
int kt_WindowMaximize(HWND window) { return ktTopShowReportingHidden(window, SW_SHOWMAXIMIZED); }

int kt_WindowModify(HWND window, const char *frame) {
    return ktTopRestyle(window, &kWindowFamily, ktTopApplyFrame, frame);
}

int kt_WindowSetLook(HWND window, const char *look) {
    return ktTopRestyle(window, &kWindowFamily, ktTopApplyLook, look);
}

int kt_WindowSizable(HWND window, const char *onOff) {
    return ktTopRestyle(window, &kWindowFamily, ktTopApplySizable, onOff);
}

int kt_WindowMove(HWND window, int x, int y) { return ktTopMove(window, x, y); }
int kt_WindowCenter(HWND window) { return ktTopCenter(window); }
int kt_WindowGetPos(HWND window) { return ktTopGetPos(window); }
int kt_WindowResize(HWND window, int width, int height) { return ktTopResize(window, width, height); }
int kt_WindowGetSize(HWND window) { return ktVerbGetSize(window); }
int kt_WindowSetText(HWND window, const char *text) { return ktVerbSetWindowText(window, text); }
int kt_WindowGetText(HWND window, char *buffer, int limit) { return ktTopGetText(window, buffer, limit); }
int kt_WindowRedraw(HWND window, const char *erase) { return ktVerbRedrawKeyword(window, erase); }
HWND kt_WindowSetFocus(HWND window) { return ktVerbSetFocus(window); }
HWND kt_WindowHasFocus(HWND window) { return ktTopHasFocus(window); }

int kt_WindowSetBackColor(HWND window, COLORREF color) {
    if (kt_WindowHasFocus(window)) ktReplaceBackgroundBrush(window, color);
    return 0;
}

int kt_WindowSetIcon(HWND window, const char *iconName) { return ktTopSetIcon(window, iconName); }
int kt_WindowSetSystemIcon(HWND window, const char *systemIcon) { return ktTopSetSystemIcon(window, systemIcon); }
