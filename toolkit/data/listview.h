// Internal: the list view steps that the table files share with the family.
#ifndef KT_DATA_LISTVIEW_H
#define KT_DATA_LISTVIEW_H

#include "../toolkit.h"

#ifdef __cplusplus
extern "C" {
#endif

// Fills kt_ListViewRowDesc for a new row at the index and inserts it with
// the text as its first cell (LPSTR_TEXTCALLBACKA: the parent is asked).
// The descriptor keeps the callback marker, never the caller's text.
// Returns what LVM_INSERTITEMA returns.
int ktListViewInsertDescribedRow(HWND list, int index, LPSTR text);
void ktListViewDescribeRow(int index, LPSTR text);
void ktListViewSetCellText(HWND list, int index, int column, const char *text);
// The cell's text into a buffer of the given size, cut to size - 1 and
// always terminated (empty for a missing row); its length.
int ktListViewReadCell(HWND list, int index, int column, char *buffer, int size);

#ifdef __cplusplus
}
#endif

#endif
