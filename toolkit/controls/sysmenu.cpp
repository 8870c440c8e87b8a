// Items of a window's system menu; chosen ones reach the window as
// WM_SYSCOMMAND with their identifier. The same item operations as menus,
// on the window's own copy of the system menu. The rule a reader could
// miss: bitmaps come from the given window's module, not the active
// window's, and a window without a system menu fails every call.
#include "menuitem.h"

// The instance stored with the window; the named bitmaps are loaded from this module.
static HINSTANCE ModuleOf(HWND w) { return (HINSTANCE)GetWindowLongPtrA(w, GWLP_HINSTANCE); }

// With FALSE, GetSystemMenu gives the window's own copy, so items added here change only this
// window. A null window yields null, which every caller turns into 1.
static HMENU SystemMenu(HWND w) { return w ? GetSystemMenu(w, FALSE) : NULL; }

static int Item(HWND w, KtMenuCall call, int position, UINT flags, int id, const char *text,
                const char *bitmapName, BOOL marks) {
    // Loaded before the menu is fetched, as the operations always did.
    HINSTANCE module = bitmapName ? ModuleOf(w) : NULL;
    HMENU menu = SystemMenu(w);
    // A window without a system menu fails here with 1, before any item work, so ktMenuItem never
    // gets a null menu.
    if (!menu) return 1;
    return ktMenuItem(menu, module, call, position, flags, id, text, bitmapName, marks);
}

int kt_SysMenuAppendText(HWND w, const char *text, int id) {
    return Item(w, kMenuAppend, 0, MF_STRING, id, text, NULL, FALSE);
}
int kt_SysMenuAppendChecked(HWND w, const char *text, int id) {
    return Item(w, kMenuAppend, 0, MF_CHECKED, id, text, NULL, FALSE);
}
int kt_SysMenuAppendGrayed(HWND w, const char *text, int id) {
    return Item(w, kMenuAppend, 0, MF_GRAYED, id, text, NULL, FALSE);
}
// Separators skip Item because they carry neither text nor bitmap, but they check for a null menu
// the same way.
int kt_SysMenuAppendSeparator(HWND w) {
    HMENU menu = SystemMenu(w);
    return menu ? ktMenuSeparator(menu, kMenuAppend, 0) : 1;
}
int kt_SysMenuAppendCheckedMarks(HWND w, const char *bitmapName, const char *text, int id) {
    return Item(w, kMenuAppend, 0, MF_CHECKED, id, text, bitmapName, TRUE);
}
int kt_SysMenuAppendBitmap(HWND w, const char *bitmapName, int id) {
    return Item(w, kMenuAppend, 0, MF_BITMAP, id, NULL, bitmapName, FALSE);
}

// The position is 1-based: position 3 becomes index 2 and lands before the third item.
int kt_SysMenuInsertText(HWND w, int position, const char *text, int id) {
    return Item(w, kMenuInsert, position, MF_STRING, id, text, NULL, FALSE);
}
int kt_SysMenuInsertChecked(HWND w, int position, const char *text, int id) {
    return Item(w, kMenuInsert, position, MF_CHECKED, id, text, NULL, FALSE);
}
int kt_SysMenuInsertGrayed(HWND w, int position, const char *text, int id) {
    return Item(w, kMenuInsert, position, MF_GRAYED, id, text, NULL, FALSE);
}
int kt_SysMenuInsertSeparator(HWND w, int position) {
    HMENU menu = SystemMenu(w);
    return menu ? ktMenuSeparator(menu, kMenuInsert, position) : 1;
}
int kt_SysMenuInsertBitmap(HWND w, int position, const char *bitmapName, int id) {
    return Item(w, kMenuInsert, position, MF_BITMAP, id, NULL, bitmapName, FALSE);
}
int kt_SysMenuInsertCheckedMarks(HWND w, int position, const char *bitmapName, const char *text, int id) {
    return Item(w, kMenuInsert, position, MF_CHECKED, id, text, bitmapName, TRUE);
}

// Modify finds the item by identifier, so the position is unused and passed as 0.
int kt_SysMenuModifyText(HWND w, const char *text, int id) {
    return Item(w, kMenuModify, 0, MF_STRING, id, text, NULL, FALSE);
}
int kt_SysMenuModifyGrayed(HWND w, const char *text, int id) {
    return Item(w, kMenuModify, 0, MF_GRAYED, id, text, NULL, FALSE);
}
// Ungrayed and unchecked both rewrite the item with plain MF_STRING, which clears gray and check
// together; for example, ungraying a checked item also unchecks it.
int kt_SysMenuModifyUngrayed(HWND w, const char *text, int id) {
    return Item(w, kMenuModify, 0, MF_STRING, id, text, NULL, FALSE);
}
int kt_SysMenuModifyChecked(HWND w, const char *text, int id) {
    return Item(w, kMenuModify, 0, MF_CHECKED, id, text, NULL, FALSE);
}
int kt_SysMenuModifyUnchecked(HWND w, const char *text, int id) {
    return Item(w, kMenuModify, 0, MF_STRING, id, text, NULL, FALSE);
}
// With marks, the one bitmap is set as both the checked and the unchecked mark.
int kt_SysMenuModifyCheckedMarks(HWND w, const char *bitmapName, const char *text, int id) {
    return Item(w, kMenuModify, 0, MF_CHECKED, id, text, bitmapName, TRUE);
}
int kt_SysMenuModifyBitmap(HWND w, const char *bitmapName, int id) {
    return Item(w, kMenuModify, 0, MF_BITMAP, id, NULL, bitmapName, FALSE);
}

// Deletes by 1-based position rather than identifier; DeleteMenu also destroys a submenu at that
// position.
int kt_SysMenuDelete(HWND w, int position) {
    HMENU menu = SystemMenu(w);
    return menu ? ktMenuDeleteAt(menu, position) : 1;
}
