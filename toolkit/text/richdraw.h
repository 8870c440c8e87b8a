// Internal: the rich text editor's redraw lock, for operations that change
// many ranges in one call. Under Wine a visible control re-lays out and
// repaints at every selection and format change, 20 to 40 times the cost
// of the change itself.
#ifndef KT_TEXT_RICHDRAW_H
#define KT_TEXT_RICHDRAW_H

#include "../toolkit.h"

// Locks a visible editor's redraw; TRUE when it did. A hidden editor, or
// one its caller froze (WM_SETREDRAW clears WS_VISIBLE), is left alone, for
// turning redraw on would show it.
BOOL ktRichLockRedraw(HWND editor);
// Unlocks and repaints what ktRichLockRedraw locked.
void ktRichUnlockRedraw(HWND editor, BOOL locked);

#endif
