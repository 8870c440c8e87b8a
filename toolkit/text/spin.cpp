// Spin edit fields: one-line "EDIT" controls with a vertical scroll bar whose
// arrows step a counter the caller keeps. The field forwards its scroll
// requests to the parent with its own handle (the control itself gets them
// with lParam 0), and keys as the edit field does, except that Tab is typed,
// not taken as an advance request. Everything else is the edit field's body
// (textfield.cpp) over this family's own slot, brush and selection buffer.
#include <stdlib.h>

#include "../core/verbs.h"
#include "textfield.h"

static WNDPROC gSpinPrevProc = NULL;
static HBRUSH gSpinBrush = NULL;
static char *gSpinSelection = NULL;

static const DWORD kSpinStyle = WS_VSCROLL | ES_WANTRETURN | WS_TABSTOP | WS_VISIBLE | WS_CHILD |
                                ES_NOHIDESEL;

LRESULT CALLBACK kt_SpinEditProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_KEYDOWN && !ktFieldIsCaretKey(wp) && ktFieldForwardKeyDown(w, wp)) return 0;
    if (m == WM_CHAR && wp == '\r') {
        kt_AdvancePending = 1;
        return 0;
    }
    if (m == WM_VSCROLL) PostMessageA(GetParent(w), WM_VSCROLL, LOWORD(wp), (LPARAM)w);
    return ktFieldPassOn(gSpinPrevProc, w, m, wp, lp);
}

HWND kt_SpinEditCreate(HWND parent, int x, int y, int width, int height, const char *align, int limit) {
    return ktFieldCreateSubclassed(parent, WS_EX_CLIENTEDGE, ktFieldAlignment(align) | kSpinStyle, x,
                                   y, width, height, limit, &gSpinPrevProc, kt_SpinEditProc);
}

HWND kt_SpinEditModify(HWND field, int x, int y, int width, int height, const char *frame,
                       const char *align, int limit) {
    DWORD exStyle, added;
    ktFieldFrame(frame, &exStyle, &added);
    HWND successor = ktFieldRecreate(field, exStyle, ktFieldAlignment(align) | added | kSpinStyle, x,
                                     y, width, height, limit);
    ktFieldSubclass(successor, &gSpinPrevProc, kt_SpinEditProc);
    return successor;
}

int kt_SpinEditStep(HWND field, WPARAM wParam, LPARAM lParam, char *buffer, int value) {
    if ((HWND)lParam != field) return value;
    if (SendMessageA(field, EM_GETMODIFY, 0, 0)) {
        if (buffer) ktVerbGetTextLimited(field, buffer, 0);
        SendMessageA(field, EM_SETMODIFY, FALSE, 0);
    }
    if (LOWORD(wParam) == SB_LINEUP && value >= 1) value--;
    if (LOWORD(wParam) == SB_LINEDOWN) value++;
    if (buffer && !SendMessageA(field, EM_GETMODIFY, 0, 0))
        SendMessageA(field, WM_SETTEXT, 0, (LPARAM)buffer);
    return value;
}

// The limit itself is the size (not limit + 2 as in the edit field).
int kt_SpinEditGetText(HWND field, char *buffer) { return ktVerbGetTextLimited(field, buffer, 0); }

KT_FIELD_COPIES(SpinEdit, gSpinBrush, gSpinSelection)

KT_VERB_SETTEXT_MESSAGE(SpinEdit)
KT_VERB_CREATEFONT(SpinEdit)
KT_VERB_SETFONT(SpinEdit)
KT_VERBS_STANDARD(SpinEdit, SW_SHOW)
