// Trackbars (sliders) on the common "msctls_trackbar32" control, horizontal
// or vertical over a range from 0 to a maximum, with automatic ticks.
// Keywords compare with lstrcmpA. The rules a reader could miss: only the
// low 16 bits of the maximum count, and the scroll decoder answers the
// control's own position for every request but the thumb's, since the
// end-of-tracking request follows every key and mouse action.
#include "../core/keywords.h"
#include "../core/verbs.h"

struct Orientation {
    const char *keyword;
    DWORD style;
};

static const Orientation kOrientations[] = {{"H", TBS_HORZ}, {"V", TBS_VERT}};

struct Frame {
    const char *keyword;
    DWORD style, exStyle;
};

static const Frame kFrames[] = {
    {"NORMAL", 0, 0},
    {"SUNKEN", 0, WS_EX_CLIENTEDGE},
    {"BAR", WS_DLGFRAME, 0},
    {"EDGE", WS_DLGFRAME, WS_EX_CLIENTEDGE},
};

struct Setting {
    const char *keyword;
    UINT request;
};

static const Setting kSettings[] = {
    {"TICS", TBM_GETNUMTICS},        {"CLICKSTEPS", TBM_GETPAGESIZE}, {"SLIDERPOS", TBM_GETPOS},
    {"SLIDERPOSNR", TBM_GETRANGEMAX}, {"BUTTLENGTH", TBM_GETTHUMBLENGTH},
};

static HWND CreateSlider(HWND parent, const char *orientation, int x, int y, int width, int height,
                         const char *frame, int maximum, int pageSize, int position) {
    const Orientation *o = ktFindKeyword(kOrientations, orientation, kCompareLstrcmpA);
    const Frame *f = ktFindKeyword(kFrames, frame, kCompareLstrcmpA);
    DWORD style = WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS | (o ? o->style : TBS_HORZ) | (f ? f->style : 0);
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    HWND slider = CreateWindowExA(f ? f->exStyle : 0, TRACKBAR_CLASSA, NULL, style, x, y, width, height, parent,
                                  (HMENU)0, instance, NULL);
    // Set apart rather than as one TBM_SETRANGE, whose high word the control
    // reads as signed: a maximum of 40,000 would become negative.
    SendMessageA(slider, TBM_SETRANGEMIN, FALSE, 0);
    SendMessageA(slider, TBM_SETRANGEMAX, TRUE, (LPARAM)LOWORD(maximum));
    SendMessageA(slider, TBM_SETPAGESIZE, 0, (LPARAM)pageSize);
    SendMessageA(slider, TBM_SETPOS, TRUE, (LPARAM)position);
    return slider;
}

HWND kt_TrackbarCreate(HWND parent, const char *orientation, int x, int y, int width, int height,
                       const char *frame, int maximum, int pageSize, int position) {
    return CreateSlider(parent, orientation, x, y, width, height, frame, maximum, pageSize, position);
}

HWND kt_TrackbarModify(HWND slider, const char *orientation, int x, int y, int width, int height,
                       const char *frame, int maximum, int pageSize, int position) {
    InitCommonControls();
    HWND parent = (HWND)GetWindowLongPtrA(slider, GWLP_HWNDPARENT);
    // Made before the old trackbar goes: a failed creation keeps the old one.
    HWND successor = CreateSlider(parent, orientation, x, y, width, height, frame, maximum, pageSize, position);
    if (successor) DestroyWindow(slider);
    return successor;
}

int kt_TrackbarSetPos(HWND slider, int position) {
    SendMessageA(slider, TBM_SETPOS, TRUE, (LPARAM)position);
    return 0;
}

int kt_TrackbarGetInfo(HWND slider, const char *setting) {
    const Setting *s = ktFindKeyword(kSettings, setting, kCompareLstrcmpA);
    return s ? (int)SendMessageA(slider, s->request, 0, 0) : 0;
}

int kt_TrackbarScrollPos(HWND ignored, WPARAM wParam, HWND slider) {
    (void)ignored;
    UINT request = LOWORD(wParam);
    if (request == TB_THUMBPOSITION || request == TB_THUMBTRACK) return HIWORD(wParam);
    return (int)SendMessageA(slider, TBM_GETPOS, 0, 0);
}

KT_VERB_CLEARFOCUS(Trackbar)
KT_VERB_DESTROY(Trackbar)
KT_VERB_HIDE(Trackbar)
KT_VERB_SHOW(Trackbar, SW_SHOW)
KT_VERB_MOVE(Trackbar)
KT_VERB_CENTER(Trackbar)
KT_VERB_GETPOS(Trackbar)
KT_VERB_RESIZE(Trackbar)
KT_VERB_GETSIZE(Trackbar)
KT_VERB_FITPARENT(Trackbar)
KT_VERB_DISABLE(Trackbar)
KT_VERB_ENABLE(Trackbar)
KT_VERB_REDRAW_KEYWORD(Trackbar)
KT_VERB_SETFOCUS(Trackbar)
