// The docked toolbar ("ToolbarWindow32"): image buttons and separators
// added one call at a time, each button with its own bitmap, docked to a
// side of the parent's client area and driven by command identifier. All
// keywords compare with lstrcmpA. The rule a reader could miss: a button's
// image is the index the toolbar gives its bitmap, never a running count, so
// filling toolbars in any order, or a bitmap that fails to load, cannot
// give a button another button's picture.
#include "../core/bitmaps.h"
#include "../core/keywords.h"
#include "../core/verbs.h"

#include <commctrl.h>

int kt_ToolbarImageCount = 0;

enum { kToolbarId = 1000 };
static const DWORD kToolbarStyle =
    WS_CHILD | WS_VISIBLE | CCS_TOP | CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_TOOLTIPS;
// The toolkit's toolbars leave room for the parent's 1-pixel edges.
static const int kInset = 2;

struct Bits {
    const char *keyword;
    DWORD bits;
};

static const Bits kFrames[] = {{"NOBORDER", 0}, {"BORDER", WS_BORDER}, {"BAR", WS_DLGFRAME}};
static const Bits kKinds[] = {{"PUSH", TBSTYLE_BUTTON}, {"PUSHDOWN", TBSTYLE_CHECK}, {"PUSHDOWNGROUP", TBSTYLE_CHECKGROUP}};
static const Bits kStates[] = {
    {"HIDE", TBSTATE_HIDDEN},
    {"ACTIVE", TBSTATE_ENABLED},
    {"ACTIVEDOWN", TBSTATE_ENABLED | TBSTATE_CHECKED},
    {"NONACTIVE", TBSTATE_INDETERMINATE},
    {"NONACTIVEDOWN", TBSTATE_CHECKED},
};
static const Bits kBreaks[] = {{"BREAK", TBSTATE_WRAP}};
static const Bits kPlacements[] = {{"SIDE", 0}, {"BREAK", TBSTATE_WRAP}};

struct SeparatorKind {
    const char *keyword;
    BYTE style;
    BOOL widthIsImage;  // the width goes in the image field; else no image
};

static const SeparatorKind kSeparatorKinds[] = {{"BUTT", TBSTYLE_BUTTON, FALSE}, {"SPACE", TBSTYLE_SEP, TRUE}};

// A side: along the top or bottom (horizontal) or a side edge, at the near
// (top, left) or far (bottom, right) edge.
struct Side {
    const char *keyword;
    BOOL horizontal, farEdge;
};

static const Side kSides[] = {{"T", TRUE, FALSE}, {"B", TRUE, TRUE}, {"L", FALSE, FALSE}, {"R", FALSE, TRUE}};

static DWORD BitsOf(const Bits *row) { return row ? row->bits : 0; }

template <size_t N>
static DWORD Lookup(const Bits (&table)[N], const char *keyword) {
    return BitsOf(ktFindKeyword(table, keyword, kCompareLstrcmpA));
}

static HWND ParentOf(HWND w) { return (HWND)GetWindowLongPtrA(w, GWLP_HWNDPARENT); }
static HINSTANCE InstanceOf(HWND w) { return (HINSTANCE)GetWindowLongPtrA(w, GWLP_HINSTANCE); }

HWND kt_ToolbarCreate(HWND parent, const char *frame, int height) {
    DWORD style = kToolbarStyle | Lookup(kFrames, frame);
    HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, NULL, style, 0, 0, 0, 0, parent, (HMENU)kToolbarId,
                                   InstanceOf(parent), NULL);
    kt_ToolbarImageCount = 0;
    if (!toolbar) return NULL;
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    if (height > 0) {
        RECT client;
        GetClientRect(parent, &client);
        MoveWindow(toolbar, 0, 0, client.right - kInset, height, TRUE);
    }
    return toolbar;
}

static int Place(HWND toolbar, const char *side, int thickness, int x, int y, int extra, int inset) {
    const Side *s = ktFindKeyword(kSides, side, kCompareLstrcmpA);
    if (!s) return 1;
    RECT client;
    GetClientRect(ParentOf(toolbar), &client);
    int w = client.right - inset, h = client.bottom - inset;
    BOOL moved;
    if (s->horizontal)
        moved = MoveWindow(toolbar, x, s->farEdge ? h + y - thickness : y, w + extra - x, thickness, TRUE);
    else
        moved = MoveWindow(toolbar, s->farEdge ? w + x - thickness : x, y, thickness, h + extra - y, TRUE);
    return moved ? 0 : 1;
}

int kt_ToolbarPlaceInset(HWND toolbar, const char *side, int thickness, int x, int y, int extra) {
    return Place(toolbar, side, thickness, x, y, extra, kInset);
}

int kt_ToolbarPlace(HWND toolbar, const char *side, int thickness, int x, int y, int extra) {
    return Place(toolbar, side, thickness, x, y, extra, 0);
}

int kt_ToolbarSetColor(HWND toolbar, COLORREF color) {
    ktReplaceBackgroundBrush(toolbar, color);
    return 0;
}

int kt_ToolbarSetParent(HWND toolbar, HWND parent) {
    SendMessageA(toolbar, TB_SETPARENT, (WPARAM)parent, 0);
    return 0;
}

int kt_ToolbarSetBitmapSize(HWND toolbar, int width, int height) {
    SendMessageA(toolbar, TB_SETBITMAPSIZE, 0, MAKELONG(width, height));
    return 0;
}

// The button's own image: the toolbar's index for the bitmap (the same
// bitmap added twice is one image), or none when it cannot be loaded.
static int AddImage(HWND toolbar, const char *bitmapName) {
    ++kt_ToolbarImageCount;
    HBITMAP bitmap = ktSharedBitmap(InstanceOf(ParentOf(toolbar)), bitmapName);
    if (!bitmap) return I_IMAGENONE;
    TBADDBITMAP add = {NULL, (UINT_PTR)bitmap};
    LRESULT index = SendMessageA(toolbar, TB_ADDBITMAP, 1, (LPARAM)&add);
    return index < 0 ? I_IMAGENONE : (int)index;
}

static TBBUTTON Button(HWND toolbar, const char *kind, const char *state, const char *lineBreak,
                       const char *bitmapName, INT_PTR text, int id) {
    TBBUTTON b = {};
    b.iBitmap = AddImage(toolbar, bitmapName);
    b.idCommand = id;
    b.fsState = (BYTE)(Lookup(kStates, state) + Lookup(kBreaks, lineBreak));
    b.fsStyle = (BYTE)Lookup(kKinds, kind);
    b.iString = text;
    return b;
}

int kt_ToolbarAddButton(HWND toolbar, const char *kind, const char *state, const char *lineBreak,
                        const char *bitmapName, INT_PTR text, int id) {
    TBBUTTON b = Button(toolbar, kind, state, lineBreak, bitmapName, text, id);
    SendMessageA(toolbar, TB_ADDBUTTONSA, 1, (LPARAM)&b);
    return 0;
}

int kt_ToolbarInsertButton(HWND toolbar, const char *kind, const char *state, const char *lineBreak,
                           const char *bitmapName, INT_PTR text, int position, int id) {
    TBBUTTON b = Button(toolbar, kind, state, lineBreak, bitmapName, text, id);
    SendMessageA(toolbar, TB_INSERTBUTTONA, (WPARAM)(position - 1), (LPARAM)&b);
    return 0;
}

int kt_ToolbarAddSeparator(HWND toolbar, const char *kind, const char *placement, int width) {
    const SeparatorKind *k = ktFindKeyword(kSeparatorKinds, kind, kCompareLstrcmpA);
    if (!k) return 0;  // no kind, nothing to add
    TBBUTTON b = {};
    b.fsStyle = k->style;
    b.iBitmap = k->widthIsImage ? width : -1;
    b.fsState = (BYTE)Lookup(kPlacements, placement);
    SendMessageA(toolbar, TB_ADDBUTTONSA, 1, (LPARAM)&b);
    return 0;
}

static int Code(LRESULT ok) { return ok ? 0 : 1; }

int kt_ToolbarDeleteButton(HWND toolbar, int position) {
    return Code(SendMessageA(toolbar, TB_DELETEBUTTON, (WPARAM)(position - 1), 0));
}

int kt_ToolbarChangeImage(HWND toolbar, int id, int image) {
    return Code(SendMessageA(toolbar, TB_CHANGEBITMAP, (WPARAM)id, MAKELPARAM(image - 1, 0)));
}

static int SetButton(HWND toolbar, UINT message, int id, BOOL on) {
    return Code(SendMessageA(toolbar, message, (WPARAM)id, MAKELPARAM(on, 0)));
}

int kt_ToolbarCheckButton(HWND toolbar, int id) { return SetButton(toolbar, TB_CHECKBUTTON, id, TRUE); }
int kt_ToolbarUncheckButton(HWND toolbar, int id) { return SetButton(toolbar, TB_CHECKBUTTON, id, FALSE); }
int kt_ToolbarEnableButton(HWND toolbar, int id) { return SetButton(toolbar, TB_ENABLEBUTTON, id, TRUE); }
int kt_ToolbarDisableButton(HWND toolbar, int id) { return SetButton(toolbar, TB_ENABLEBUTTON, id, FALSE); }
int kt_ToolbarShowButton(HWND toolbar, int id) { return SetButton(toolbar, TB_HIDEBUTTON, id, FALSE); }
int kt_ToolbarHideButton(HWND toolbar, int id) { return SetButton(toolbar, TB_HIDEBUTTON, id, TRUE); }
int kt_ToolbarPressButton(HWND toolbar, int id) { return SetButton(toolbar, TB_PRESSBUTTON, id, TRUE); }
int kt_ToolbarReleaseButton(HWND toolbar, int id) { return SetButton(toolbar, TB_PRESSBUTTON, id, FALSE); }

int kt_ToolbarGetButtonState(HWND toolbar, int id) { return (int)SendMessageA(toolbar, TB_GETSTATE, (WPARAM)id, 0); }

int kt_ToolbarToggleFlat(HWND toolbar) {
    LONG style = (LONG)GetWindowLongPtrA(toolbar, GWL_STYLE);
    SetWindowLongPtrA(toolbar, GWL_STYLE, style ^ TBSTYLE_FLAT);
    // Hidden and shown so that it redraws in the new look.
    ShowWindow(toolbar, SW_HIDE);
    ShowWindow(toolbar, SW_SHOW);
    return style == 0 ? 1 : 0;
}

// An ANSI parent is asked in ANSI (Wine first asks TBN_GETINFOTIPA, which
// is left unanswered so that this request follows).
int kt_ToolbarTooltip(NMHDR *notification, int id, const char *text) {
    if (notification && notification->code == TTN_NEEDTEXTA && notification->idFrom == (UINT_PTR)id)
        ((TOOLTIPTEXTA *)notification)->lpszText = (char *)text;
    return 0;
}

KT_VERB_DESTROY(Toolbar)
KT_VERB_HIDE(Toolbar)
KT_VERB_SHOW(Toolbar, SW_SHOW)
