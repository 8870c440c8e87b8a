// Progress bars on the common "msctls_progress32" control: a range from 0 to
// a maximum, filled one fixed step at a time. The rule a reader could miss:
// the range is 16 bits wide, so only the low 16 bits of the maximum count,
// and a step past the maximum starts the bar again from 0.
#include "../core/keywords.h"
#include "../core/verbs.h"

struct Frame {
    const char *keyword;
    DWORD style;
};

static const Frame kFrames[] = {{"NORMAL", 0}, {"SUNKEN", WS_DLGFRAME}};

static HWND CreateBar(HWND parent, int x, int y, int width, int height, const char *frame, int maximum,
                      int step) {
    const Frame *f = ktFindKeyword(kFrames, frame);
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    HWND bar = CreateWindowExA(0, PROGRESS_CLASSA, NULL, WS_CHILD | WS_VISIBLE | (f ? f->style : 0), x, y,
                               width, height, parent, (HMENU)0, instance, NULL);
    SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, LOWORD(maximum)));
    SendMessageA(bar, PBM_SETSTEP, (WPARAM)step, 0);
    return bar;
}

HWND kt_ProgressCreate(HWND parent, int x, int y, int width, int height, const char *frame, int maximum,
                       int step) {
    return CreateBar(parent, x, y, width, height, frame, maximum, step);
}

HWND kt_ProgressModify(HWND bar, int x, int y, int width, int height, const char *frame, int maximum,
                       int step) {
    InitCommonControls();
    HWND parent = (HWND)GetWindowLongPtrA(bar, GWLP_HWNDPARENT);
    // Made before the old bar goes: a failed creation keeps the old bar.
    HWND successor = CreateBar(parent, x, y, width, height, frame, maximum, step);
    if (successor) DestroyWindow(bar);
    return successor;
}

int kt_ProgressStep(HWND bar) {
    SendMessageA(bar, PBM_STEPIT, 0, 0);
    return 0;
}

// Changes every progress bar of the process; the brush this replaces is
// deleted when the toolkit made it.
KT_VERB_SETBACKCOLOR(Progress)
KT_VERB_DESTROY(Progress)
KT_VERB_HIDE(Progress)
KT_VERB_SHOW(Progress, SW_SHOW)
KT_VERB_MOVE(Progress)
KT_VERB_CENTER(Progress)
KT_VERB_GETPOS(Progress)
KT_VERB_RESIZE(Progress)
KT_VERB_GETSIZE(Progress)
KT_VERB_FITPARENT(Progress)
