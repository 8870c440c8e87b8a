// Internal: the item operations menus and the system menu share. A family
// passes the menu it works on and the module its bitmaps come from.
#ifndef KT_CONTROLS_MENUITEM_H
#define KT_CONTROLS_MENUITEM_H

#include "../toolkit.h"

enum KtMenuCall {
    kMenuAppend,  // AppendMenuA
    kMenuInsert,  // InsertMenuA at the 1-based position - 1 (0 appends)
    kMenuModify,  // ModifyMenuA on the item of that identifier, which it keeps
};

// One append, insert or modify with the flag word. With MF_BITMAP the named
// bitmap is the item's face; with marks it is also set as the item's
// check-mark bitmaps (checked and unchecked), unreported. Bitmaps are shared
// and never freed. 0 when the menu call succeeded, 1 when it failed.
int ktMenuItem(HMENU menu, HINSTANCE module, KtMenuCall call, int position, UINT flags, int id,
               const char *text, const char *bitmapName, BOOL marks);
// A separator, identifier 0, appended or inserted.
int ktMenuSeparator(HMENU menu, KtMenuCall call, int position);
// DeleteMenu at the 1-based position.
int ktMenuDeleteAt(HMENU menu, int position);

#endif
