// Status bars along the bottom of a parent, in up to 20 parts. The caller
// lays out parts 1, 2, 3, ... giving each its own width; the family adds the
// widths into the right edges the control needs. The rules a reader could
// miss: the layout is process-wide, shared by every status bar, and a call
// for the highest part laid out so far closes it (the sum starts again at
// 0); part numbers outside 1 to 20 do nothing. Keywords compare with lstrcmpA.
#include <stdlib.h>
#include <string.h>

#include "../core/keywords.h"
#include "../core/verbs.h"

enum { kParts = 20 };

int kt_StatusBarEdges[kParts] = {0};
int kt_StatusBarWidthSum = 0;
int kt_StatusBarHighestPart = 0;
int kt_StatusBarTop = 0;

struct Frame {
    const char *keyword;
    DWORD style;
};

static const Frame kFrames[] = {
    {"NOBAR", 0},
    {"NOBARSIZEGRIP", SBARS_SIZEGRIP},
    {"BAR", WS_DLGFRAME},
    {"BARSIZEGRIP", WS_DLGFRAME | SBARS_SIZEGRIP},
};

struct DrawingType {
    const char *keyword;
    WPARAM type;
};

static const DrawingType kDrawingTypes[] = {
    {"SUNKEN", SBT_RTLREADING}, {"FLAT", SBT_NOBORDERS}, {"BAR", SBT_POPOUT}};

static BOOL IsPart(int part) { return part >= 1 && part <= kParts; }

static WPARAM TypeOf(const char *keyword) {
    const DrawingType *d = ktFindKeyword(kDrawingTypes, keyword, kCompareLstrcmpA);
    return d ? d->type : 0;
}

static HWND CreateBar(HWND parent, const char *frame) {
    const Frame *f = ktFindKeyword(kFrames, frame, kCompareLstrcmpA);
    return CreateStatusWindowA(WS_CHILD | WS_VISIBLE | (f ? f->style : 0), NULL, parent, 0);
}

HWND kt_StatusBarCreate(HWND parent, const char *frame) { return CreateBar(parent, frame); }

HWND kt_StatusBarModify(HWND bar, const char *frame) {
    InitCommonControls();
    HWND parent = (HWND)GetWindowLongPtrA(bar, GWLP_HWNDPARENT);
    // Made before the old bar goes: a failed creation keeps the old bar.
    HWND successor = CreateBar(parent, frame);
    if (!successor) return NULL;
    DestroyWindow(bar);
    // The parent's own size handling places the new bar.
    PostMessageA(parent, WM_SIZE, 0, 0);
    return successor;
}

// The steps both layout operations share; the text of an empty part is
// none, without borders.
static void LayOut(HWND bar, int part, int width, WPARAM type, const char *text, BOOL empty) {
    if (!IsPart(part)) return;
    RECT client;
    GetClientRect((HWND)GetWindowLongPtrA(bar, GWLP_HWNDPARENT), &client);
    kt_StatusBarEdges[part - 1] = kt_StatusBarWidthSum + width;
    SendMessageA(bar, SB_SETPARTS, kParts, (LPARAM)kt_StatusBarEdges);
    SendMessageA(bar, SB_SETTEXTA, (WPARAM)(part - 1) | type, (LPARAM)text);
    kt_StatusBarWidthSum += width;
    if (part == kt_StatusBarHighestPart) {
        // Closing: the bar fits itself to the parent's width again.
        SendMessageA(bar, WM_SIZE, 0, MAKELPARAM(client.right, 0));
        kt_StatusBarWidthSum = 0;
        if (empty) InvalidateRect(bar, NULL, TRUE);
        else if (kt_StatusBarTop > 0) SetWindowPos(bar, NULL, 0, kt_StatusBarTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    if (part > kt_StatusBarHighestPart) kt_StatusBarHighestPart = part;
}

int kt_StatusBarSetPart(HWND bar, int part, int width, const char *type, const char *text) {
    LayOut(bar, part, width, TypeOf(type), text, FALSE);
    return 0;
}

int kt_StatusBarSetEmptyPart(HWND bar, int part, int width) {
    LayOut(bar, part, width, SBT_NOBORDERS, NULL, TRUE);
    return 0;
}

int kt_StatusBarSetText(HWND bar, int part, const char *type, const char *text) {
    if (!IsPart(part)) return 0;
    SendMessageA(bar, SB_SETTEXTA, (WPARAM)(part - 1) | TypeOf(type), (LPARAM)text);
    InvalidateRect(bar, NULL, TRUE);
    return 0;
}

int kt_StatusBarGetText(HWND bar, int part, char *buffer) {
    if (!buffer) return 0;
    // The control leaves the buffer untouched for a part without text: the
    // terminator is ours, after the length the control reports.
    buffer[0] = 0;
    if (!IsPart(part)) return 0;
    LRESULT result = SendMessageA(bar, SB_GETTEXTA, (WPARAM)(part - 1), (LPARAM)buffer);
    buffer[LOWORD(result)] = 0;
    return (int)strlen(buffer);
}

int kt_StatusBarGetTextSized(HWND bar, int part, char *buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    if (!IsPart(part)) return 0;
    // SB_GETTEXTA takes no size: read into a block of the part's own length.
    DWORD length = LOWORD(SendMessageA(bar, SB_GETTEXTLENGTHA, (WPARAM)(part - 1), 0));
    char *text = (char *)calloc((size_t)length + 1, 1);
    if (!text) return 0;
    SendMessageA(bar, SB_GETTEXTA, (WPARAM)(part - 1), (LPARAM)text);
    text[length] = 0;
    lstrcpynA(buffer, text, size);
    free(text);
    return (int)strlen(buffer);
}

int kt_StatusBarSetTop(HWND bar, int y) {
    kt_StatusBarTop = y;
    return SetWindowPos(bar, NULL, 0, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER) ? 0 : 1;
}

// Only the vertical position: kt_LastX keeps what an earlier query left.
int kt_StatusBarGetPos(HWND bar) {
    int x = kt_LastX;
    ktVerbGetPos(bar);
    kt_LastX = x;
    return 0;
}

// Changes every status bar of the process; the brush this replaces is
// deleted when the toolkit made it.
KT_VERB_SETBACKCOLOR(StatusBar)
KT_VERB_DESTROY(StatusBar)
KT_VERB_HIDE(StatusBar)
KT_VERB_SHOW(StatusBar, SW_SHOW)
KT_VERB_CREATEFONT(StatusBar)
KT_VERB_SETFONT(StatusBar)
