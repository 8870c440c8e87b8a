// Owner-drawn buttons: the parent paints them (WM_DRAWITEM) and gets their
// clicks as WM_COMMAND. The toolkit's procedure reports mouse moves to the
// parent and, while the pointer is over one of these buttons, sets the
// desktop's double-click time to 10 ms so that quick clicks stay clicks.
// The rule a reader could miss: the double-click time is the whole
// desktop's; the user's value is put back as soon as the pointer is over no
// button of the family, and never replaced by the family's own 10.
#include "../core/keywords.h"
#include "../core/verbs.h"

WNDPROC kt_DrawButtonOldProc = NULL;
UINT kt_SavedDoubleClickTime = 0;

enum { kTimerId = 100, kTimerPeriodMs = 200 };
static const UINT kFastDoubleClickMs = 10;

// Whether the 10 ms in force is the family's (set by it and not yet put back).
static BOOL gFastClicksSet = FALSE;

struct Border {
    const char *keyword;
    DWORD style;
};

static const Border kBorders[] = {{"B", WS_BORDER}};

// Any value but the family's own 10 in force is the user's, also one the
// user chose while a button had set 10.
static void SaveUserDoubleClickTime() {
    UINT now = GetDoubleClickTime();
    if (!(gFastClicksSet && now == kFastDoubleClickMs)) kt_SavedDoubleClickTime = now;
}

HWND kt_DrawButtonCreate(HWND parent, int x, int y, int width, int height, const char *frame, int id) {
    const Border *b = ktFindKeyword(kBorders, frame);
    DWORD style = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | (b ? b->style : 0);
    HWND button = CreateWindowExA(0, "BUTTON", "", style, x, y, width, height, parent, (HMENU)(INT_PTR)id,
                                  NULL, NULL);
    SaveUserDoubleClickTime();
    if (!button) return NULL;
    // Guarantees a message, and so a look at the pointer, while the mouse is away.
    SetTimer(button, kTimerId, kTimerPeriodMs, NULL);
    kt_DrawButtonOldProc = (WNDPROC)GetWindowLongPtrA(button, GWLP_WNDPROC);
    SetWindowLongPtrA(button, GWLP_WNDPROC, (LONG_PTR)kt_DrawButtonProc);
    return button;
}

static BOOL IsFamilyButton(HWND w) {
    return w && GetWindowLongPtrA(w, GWLP_WNDPROC) == (LONG_PTR)kt_DrawButtonProc;
}

static BOOL PointerOverFamilyButton() {
    POINT p;
    return GetCursorPos(&p) && IsFamilyButton(WindowFromPoint(p));
}

static void UseFastClicks() {
    if (gFastClicksSet && GetDoubleClickTime() == kFastDoubleClickMs) return;
    SaveUserDoubleClickTime();
    if (SetDoubleClickTime(kFastDoubleClickMs)) gFastClicksSet = TRUE;
}

// Puts the user's value back only over the family's own 10: a value the user
// chose meanwhile stays.
static void RestoreUserClicks(BOOL evenUnderPointer) {
    if (!gFastClicksSet) return;
    if (!evenUnderPointer && PointerOverFamilyButton()) return;
    gFastClicksSet = FALSE;
    if (GetDoubleClickTime() == kFastDoubleClickMs) SetDoubleClickTime(kt_SavedDoubleClickTime);
}

LRESULT CALLBACK kt_DrawButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST:
        UseFastClicks();
        break;
    case WM_MOUSEMOVE:
        // The button itself, not the coordinates: the parent tells its buttons apart.
        PostMessageA(GetParent(button), WM_MOUSEMOVE, 0, (LPARAM)button);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        break;
    case WM_DESTROY:
        RestoreUserClicks(TRUE);
        break;
    default:
        RestoreUserClicks(FALSE);
        break;
    }
    return kt_DrawButtonOldProc ? CallWindowProcA(kt_DrawButtonOldProc, button, message, wParam, lParam) : 0;
}

// Bitmaps by module and name, loaded once: a load costs about half a
// millisecond, far more than the copy. They live as long as the process.
struct CachedBitmap {
    HINSTANCE module;
    char name[64];
    HBITMAP bitmap;
};

enum { kCacheSize = 16 };
static CachedBitmap gBitmaps[kCacheSize];
static int gNextEviction = 0;

// The cached bitmap, or null when it cannot be loaded. *owned says that the
// caller must delete it (a name too long to keep, or a numbered resource).
static HBITMAP BitmapOf(HINSTANCE module, const char *name, BOOL *owned) {
    *owned = FALSE;
    if (!name) return NULL;
    if (IS_INTRESOURCE(name) || lstrlenA(name) >= (int)sizeof gBitmaps[0].name) {
        *owned = TRUE;
        return LoadBitmapA(module, name);
    }
    for (CachedBitmap &c : gBitmaps)
        if (c.bitmap && c.module == module && lstrcmpA(c.name, name) == 0) return c.bitmap;
    HBITMAP bitmap = LoadBitmapA(module, name);
    if (!bitmap) return NULL;
    CachedBitmap *slot = NULL;
    for (CachedBitmap &c : gBitmaps)
        if (!c.bitmap) {
            slot = &c;
            break;
        }
    if (!slot) {
        // Not selected anywhere: every use selects it and puts it back.
        slot = &gBitmaps[gNextEviction];
        gNextEviction = (gNextEviction + 1) % kCacheSize;
        DeleteObject(slot->bitmap);
    }
    slot->module = module;
    lstrcpynA(slot->name, name, sizeof slot->name);
    slot->bitmap = bitmap;
    return bitmap;
}

static HINSTANCE InstanceOf(HWND w) { return (HINSTANCE)GetWindowLongPtrA(w, GWLP_HINSTANCE); }

// Copies the named bitmap from its origin onto the target, cut to the size.
static void CopyBitmap(HDC target, HINSTANCE module, const char *name, int x, int y, int width, int height) {
    BOOL owned;
    HBITMAP bitmap = BitmapOf(module, name, &owned);
    if (!bitmap) return;
    if (HDC memory = CreateCompatibleDC(target)) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(target, x, y, width, height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    if (owned) DeleteObject(bitmap);
}

int kt_DrawButtonPaint(HWND button, int id, const DRAWITEMSTRUCT *item, const char *normalBitmap,
                       const char *pressedBitmap) {
    if (!item || GetWindowLongPtrA(button, GWLP_ID) != id) return 0;
    HWND parent = (HWND)GetWindowLongPtrA(button, GWLP_HWNDPARENT);
    const RECT &r = item->rcItem;
    CopyBitmap(item->hDC, InstanceOf(parent), (item->itemState & ODS_SELECTED) ? pressedBitmap : normalBitmap,
               r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
}

int kt_DrawButtonShowBitmap(HWND window, const char *bitmapName) {
    // A window without a parent loads from its own module.
    HWND parent = GetParent(window);
    HINSTANCE module = InstanceOf(parent ? parent : window);
    RECT client;
    GetClientRect(window, &client);
    if (HDC dc = GetDC(window)) {
        CopyBitmap(dc, module, bitmapName, client.left, client.top, client.right, client.bottom);
        ReleaseDC(window, dc);
    }
    return 0;
}

// The owner draws the disabled look: both repaint, and report fixed codes.
int kt_DrawButtonDisable(HWND button) {
    EnableWindow(button, FALSE);
    InvalidateRect(button, NULL, TRUE);
    return 1;
}

int kt_DrawButtonEnable(HWND button) {
    EnableWindow(button, TRUE);
    InvalidateRect(button, NULL, TRUE);
    return 0;
}

KT_VERB_DESTROY(DrawButton)
KT_VERB_HIDE(DrawButton)
KT_VERB_SHOW(DrawButton, SW_SHOWNORMAL)
KT_VERB_MOVE(DrawButton)
KT_VERB_CENTER(DrawButton)
KT_VERB_GETPOS(DrawButton)
KT_VERB_RESIZE(DrawButton)
KT_VERB_GETSIZE(DrawButton)
KT_VERB_FITPARENT(DrawButton)
KT_VERB_PRESS(DrawButton)
KT_VERB_RELEASE(DrawButton)
KT_VERB_GETSTATE(DrawButton)
KT_VERB_REDRAW_KEYWORD(DrawButton)
