// Automatic check boxes ("SQUARE") and radio buttons ("ROUND"), sized to
// their caption: the caller gives only the top-left corner. The rule a
// reader could miss: the caption is measured with the font a window DC has
// when obtained, not with the font the control later shows.
#include "../core/keywords.h"
#include "../core/verbs.h"

struct Shape {
    const char *keyword;
    DWORD style;
};

static const Shape kShapes[] = {
    {"SQUARE", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX},
    {"ROUND", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON},
};

// Room for the box or the circle beside the caption, and its least height.
static const int kMarkWidth = 20;
static const int kLeastHeight = 16;
static const int kTextBufferSize = 255;

static SIZE CaptionSize(HWND measuredIn, const char *caption) {
    SIZE size = {0, 0};
    if (HDC dc = GetWindowDC(measuredIn)) {
        if (caption) GetTextExtentPoint32A(dc, caption, lstrlenA(caption), &size);
        ReleaseDC(measuredIn, dc);
    }
    size.cx += kMarkWidth;
    if (size.cy < kLeastHeight) size.cy = kLeastHeight;
    return size;
}

HWND kt_CheckCreate(HWND parent, int x, int y, const char *shape, const char *caption, int id) {
    SIZE size = CaptionSize(parent, caption);
    const Shape *s = ktFindKeyword(kShapes, shape);
    return CreateWindowExA(0, "button", caption, s ? s->style : 0, x, y, size.cx, size.cy, parent,
                           (HMENU)(INT_PTR)id, NULL, NULL);
}

int kt_CheckSet(HWND check) {
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    return 0;
}

int kt_CheckClear(HWND check) {
    SendMessageA(check, BM_SETCHECK, BST_UNCHECKED, 0);
    return 0;
}

int kt_CheckGetState(HWND check) { return ktVerbGetState(check); }

int kt_CheckSetText(HWND check, const char *caption) {
    SIZE size = CaptionSize(check, caption);
    SetWindowPos(check, NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE);
    return SetWindowTextA(check, caption) ? 0 : 1;
}

int kt_CheckGetText(HWND check, char *buffer) { return GetWindowTextA(check, buffer, kTextBufferSize); }

KT_VERB_DESTROY(Check)
KT_VERB_HIDE(Check)
KT_VERB_SHOW(Check, SW_SHOWNORMAL)
KT_VERB_MOVE(Check)
KT_VERB_DISABLE(Check)
KT_VERB_ENABLE(Check)
