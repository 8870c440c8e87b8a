// Push buttons and group boxes on the system "button" class. A push button
// is made from an alignment and a frame keyword and can be re-created in
// place (Modify returns a new handle: store it) or given an image. The rule
// a reader could miss: Modify destroys only a button of that identifier,
// never another kind of child that shares it (edit fields use 1 as well).
#include <string.h>

#include "../core/keywords.h"
#include "../core/verbs.h"

struct Alignment {
    const char *keyword;
    DWORD bits;
};

static const Alignment kAlignments[] = {
    {"L", BS_LEFT}, {"R", BS_RIGHT}, {"T", BS_TOP}, {"B", BS_BOTTOM}, {"C", BS_CENTER},
    {"LB", BS_LEFT | BS_BOTTOM}, {"LT", BS_LEFT | BS_TOP}, {"RB", BS_RIGHT | BS_BOTTOM},
    {"RT", BS_RIGHT | BS_TOP},
};

struct Frame {
    const char *keyword;
    DWORD style, exStyle;
};

static const DWORD kChild = WS_CHILD | WS_VISIBLE;

static const Frame kFrames[] = {
    {"NORMAL", kChild | BS_PUSHBUTTON, 0},
    {"SHADOW", kChild | BS_DEFPUSHBUTTON, 0},
    {"SUNKEN", kChild, WS_EX_CLIENTEDGE},
    {"SUNKEN_SHADOW", kChild | BS_DEFPUSHBUTTON, WS_EX_CLIENTEDGE},
    {"BAR", kChild | WS_DLGFRAME, 0},
    {"BAR_SHADOW", kChild | WS_DLGFRAME | BS_DEFPUSHBUTTON, 0},
    {"EDGE", kChild | WS_DLGFRAME, WS_EX_CLIENTEDGE},
    {"EDGE_SHADOW", kChild | WS_DLGFRAME | BS_DEFPUSHBUTTON, WS_EX_CLIENTEDGE},
};

struct SystemIcon {
    const char *keyword;
    LPCSTR id;
};

static const SystemIcon kSystemIcons[] = {
    {"WINLOGO", IDI_WINLOGO}, {"ASTERISK", IDI_ASTERISK}, {"EXCLAMATION", IDI_EXCLAMATION},
    {"HAND", IDI_HAND}, {"QUESTION", IDI_QUESTION}, {"APPLICATION", IDI_APPLICATION},
};

// The styles an image operation recognises, to which an earlier alignment
// may have been added; the alignment is stripped before the new one is set.
static const DWORD kImageBaseStyles[] = {0x50000040, 0x50000041, 0x50400041, 0x50400042};
static const int kAlignmentSteps = 10;
static const LONG kDisabledVisibleChild = 0x57FFFFFF;
// The bitmap the toolkit loaded for a button, freed when the button hands it
// back or is destroyed, and the procedure the button had before the one that
// frees it (a caller's subclass may be in the chain: kept per button).
static const char kLoadedBitmap[] = "kt_ButtonBitmap";
static const char kPreviousProc[] = "kt_ButtonProc";
static const int kTextBufferSize = 255;

static DWORD CreationAlignment(const char *keyword) {
    const Alignment *a = ktFindKeyword(kAlignments, keyword);
    return a ? a->bits : BS_CENTER;
}

static Frame FrameOf(const char *keyword) {
    const Frame *f = ktFindKeyword(kFrames, keyword);
    Frame none = {NULL, 0, 0};
    return f ? *f : none;
}

static HINSTANCE InstanceOf(HWND w) { return (HINSTANCE)GetWindowLongPtrA(w, GWLP_HINSTANCE); }

HWND kt_ButtonCreate(HWND parent, int x, int y, int width, int height, const char *caption,
                     const char *align, const char *frame, int id) {
    Frame f = FrameOf(frame);
    HWND button = CreateWindowExA(f.exStyle, "button", caption, f.style | CreationAlignment(align) | BS_PUSHLIKE,
                                  x, y, width, height, parent, (HMENU)(INT_PTR)id, InstanceOf(parent), NULL);
    if (!button) return NULL;
    SendMessageA(button, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), FALSE);
    ShowWindow(button, SW_SHOW);
    return button;
}

static BOOL IsButtonClass(HWND w) {
    char name[8];
    return GetClassNameA(w, name, sizeof name) && lstrcmpiA(name, "Button") == 0;
}

// The first direct child of that identifier that is a button.
static HWND ButtonChild(HWND parent, int id) {
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (GetWindowLongPtrA(w, GWLP_ID) == id && IsButtonClass(w)) return w;
    return NULL;
}

HWND kt_ButtonModify(HWND parent, int x, int y, int width, int height, const char *caption,
                     const char *align, const char *frame, int id) {
    Frame f = FrameOf(frame);
    DWORD alignment = CreationAlignment(align);
    // Found before the new button shares its identifier, destroyed only once
    // the new one exists: a failed creation keeps the old button.
    HWND old = parent ? ButtonChild(parent, id) : NULL;
    // The parent's instance, as at creation: the image operations load from it.
    HWND button = CreateWindowExA(f.exStyle, "button", caption, f.style, x, y, width, height, parent,
                                  (HMENU)(INT_PTR)id, InstanceOf(parent), NULL);
    if (!button) return NULL;
    if (old) DestroyWindow(old);
    SetWindowLongPtrA(button, GWL_STYLE, (LONG_PTR)(f.style | alignment));
    // Hidden and shown again so that it is drawn with the final style.
    ShowWindow(button, SW_HIDE);
    ShowWindow(button, SW_SHOW);
    return button;
}

// Steps shared by the three image operations. Returns FALSE for a visible,
// disabled child button, which is left as it is.
static BOOL PrepareImageStyle(HWND button, const char *align, DWORD imageBit) {
    LONG style = (LONG)GetWindowLongPtrA(button, GWL_STYLE);
    if (style > kDisabledVisibleChild) return FALSE;
    DWORD s = (DWORD)style;
    for (int k = 0; k <= kAlignmentSteps; ++k) {
        DWORD candidate = s - (DWORD)k * 0x100;
        BOOL found = FALSE;
        for (DWORD base : kImageBaseStyles)
            if (candidate == base) found = TRUE;
        if (found) {
            s = candidate;
            break;
        }
    }
    const Alignment *a = ktFindKeyword(kAlignments, align);
    // Set, not added: adding the image bit again or an alignment twice would
    // carry into the next bits (BS_ICON twice is BS_BITMAP) and the button
    // would show nothing.
    s = (s & ~(DWORD)(BS_ICON | BS_BITMAP)) | imageBit | (a ? a->bits : 0);
    SetWindowLongPtrA(button, GWL_STYLE, (LONG_PTR)s);
    return TRUE;
}

// Hands the image to the button and frees the bitmap the toolkit loaded
// before when the button gives it back; a caller's own image is left alone.
static void SetImage(HWND button, UINT type, HANDLE image) {
    HANDLE old = (HANDLE)SendMessageA(button, BM_SETIMAGE, type, (LPARAM)image);
    HANDLE loaded = GetPropA(button, kLoadedBitmap);
    if (loaded && old == loaded) {
        RemovePropA(button, kLoadedBitmap);
        DeleteObject(loaded);
    }
}

// Frees the loaded bitmap as the button goes, if it still shows it: one a
// caller took back with BM_SETIMAGE is the caller's.
static LRESULT CALLBACK FreeBitmapProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC previous = (WNDPROC)GetPropA(button, kPreviousProc);
    HANDLE loaded = NULL;
    if (message == WM_NCDESTROY) {
        loaded = GetPropA(button, kLoadedBitmap);
        if (loaded && (HANDLE)SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0) != loaded) loaded = NULL;
        RemovePropA(button, kLoadedBitmap);
        RemovePropA(button, kPreviousProc);
    }
    LRESULT result = previous ? CallWindowProcA(previous, button, message, wParam, lParam)
                              : DefWindowProcA(button, message, wParam, lParam);
    if (loaded) DeleteObject(loaded);
    return result;
}

int kt_ButtonSetBitmap(HWND button, const char *align, const char *bitmapName) {
    if (!PrepareImageStyle(button, align, BS_BITMAP)) return 0;
    HBITMAP bitmap = LoadBitmapA(InstanceOf(button), bitmapName);
    SetImage(button, IMAGE_BITMAP, bitmap);
    if (!bitmap) return 0;
    if ((HBITMAP)SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0) != bitmap) {
        DeleteObject(bitmap);  // the button did not take it
        return 0;
    }
    SetPropA(button, kLoadedBitmap, bitmap);
    if (!GetPropA(button, kPreviousProc)) {
        // Recorded before the switch: the first message may arrive at once.
        SetPropA(button, kPreviousProc, (HANDLE)GetWindowLongPtrA(button, GWLP_WNDPROC));
        SetWindowLongPtrA(button, GWLP_WNDPROC, (LONG_PTR)FreeBitmapProc);
    }
    return 0;
}

int kt_ButtonSetIcon(HWND button, const char *align, const char *iconName) {
    if (!PrepareImageStyle(button, align, BS_ICON)) return 0;
    // Icons from LoadIconA are shared: nothing to free.
    SetImage(button, IMAGE_ICON, LoadIconA(InstanceOf(button), iconName));
    return 0;
}

int kt_ButtonSetSystemIcon(HWND button, const char *align, const char *systemIcon) {
    if (!PrepareImageStyle(button, align, BS_ICON)) return 0;
    const SystemIcon *k = ktFindKeyword(kSystemIcons, systemIcon);
    // No icon for an unknown keyword: the button keeps what it shows.
    if (k) SetImage(button, IMAGE_ICON, LoadIconA(NULL, k->id));
    return 0;
}

int kt_ButtonSetText(HWND button, const char *text) { return SetWindowTextA(button, text) ? 0 : 1; }

int kt_ButtonGetText(HWND button, char *buffer) { return GetWindowTextA(button, buffer, kTextBufferSize); }

HWND kt_GroupBoxCreate(HWND parent, int x, int y, int width, int height, const char *caption) {
    return CreateWindowExA(0, "button", caption, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, x, y, width, height,
                           parent, (HMENU)0, NULL, NULL);
}

KT_VERB_DESTROY(Button)
KT_VERB_HIDE(Button)
KT_VERB_SHOW(Button, SW_SHOWNORMAL)
KT_VERB_MOVE(Button)
KT_VERB_CENTER(Button)
KT_VERB_GETPOS(Button)
KT_VERB_RESIZE(Button)
KT_VERB_GETSIZE(Button)
KT_VERB_FITPARENT(Button)
KT_VERB_DISABLE(Button)
KT_VERB_ENABLE(Button)
KT_VERB_PRESS(Button)
KT_VERB_RELEASE(Button)
KT_VERB_GETSTATE(Button)
KT_VERB_REDRAW_KEYWORD(Button)
KT_VERB_SETFOCUS(Button)
KT_VERB_CLEARFOCUS(Button)
KT_VERB_SETFONT(Button)

KT_VERB_DESTROY(GroupBox)
KT_VERB_HIDE(GroupBox)
KT_VERB_SHOW(GroupBox, SW_SHOWNORMAL)
KT_VERB_MOVE(GroupBox)
KT_VERB_RESIZE(GroupBox)
