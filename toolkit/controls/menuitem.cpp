/*
 * Carries out the shared item operations for menus and the system menu. ktMenuItem loads any
 * shared bitmap, then Call sends the request to AppendMenuA, InsertMenuA or ModifyMenuA. Each
 * result is folded into 0 for success or 1 for failure.
 */
#include "menuitem.h"

#include "../core/bitmaps.h"

static int Code(BOOL ok) { return ok ? 0 : 1; }

static int Call(HMENU menu, KtMenuCall call, int position, UINT flags, int id, const char *item) {
    UINT_PTR command = (UINT_PTR)(UINT)id;
    switch (call) {
    case kMenuAppend:
        return Code(AppendMenuA(menu, flags, command, item));
    case kMenuInsert:
        // The 1-based position becomes 0-based, so position 0 wraps to the largest UINT, which
        // appends.
        return Code(InsertMenuA(menu, (UINT)(position - 1), flags | MF_BYPOSITION, command, item));
    case kMenuModify:
        return Code(ModifyMenuA(menu, (UINT)id, flags | MF_BYCOMMAND, command, item));
    }
    return 1;
}

int ktMenuItem(HMENU menu, HINSTANCE module, KtMenuCall call, int position, UINT flags, int id,
               const char *text, const char *bitmapName, BOOL marks) {
    HBITMAP bitmap = bitmapName ? ktSharedBitmap(module, bitmapName) : NULL;
    // With MF_BITMAP, the bitmap handle is passed in the text argument.
    const char *item = (flags & MF_BITMAP) ? (const char *)bitmap : text;
    int result = Call(menu, call, position, flags, id, item);
    if (marks) SetMenuItemBitmaps(menu, (UINT)id, MF_BYCOMMAND, bitmap, bitmap);
    return result;
}

int ktMenuSeparator(HMENU menu, KtMenuCall call, int position) {
    return Call(menu, call, position, MF_SEPARATOR, 0, NULL);
}

int ktMenuDeleteAt(HMENU menu, int position) {
    return Code(DeleteMenu(menu, (UINT)(position - 1), MF_BYPOSITION));
}
