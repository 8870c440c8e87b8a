// Menu bars, drop-down menus and context menus, built item by item; chosen
// items reach the window as WM_COMMAND with their identifier. Bitmaps come
// from the active window's module and are shared: a menu never owns them.
// The rule a reader could miss: only attaching to a window without a bar
// (or with the empty bar kt_MenuDestroy leaves) grows the window, and only
// destroying the window's current bar shrinks it, so the client area keeps
// its size through attach, destroy and attach again.
#include "../core/bitmaps.h"
#include "menuitem.h"

// The empty bar kt_MenuDestroy leaves on a window: it counts as no menu, and
// the toolkit destroys it when a menu takes its place.
static const char kEmptyBar[] = "kt_MenuEmptyBar";

// From the active window's module; the program's own when no window is
// active yet (menus are often built before the window shows).
static HINSTANCE MenuModule() {
    HWND active = GetActiveWindow();
    HINSTANCE module = active ? (HINSTANCE)GetWindowLongPtrA(active, GWLP_HINSTANCE) : NULL;
    return module ? module : GetModuleHandleA(NULL);
}

static void GrowBy(HWND w, int delta) {
    RECT r;
    GetWindowRect(w, &r);
    MoveWindow(w, r.left, r.top, r.right - r.left, r.bottom - r.top + delta, TRUE);
}

static BOOL HasBar(HWND w) {
    HMENU current = GetMenu(w);
    return current && current != (HMENU)GetPropA(w, kEmptyBar);
}

HMENU kt_MenuCreate(void) { return CreateMenu(); }

int kt_MenuAttach(HWND window, HMENU menu) {
    BOOL hadBar = HasBar(window);
    HMENU empty = (HMENU)GetPropA(window, kEmptyBar);
    if (!SetMenu(window, menu)) return 1;
    if (empty && empty != menu) {
        RemovePropA(window, kEmptyBar);
        DestroyMenu(empty);
    }
    if (!hadBar) GrowBy(window, GetSystemMetrics(SM_CYMENU));
    return 0;
}

int kt_MenuDestroy(HWND window, HMENU menu) {
    if (window && menu && menu == (HMENU)GetPropA(window, kEmptyBar)) {
        // The empty bar itself: taken off, as no menu.
        RemovePropA(window, kEmptyBar);
        if (GetMenu(window) == menu) SetMenu(window, NULL);
    }
    BOOL current = window && menu && GetMenu(window) == menu;
    if (current) GrowBy(window, -GetSystemMetrics(SM_CYMENU));
    BOOL destroyed = DestroyMenu(menu);
    if (current) {
        HMENU empty = CreateMenu();
        if (empty && SetMenu(window, empty)) {
            SetPropA(window, kEmptyBar, empty);
        } else {
            if (empty) DestroyMenu(empty);
            SetMenu(window, NULL);
        }
        DrawMenuBar(window);
    }
    return destroyed ? 0 : 1;
}

// A new submenu placed by the call; null, with nothing left behind, when
// the parent does not take it.
static HMENU PlaceSubmenu(HMENU parent, KtMenuCall call, int position, const char *title) {
    HWND active = call == kMenuAppend ? NULL : GetActiveWindow();
    HMENU submenu = CreateMenu();
    if (!submenu) return NULL;
    UINT_PTR item = (UINT_PTR)submenu;
    BOOL placed = FALSE;
    UINT at = (UINT)(position - 1);
    // The platform may leave the replaced item's submenu alive: it goes
    // with its item, as the parent owned it.
    HMENU replaced = call == kMenuModify ? GetSubMenu(parent, (int)at) : NULL;
    switch (call) {
    case kMenuAppend:
        placed = AppendMenuA(parent, MF_POPUP, item, title);
        break;
    case kMenuInsert:
        placed = InsertMenuA(parent, at, MF_BYPOSITION | MF_POPUP, item, title);
        break;
    case kMenuModify:
        placed = ModifyMenuA(parent, at, MF_BYPOSITION | MF_POPUP, item, title);
        break;
    }
    if (!placed) {
        DestroyMenu(submenu);
        return NULL;
    }
    if (replaced && IsMenu(replaced)) DestroyMenu(replaced);
    if (active) DrawMenuBar(active);
    return submenu;
}

HMENU kt_MenuAddSubmenu(HMENU parent, const char *title) { return PlaceSubmenu(parent, kMenuAppend, 0, title); }

HMENU kt_MenuInsertSubmenu(HMENU parent, int position, const char *title) {
    return PlaceSubmenu(parent, kMenuInsert, position, title);
}

HMENU kt_MenuReplaceSubmenu(HMENU parent, int position, const char *title) {
    return PlaceSubmenu(parent, kMenuModify, position, title);
}

static int Item(HMENU menu, KtMenuCall call, int position, UINT flags, int id, const char *text) {
    return ktMenuItem(menu, NULL, call, position, flags, id, text, NULL, FALSE);
}

static int Marks(HMENU menu, KtMenuCall call, int position, UINT flags, int id, const char *text,
                 const char *bitmapName) {
    return ktMenuItem(menu, MenuModule(), call, position, flags, id, text, bitmapName, TRUE);
}

static int Bitmap(HMENU menu, KtMenuCall call, int position, UINT flags, int id, const char *bitmapName) {
    return ktMenuItem(menu, MenuModule(), call, position, flags | MF_BITMAP, id, NULL, bitmapName, FALSE);
}

// A null text keeps the item's text: only its check mark follows the flag
// word, and a grayed variant grays it too. 1 when no item has the identifier.
static int ModifyState(HMENU menu, UINT flags, const char *text, int id, const char *marksName) {
    if (text)
        return marksName ? Marks(menu, kMenuModify, 0, flags, id, text, marksName)
                         : Item(menu, kMenuModify, 0, flags, id, text);
    HBITMAP marks = marksName ? ktSharedBitmap(MenuModule(), marksName) : NULL;
    if (CheckMenuItem(menu, (UINT)id, MF_BYCOMMAND | (flags & MF_CHECKED)) == (DWORD)-1) return 1;
    if (flags & MF_GRAYED) EnableMenuItem(menu, (UINT)id, MF_BYCOMMAND | MF_GRAYED);
    if (marksName) SetMenuItemBitmaps(menu, (UINT)id, MF_BYCOMMAND, marks, marks);
    return 0;
}

int kt_MenuAppendText(HMENU m, const char *text, int id) { return Item(m, kMenuAppend, 0, MF_STRING, id, text); }
int kt_MenuAppendChecked(HMENU m, const char *text, int id) { return Item(m, kMenuAppend, 0, MF_CHECKED, id, text); }
int kt_MenuAppendGrayed(HMENU m, const char *text, int id) { return Item(m, kMenuAppend, 0, MF_GRAYED, id, text); }
int kt_MenuAppendSeparator(HMENU m) { return ktMenuSeparator(m, kMenuAppend, 0); }
int kt_MenuAppendCheckedMarks(HMENU m, const char *bitmapName, const char *text, int id) {
    return Marks(m, kMenuAppend, 0, MF_CHECKED, id, text, bitmapName);
}
int kt_MenuAppendCheckedGrayedMarks(HMENU m, const char *bitmapName, const char *text, int id) {
    return Marks(m, kMenuAppend, 0, MF_CHECKED | MF_GRAYED, id, text, bitmapName);
}
int kt_MenuAppendBitmap(HMENU m, const char *bitmapName, int id) { return Bitmap(m, kMenuAppend, 0, 0, id, bitmapName); }
int kt_MenuAppendCheckedBitmap(HMENU m, const char *bitmapName, int id) {
    return Bitmap(m, kMenuAppend, 0, MF_CHECKED, id, bitmapName);
}
int kt_MenuAppendGrayedBitmap(HMENU m, const char *bitmapName, int id) {
    return Bitmap(m, kMenuAppend, 0, MF_GRAYED, id, bitmapName);
}

int kt_MenuInsertText(HMENU m, int position, const char *text, int id) {
    return Item(m, kMenuInsert, position, MF_STRING, id, text);
}
int kt_MenuInsertChecked(HMENU m, int position, const char *text, int id) {
    return Item(m, kMenuInsert, position, MF_CHECKED, id, text);
}
int kt_MenuInsertGrayed(HMENU m, int position, const char *text, int id) {
    return Item(m, kMenuInsert, position, MF_GRAYED, id, text);
}
int kt_MenuInsertSeparator(HMENU m, int position) { return ktMenuSeparator(m, kMenuInsert, position); }
int kt_MenuInsertMarks(HMENU m, int position, const char *bitmapName, const char *text, int id) {
    return Marks(m, kMenuInsert, position, MF_STRING, id, text, bitmapName);
}
int kt_MenuInsertGrayedMarks(HMENU m, int position, const char *bitmapName, const char *text, int id) {
    return Marks(m, kMenuInsert, position, MF_GRAYED, id, text, bitmapName);
}
int kt_MenuInsertBitmap(HMENU m, int position, const char *bitmapName, int id) {
    return Bitmap(m, kMenuInsert, position, 0, id, bitmapName);
}
int kt_MenuInsertCheckedBitmap(HMENU m, int position, const char *bitmapName, int id) {
    return Bitmap(m, kMenuInsert, position, MF_CHECKED, id, bitmapName);
}
int kt_MenuInsertGrayedBitmap(HMENU m, int position, const char *bitmapName, int id) {
    return Bitmap(m, kMenuInsert, position, MF_GRAYED, id, bitmapName);
}

int kt_MenuModifyText(HMENU m, const char *text, int id) { return Item(m, kMenuModify, 0, MF_STRING, id, text); }
int kt_MenuModifyGrayed(HMENU m, const char *text, int id) { return ModifyState(m, MF_GRAYED, text, id, NULL); }
int kt_MenuModifyUngrayed(HMENU m, const char *text, int id) { return ModifyState(m, MF_STRING, text, id, NULL); }
int kt_MenuModifyChecked(HMENU m, const char *text, int id) { return ModifyState(m, MF_CHECKED, text, id, NULL); }
int kt_MenuModifyUnchecked(HMENU m, const char *text, int id) { return ModifyState(m, MF_STRING, text, id, NULL); }
int kt_MenuModifyCheckedMarks(HMENU m, const char *bitmapName, const char *text, int id) {
    return ModifyState(m, MF_CHECKED, text, id, bitmapName);
}
int kt_MenuModifyCheckedGrayedMarks(HMENU m, const char *bitmapName, const char *text, int id) {
    return ModifyState(m, MF_CHECKED | MF_GRAYED, text, id, bitmapName);
}
int kt_MenuModifyBitmap(HMENU m, const char *bitmapName, int id) { return Bitmap(m, kMenuModify, 0, 0, id, bitmapName); }
int kt_MenuModifyCheckedBitmap(HMENU m, const char *bitmapName, int id) {
    return Bitmap(m, kMenuModify, 0, MF_CHECKED, id, bitmapName);
}
int kt_MenuModifyGrayedBitmap(HMENU m, const char *bitmapName, int id) {
    return Bitmap(m, kMenuModify, 0, MF_GRAYED, id, bitmapName);
}

int kt_MenuDelete(HMENU m, int position) { return ktMenuDeleteAt(m, position); }

int kt_MenuDeleteRedraw(HMENU m, int position) {
    int result = ktMenuDeleteAt(m, position);
    if (HWND active = GetActiveWindow()) DrawMenuBar(active);
    return result;
}

// The rectangle and the click are both in the window's client coordinates,
// whether or not it has a parent; the menu shows where the click was.
int kt_MenuPopup(HWND window, HMENU menu, LPARAM mousePosition, int submenuIndex, int left, int top,
                 int right, int bottom) {
    POINT at = {(LONG)LOWORD(mousePosition), (LONG)HIWORD(mousePosition)};
    RECT sensitive = {left, top, right, bottom};
    if (!PtInRect(&sensitive, at)) return 1;
    HMENU submenu = GetSubMenu(menu, submenuIndex);
    if (!submenu) return 2;
    ClientToScreen(window, &at);
    // TrackPopupMenu answers 1 whether an item was chosen or not: the
    // choice reaches the window as WM_COMMAND.
    return TrackPopupMenu(submenu, TPM_RIGHTBUTTON, at.x, at.y, 0, window, NULL) ? 0 : 2;
}
