/*
 * Maps the frame, look, sizing and show keywords to window styles, class styles and show commands
 * through keyword tables. ktTopRestyle applies one keyword through the family's callback, sets the
 * window's outer rectangle again and shows the window. The look keywords read and clear the
 * family's never-flattened flag, so whether "NORMAL" writes its style depends on the looks applied
 * before it. The position and size verbs work in screen coordinates and report through kt_LastX
 * and kt_LastY.
 */
#include "toplevel.h"

#include "keywords.h"

// What a frame restyle writes, whole, for each keyword.
struct FrameRestyle {
    const char *keyword;
    DWORD exStyle, style, classStyle;
};

static const DWORD kRedrawClass = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
static const DWORD kCaptionMenu = WS_CAPTION | WS_SYSMENU;

// Each value replaces the old one rather than adding bits, so "TOOLWIN" also drops WS_SYSMENU. The
// class style belongs to the window class, so CS_NOCLOSE reaches every window of that class.
static const FrameRestyle kFrameRestyles[] = {
    {"NOLIST", WS_EX_WINDOWEDGE, WS_POPUP | WS_DLGFRAME, kRedrawClass},
    {"TOOLWIN", WS_EX_TOOLWINDOW, WS_CAPTION, kRedrawClass},
    {"TOOLWIN_NOCLO", WS_EX_TOOLWINDOW, kCaptionMenu, CS_NOCLOSE | kRedrawClass},
    {"TOOLWIN_CLO", WS_EX_TOOLWINDOW, kCaptionMenu, kRedrawClass},
    {"EMPTYLIST", WS_EX_WINDOWEDGE, WS_CAPTION, kRedrawClass},
    {"NOCLO", WS_EX_WINDOWEDGE, kCaptionMenu, CS_NOCLOSE | kRedrawClass},
    {"CLO", WS_EX_WINDOWEDGE, kCaptionMenu, kRedrawClass},
    {"QUE_NOCLO", WS_EX_CONTEXTHELP, kCaptionMenu, CS_NOCLOSE | kRedrawClass},
    {"QUE_CLO", WS_EX_CONTEXTHELP, kCaptionMenu, kRedrawClass},
    {"NOMIN_MAX_NOCLO", WS_EX_WINDOWEDGE, kCaptionMenu | WS_MAXIMIZEBOX, CS_NOCLOSE | kRedrawClass},
    {"MIN_NOMAX_NOCLO", WS_EX_WINDOWEDGE, kCaptionMenu | WS_MINIMIZEBOX, CS_NOCLOSE | kRedrawClass},
    {"MIN_NOMAX_CLO", WS_EX_WINDOWEDGE, kCaptionMenu | WS_MINIMIZEBOX, kRedrawClass},
    {"NOMIN_MAX_CLO", WS_EX_WINDOWEDGE, kCaptionMenu | WS_MAXIMIZEBOX, kRedrawClass},
    {"MIN_MAX_NOCLO", WS_EX_WINDOWEDGE, kCaptionMenu | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
     CS_NOCLOSE | kRedrawClass},
    {"MIN_MAX_CLO", WS_EX_WINDOWEDGE, kCaptionMenu | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, kRedrawClass},
};

static void SetLong(HWND w, int index, DWORD value) { SetWindowLongPtrA(w, index, (LONG_PTR)value); }

void ktTopApplyFrame(HWND w, const char *frame, const KtTopFamily *) {
    if (const FrameRestyle *f = ktFindKeyword(kFrameRestyles, frame)) {
        SetLong(w, GWL_EXSTYLE, f->exStyle);
        SetLong(w, GWL_STYLE, f->style);
        SetClassLongPtrA(w, GCL_STYLE, (LONG_PTR)f->classStyle);
    }
}

// Look keywords, checked in this order. The style is written before the
// extended style; "NORMAL" writes its style only after a flattening look.
enum { kStyleKeep, kStyleSet, kStyleSetIfFlattened };

struct LookKeyword {
    const char *keyword;
    int styleRule;
    DWORD style;
    BOOL setsExStyle;
    DWORD exStyle;
    BOOL flattens;
};

static const LookKeyword kLooks[] = {
    {"TRANSPARENT", kStyleKeep, 0, TRUE, WS_EX_TRANSPARENT, TRUE},
    {"FLAT", kStyleSet, WS_POPUP, FALSE, 0, TRUE},
    {"FLAT_BORDER", kStyleSet, WS_POPUP | WS_BORDER, FALSE, 0, TRUE},
    {"SUNKEN", kStyleSet, WS_POPUP, TRUE, WS_EX_CLIENTEDGE, TRUE},
    {"NORMAL", kStyleSetIfFlattened, WS_DLGFRAME, TRUE, WS_EX_WINDOWEDGE, FALSE},
    {"NORMAL_SUNKEN", kStyleKeep, 0, TRUE, WS_EX_CLIENTEDGE, FALSE},
};

void ktTopApplyLook(HWND w, const char *look, const KtTopFamily *family) {
    if (const LookKeyword *k = ktFindKeyword(kLooks, look)) {
        // Example: after "FLAT" the flag is 0, so a later "NORMAL" replaces WS_POPUP with
        // WS_DLGFRAME and writes WS_EX_WINDOWEDGE. While the flag is still nonzero, "NORMAL"
        // writes only the extended style.
        if (k->styleRule == kStyleSet || (k->styleRule == kStyleSetIfFlattened && !*family->neverFlattened))
            SetLong(w, GWL_STYLE, k->style);
        if (k->setsExStyle) SetLong(w, GWL_EXSTYLE, k->exStyle);
        if (k->flattens) *family->neverFlattened = 0;
    }
}

// "OFF" toggles rather than clears: on a window without a sizing border it adds one.
struct SizableKeyword {
    const char *keyword;
    BOOL toggles;
};

static const SizableKeyword kSizable[] = {{"ON", FALSE}, {"OFF", TRUE}};

void ktTopApplySizable(HWND w, const char *onOff, const KtTopFamily *) {
    if (const SizableKeyword *k = ktFindKeyword(kSizable, onOff)) {
        DWORD style = (DWORD)GetWindowLongPtrA(w, GWL_STYLE);
        // "ON" ORs in the bit and is idempotent. "OFF" XORs it, so two "OFF" calls on a sizable
        // window remove the border and then add it back.
        SetLong(w, GWL_STYLE, k->toggles ? style ^ WS_THICKFRAME : style | WS_THICKFRAME);
    }
}

int ktTopRestyle(HWND w, const KtTopFamily *family, KtTopApply apply, const char *keyword) {
    apply(w, keyword, family);
    RECT r;
    GetWindowRect(w, &r);
    // The rectangle is read after apply, so the outer size stays the same and the new frame styles
    // take effect on the move.
    if (family->framesChanged)
        SetWindowPos(w, NULL, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    else
        MoveWindow(w, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    ShowWindow(w, SW_SHOWNORMAL);
    if (family->clearsLast) {
        kt_LastX = 0;
        kt_LastY = 0;
    }
    return 0;
}

struct ShowKeyword {
    const char *keyword;
    int command;
};

static const ShowKeyword kShowKeywords[] = {
    {"HIDE", SW_HIDE},
    {"MAXI", SW_SHOWMAXIMIZED},
    {"MINI", SW_MINIMIZE},
    {"RESTORE", SW_RESTORE},
    {"SHOW", SW_SHOW},
    {"DEFAULT", SW_SHOWDEFAULT},
    {"ACTIVMAXI", SW_SHOWMAXIMIZED},
    {"ACTIVMINI", SW_SHOWMINIMIZED},
    {"INACTMINI", SW_SHOWMINNOACTIVE},
    {"INACTIV", SW_SHOWNA},
    {"INACTRESENT", SW_SHOWNOACTIVATE},
    {"NORMAL", SW_SHOWNORMAL},
};

// ShowWindow returns nonzero when the window was visible before the call, so this gives 0 for
// visible and 1 for hidden.
int ktTopShowReportingHidden(HWND w, int command) { return ShowWindow(w, command) ? 0 : 1; }

int ktTopShowAs(HWND w, const char *show) {
    if (const ShowKeyword *k = ktFindKeyword(kShowKeywords, show)) return ktTopShowReportingHidden(w, k->command);
    // No command for an unknown keyword: report the state without changing it.
    return IsWindowVisible(w) ? 0 : 1;
}

int ktTopHide(HWND w) {
    // Without SWP_NOMOVE the window would also move to (0, 0).
    return SetWindowPos(w, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW) ? 0 : 1;
}

int ktTopMove(HWND w, int x, int y) {
    RECT r;
    GetWindowRect(w, &r);
    // KT_KEEP_CURRENT is checked for each coordinate separately, and the size is always the
    // current outer size.
    if (x == KT_KEEP_CURRENT) x = r.left;
    if (y == KT_KEEP_CURRENT) y = r.top;
    MoveWindow(w, x, y, r.right - r.left, r.bottom - r.top, TRUE);
    return 0;
}

// Half a caption height above the exact centre, as the caption is subtracted twice.
int ktTopCenter(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    int x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    // Example: on a 1024x768 screen with a 400x300 window and a 20-pixel caption, x is 312 and y
    // is (768-300-20)/2 = 224, which is 10 above the exact 234.
    int y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top) - GetSystemMetrics(SM_CYCAPTION)) / 2;
    SetWindowPos(w, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return 0;
}

int ktTopGetPos(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    kt_LastX = r.left;
    kt_LastY = r.top;
    return 0;
}

int ktTopResize(HWND w, int width, int height) {
    RECT r;
    GetWindowRect(w, &r);
    if (width == KT_KEEP_CURRENT) width = r.right - r.left;
    if (height == KT_KEEP_CURRENT) height = r.bottom - r.top;
    else height += GetSystemMetrics(SM_CYCAPTION);
    MoveWindow(w, r.left, r.top, width, height, TRUE);
    return 0;
}

// The limit counts characters without the terminator: limit + 1 bytes are
// written. A negative limit writes nothing (the platform would take a
// negative size as no size at all only by luck).
int ktTopGetText(HWND w, char *buffer, int limit) {
    if (limit < 0 || !buffer) return 0;
    // Adding 1 to 0x7FFFFFFF would overflow int, so that limit is passed unchanged.
    return GetWindowTextA(w, buffer, limit == 0x7FFFFFFF ? limit : limit + 1);
}

// The && w test makes a null window give NULL even when no window has focus.
HWND ktTopHasFocus(HWND w) { return GetFocus() == w && w ? w : NULL; }

static int SetClassIcon(HWND w, HINSTANCE instance, const char *name) {
    // A null instance makes LoadIconA look up the system icons. The icon is set on the class, so
    // every window of that class changes.
    SetClassLongPtrA(w, GCLP_HICON, (LONG_PTR)LoadIconA(instance, name));
    return 0;
}

int ktTopSetIcon(HWND w, const char *iconName) {
    return SetClassIcon(w, (HINSTANCE)GetWindowLongPtrA(w, GWLP_HINSTANCE), iconName);
}

int ktTopSetSystemIcon(HWND w, const char *systemIcon) { return SetClassIcon(w, NULL, systemIcon); }
