// Dialog windows from the application's templates: modeless ones restyled by
// the top-level window's keywords, modal and system-modal ones, and a sample.
// The rule a reader could miss: a frame keyword writes the class style of
// "#32770", which every dialog of the process shares, message boxes included.
#include "../core/keywords.h"
#include "../core/toplevel.h"
#include "../core/verbs.h"

int kt_DialogNeverFlattened = 1;

static const char kModelessTemplate[] = "kt_DLG_TEMPLATE_1";
static const char kModalTemplate[] = "kt_DLG_MODAL_TEMPLATE_1";
static const char kSystemModalTemplate[] = "kt_DLG_SYSTEM_MODAL_TEMPLATE_1";
static const char kDemoTemplate[] = "MODAL_DIALOG";
// Marks the dialogs kt_DialogCreate made: EndDialog only hides a modeless
// dialog, so these are destroyed instead.
static const char kModelessMark[] = "kt_ModelessDialog";

// Frame keywords at creation: each value is written only where its flag
// says so; the rest stays as the template made it.
enum { kWritesStyle = 1, kWritesExStyle = 2, kWritesClass = 4 };

struct DialogFrame {
    const char *keyword;
    int writes;
    DWORD style, exStyle, classStyle;
};

static const DWORD kCaptionMenu = WS_CAPTION | WS_SYSMENU;
static const int kStyleClass = kWritesStyle | kWritesClass;
static const int kStyleEx = kWritesStyle | kWritesExStyle;

static const DialogFrame kDialogFrames[] = {
    {"NOLIST", kWritesStyle, WS_POPUP | WS_DLGFRAME, 0, 0},
    {"TOOLWIN", kWritesExStyle, 0, WS_EX_TOOLWINDOW, 0},
    {"TOOLWIN_NOCLO", kStyleEx | kWritesClass, kCaptionMenu, WS_EX_TOOLWINDOW, CS_NOCLOSE | CS_DBLCLKS},
    {"TOOLWIN_CLO", kStyleEx | kWritesClass, kCaptionMenu, WS_EX_TOOLWINDOW, CS_DBLCLKS},
    {"EMPTYLIST", kWritesStyle, WS_CAPTION, 0, 0},
    {"NOCLO", kStyleClass, kCaptionMenu, 0, CS_NOCLOSE | CS_DBLCLKS},
    {"CLO", kWritesStyle, kCaptionMenu, 0, 0},
    {"QUE_NOCLO", kStyleEx | kWritesClass, kCaptionMenu, WS_EX_CONTEXTHELP, CS_NOCLOSE | CS_DBLCLKS},
    {"QUE_CLO", kStyleEx, kCaptionMenu, WS_EX_CONTEXTHELP, 0},
    {"NOMIN_MAX_NOCLO", kStyleClass, kCaptionMenu | WS_MAXIMIZEBOX, 0, CS_NOCLOSE | CS_DBLCLKS},
    {"MIN_NOMAX_NOCLO", kStyleClass, kCaptionMenu | WS_MINIMIZEBOX, 0, CS_NOCLOSE | CS_DBLCLKS},
    {"MIN_NOMAX_CLO", kWritesStyle, kCaptionMenu | WS_MINIMIZEBOX, 0, 0},
    {"NOMIN_MAX_CLO", kWritesStyle, kCaptionMenu | WS_MAXIMIZEBOX, 0, 0},
    {"MIN_MAX_NOCLO", kStyleClass, kCaptionMenu | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, CS_NOCLOSE | CS_DBLCLKS},
    {"MIN_MAX_CLO", kWritesStyle, kCaptionMenu | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 0},
};

// Restyles keep kt_LastX and kt_LastY, unlike the top-level window's.
static const KtTopFamily kDialogFamily = {&kt_DialogNeverFlattened, FALSE, TRUE};

static HINSTANCE InstanceOf(HWND w) { return (HINSTANCE)GetWindowLongPtrA(w, GWLP_HINSTANCE); }

static void ApplyCreationFrame(HWND dialog, const char *frame) {
    const DialogFrame *f = ktFindKeyword(kDialogFrames, frame);
    if (!f) return;
    if (f->writes & kWritesStyle) SetWindowLongPtrA(dialog, GWL_STYLE, (LONG_PTR)f->style);
    if (f->writes & kWritesExStyle) SetWindowLongPtrA(dialog, GWL_EXSTYLE, (LONG_PTR)f->exStyle);
    if (f->writes & kWritesClass) SetClassLongPtrA(dialog, GCL_STYLE, (LONG_PTR)f->classStyle);
}

HWND kt_DialogCreate(HWND parent, const char *title, int x, int y, int width, int height,
                     const char *frame, DLGPROC procedure) {
    HWND dialog = CreateDialogParamA(InstanceOf(parent), kModelessTemplate, parent, procedure, 0);
    if (!dialog) return NULL;
    SetPropA(dialog, kModelessMark, (HANDLE)1);
    // Hidden and collapsed while the styles change, so that no step is seen.
    ShowWindow(dialog, SW_HIDE);
    MoveWindow(dialog, 0, 0, 0, 0, TRUE);
    ApplyCreationFrame(dialog, frame);
    SetWindowTextA(dialog, title);
    // The outer size exactly as passed: no caption height added.
    MoveWindow(dialog, x, y, width, height, TRUE);
    ShowWindow(dialog, SW_SHOW);
    return dialog;
}

int kt_DialogModal(HWND owner, DLGPROC procedure) {
    return (int)DialogBoxParamA(InstanceOf(owner), kModalTemplate, owner, procedure, 0);
}

// The modality comes from the template's own style.
int kt_DialogSystemModal(HWND owner, DLGPROC procedure) {
    return (int)DialogBoxParamA(InstanceOf(owner), kSystemModalTemplate, owner, procedure, 0);
}

static const char kDemoCaption[] = "Tillverkad från dialog";

// Answers TRUE only to what it handles, so that the dialog manager still
// does the rest (the caption change among it).
INT_PTR CALLBACK kt_DialogModalDemoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        ShowWindow(dialog, SW_SHOW);
        SetWindowTextA(dialog, kDemoCaption);
        return TRUE;
    case WM_COMMAND:
        // Esc arrives as IDCANCEL, Enter and the template's button as their ids.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

HINSTANCE kt_DialogModalDemo(HWND owner) {
    HINSTANCE instance = InstanceOf(owner);
    DialogBoxParamA(instance, kDemoTemplate, owner, kt_DialogModalDemoProc, 0);
    return instance;
}

int kt_DialogEnd(HWND dialog) {
    if (GetPropA(dialog, kModelessMark)) {
        RemovePropA(dialog, kModelessMark);
        return DestroyWindow(dialog) ? 0 : 1;
    }
    if (EndDialog(dialog, IDCANCEL)) return 0;
    return DestroyWindow(dialog) ? 0 : 1;
}

int kt_DialogModify(HWND dialog, const char *frame) {
    return ktTopRestyle(dialog, &kDialogFamily, ktTopApplyFrame, frame);
}

int kt_DialogSetLook(HWND dialog, const char *look) {
    return ktTopRestyle(dialog, &kDialogFamily, ktTopApplyLook, look);
}

int kt_DialogSizable(HWND dialog, const char *onOff) {
    return ktTopRestyle(dialog, &kDialogFamily, ktTopApplySizable, onOff);
}

int kt_DialogShowAs(HWND dialog, const char *show) { return ktTopShowAs(dialog, show); }
int kt_DialogShow(HWND dialog) { return ktVerbShow(dialog, SW_RESTORE); }
int kt_DialogHide(HWND dialog) { return ktTopHide(dialog); }
int kt_DialogMaximize(HWND dialog) { return ktTopShowReportingHidden(dialog, SW_SHOWMAXIMIZED); }
int kt_DialogMove(HWND dialog, int x, int y) { return ktTopMove(dialog, x, y); }
int kt_DialogCenter(HWND dialog) { return ktTopCenter(dialog); }
int kt_DialogGetPos(HWND dialog) { return ktTopGetPos(dialog); }
int kt_DialogResize(HWND dialog, int width, int height) { return ktTopResize(dialog, width, height); }
int kt_DialogGetSize(HWND dialog) { return ktVerbGetSize(dialog); }
int kt_DialogRedraw(HWND dialog, const char *erase) { return ktVerbRedrawKeyword(dialog, erase); }
int kt_DialogSetText(HWND dialog, const char *text) { return ktVerbSetWindowText(dialog, text); }
int kt_DialogGetText(HWND dialog, char *buffer, int limit) { return ktTopGetText(dialog, buffer, limit); }
HWND kt_DialogHasFocus(HWND dialog) { return ktTopHasFocus(dialog); }
int kt_DialogSetIcon(HWND dialog, const char *iconName) { return ktTopSetIcon(dialog, iconName); }
int kt_DialogSetSystemIcon(HWND dialog, const char *systemIcon) { return ktTopSetSystemIcon(dialog, systemIcon); }
HBRUSH kt_DialogCreateBrush(HWND, COLORREF color) { return CreateSolidBrush(color); }
HWND kt_DialogActivate(HWND dialog) { return SetActiveWindow(dialog); }
