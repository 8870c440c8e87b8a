// Up-down controls: a free-standing pair of arrows (no buddy) with a range
// and a start position, vertical or horizontal; every one has identifier 9,
// so the parent tells them apart by handle, through the decoder. The rule a
// reader could miss: the control and its scroll messages hold 16 bits, so
// the range and position are clamped to -32767..32767 at creation (a wider
// limit would reverse the arrows), and the decoder gives 0..65535.
#include "../core/keywords.h"
#include "../core/verbs.h"

#include <commctrl.h>

enum { kUpDownId = 9 };

struct Border {
    const char *keyword;
    DWORD style;
};

static const Border kBorders[] = {{"B", WS_BORDER}};

static int Clamp(int v) { return v < UD_MINVAL ? UD_MINVAL : v > UD_MAXVAL ? UD_MAXVAL : v; }

static HWND Create(HWND parent, int x, int y, int width, int height, const char *border, int upper, int lower,
                   int position, DWORD direction) {
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    const Border *b = ktFindKeyword(kBorders, border);
    DWORD style = WS_CHILD | WS_VISIBLE | (b ? b->style : 0) | direction;
    HWND control = CreateUpDownControl(style, 0, 0, 0, 0, parent, kUpDownId, instance, NULL, Clamp(upper),
                                       Clamp(lower), Clamp(position));
    if (control) MoveWindow(control, x, y, width, height, TRUE);
    return control;
}

HWND kt_UpDownCreate(HWND parent, int x, int y, int width, int height, const char *border, int upper, int lower,
                     int position) {
    return Create(parent, x, y, width, height, border, upper, lower, position, 0);
}

HWND kt_HorzUpDownCreate(HWND parent, int x, int y, int width, int height, const char *border, int upper,
                         int lower, int position) {
    return Create(parent, x, y, width, height, border, upper, lower, position, UDS_HORZ);
}

static int PositionFrom(HWND sender, WPARAM wParam, HWND control) {
    return sender == control ? (int)((wParam >> 16) & 0xFFFF) : -1;
}

int kt_UpDownPosition(HWND a, WPARAM wParam, HWND b) { return PositionFrom(a, wParam, b); }
int kt_HorzUpDownPosition(HWND a, WPARAM wParam, HWND b) { return PositionFrom(a, wParam, b); }

#define KT_UPDOWN_VERBS(F)                                                                           \
    KT_VERB_DESTROY(F) KT_VERB_HIDE(F) KT_VERB_SHOW(F, SW_SHOWNORMAL) KT_VERB_MOVE(F) KT_VERB_CENTER(F) \
    KT_VERB_GETPOS(F) KT_VERB_RESIZE(F) KT_VERB_GETSIZE(F) KT_VERB_FITPARENT(F) KT_VERB_DISABLE(F)       \
    KT_VERB_ENABLE(F) KT_VERB_REDRAW_KEYWORD(F)

KT_UPDOWN_VERBS(UpDown)
KT_UPDOWN_VERBS(HorzUpDown)
