// Report-view tables on the common "SysListView32" control. Rows count from
// 1 and columns from 0; a table is filled cell by cell with AddCell, which
// opens a row the first time it meets a row number. The rule a reader could
// miss: the column and row descriptors are process-wide and reused, so an
// unknown alignment keyword takes the alignment of the previous column
// added anywhere in the process.
#include <string.h>

#include "../core/keywords.h"
#include "../core/verbs.h"
#include "listview.h"

LVCOLUMNA kt_ListViewColumnDesc = {};
LVITEMA kt_ListViewRowDesc = {};
int kt_ListViewLastRow = -1;
int kt_ListViewSortArmed = 0;

// What a read cell holds at most, with its terminator.
enum { kCellBufferSize = 255 };
enum { kLabelLimit = 255 };
// Wider columns are reported as -1.
enum { kWidestColumn = 2000 };
// A clicked column outside 0..254 is reported as this.
enum { kClickedColumnOutside = 255 };
static const UINT kColumnMask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
static const UINT kRowMask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;

struct Alignment {
    const char *keyword;
    int format;
};

static const Alignment kAlignments[] = {{"L", LVCFMT_LEFT}, {"C", LVCFMT_CENTER}, {"R", LVCFMT_RIGHT}};

HWND kt_ListViewCreate(HWND parent, int x, int y, int width, int height) {
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_EDITLABELS, x, y,
                                width, height, parent, NULL, instance, NULL);
    if (!list) return NULL;
    if (x + y + width + height == 0) {
        RECT client;
        GetClientRect(parent, &client);
        MoveWindow(list, 0, 0, client.right, client.bottom, TRUE);
    }
    return list;
}

int kt_ListViewAddColumn(HWND list, int width, const char *align, const char *title, int column) {
    kt_ListViewColumnDesc.mask = kColumnMask;
    if (const Alignment *a = ktFindKeyword(kAlignments, align)) kt_ListViewColumnDesc.fmt = a->format;
    kt_ListViewColumnDesc.cx = width;
    kt_ListViewColumnDesc.pszText = (LPSTR)title;
    kt_ListViewColumnDesc.iSubItem = column;
    return (int)SendMessageA(list, LVM_INSERTCOLUMNA, (WPARAM)column, (LPARAM)&kt_ListViewColumnDesc);
}

int kt_ListViewDeleteColumn(HWND list, int column) {
    return SendMessageA(list, LVM_DELETECOLUMN, (WPARAM)column, 0) ? 0 : 1;
}

int kt_ListViewGetColumnWidth(HWND list, int column) {
    int width = (int)SendMessageA(list, LVM_GETCOLUMNWIDTH, (WPARAM)column, 0);
    return width > kWidestColumn ? -1 : width;
}

void ktListViewDescribeRow(int index, LPSTR text) {
    kt_ListViewRowDesc.mask = kRowMask;
    kt_ListViewRowDesc.iItem = index;
    kt_ListViewRowDesc.iSubItem = 0;
    kt_ListViewRowDesc.state = 0;
    kt_ListViewRowDesc.stateMask = 0;
    kt_ListViewRowDesc.pszText = text;
    kt_ListViewRowDesc.iImage = index;
}

int ktListViewInsertDescribedRow(HWND list, int index, LPSTR text) {
    ktListViewDescribeRow(index, text);
    int inserted = (int)SendMessageA(list, LVM_INSERTITEMA, 0, (LPARAM)&kt_ListViewRowDesc);
    // The descriptor is public and outlives the call: it never keeps a
    // caller's text.
    kt_ListViewRowDesc.pszText = LPSTR_TEXTCALLBACKA;
    return inserted;
}

void ktListViewSetCellText(HWND list, int index, int column, const char *text) {
    LVITEMA cell = {};
    cell.iSubItem = column;
    cell.pszText = (LPSTR)text;
    SendMessageA(list, LVM_SETITEMTEXTA, (WPARAM)index, (LPARAM)&cell);
}

int kt_ListViewInsertRow(HWND list, int row) {
    ktListViewInsertDescribedRow(list, row - 1, LPSTR_TEXTCALLBACKA);
    ktListViewSetCellText(list, row - 1, 0, "");
    return 0;
}

// A shown list view redraws after every row inserted, which costs
// milliseconds a row and grows with the rows: a fill of some hundred rows
// takes seconds. Rows inserted cell by cell therefore go in with redraw off,
// and a posted WM_SETREDRAW turns it on again once the program's message
// loop runs, that is when the fill is over. The one list view waiting for it
// is remembered, and the queue says whether it still waits.
static HWND gRedrawDeferred = NULL;

static void DeferRedraw(HWND list) {
    if (!IsWindowVisible(list)) return;
    MSG pending;
    if (list == gRedrawDeferred &&
        PeekMessageA(&pending, list, WM_SETREDRAW, WM_SETREDRAW, PM_NOREMOVE | PM_NOYIELD))
        return;
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    if (PostMessageA(list, WM_SETREDRAW, TRUE, 0)) gRedrawDeferred = list;
    else SendMessageA(list, WM_SETREDRAW, TRUE, 0);
}

// A row number met for the first time opens its row. "First time" is both a
// number other than the last one written and a row the control does not
// have yet: after DeleteAllRows, or in a second list view that starts at
// the same number, the last number alone would drop the cell.
int kt_ListViewAddCell(HWND list, const char *text, int row, int column) {
    int index = row - 1;
    if (index != kt_ListViewLastRow || index >= kt_ListViewGetRowCount(list)) {
        DeferRedraw(list);
        ktListViewInsertDescribedRow(list, index, LPSTR_TEXTCALLBACKA);
    }
    kt_ListViewLastRow = index;
    ktListViewSetCellText(list, index, column, text);
    return 0;
}

int kt_ListViewSetCell(HWND list, const char *text, int row, int column) {
    ktListViewSetCellText(list, row - 1, column, text);
    return 0;
}

int ktListViewReadCell(HWND list, int index, int column, char *buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // The control leaves the buffer untouched for a missing row or a text it
    // would ask the parent for, and writes no terminator when the text fills
    // the buffer: the terminator is ours.
    buffer[0] = 0;
    LVITEMA cell = {};
    cell.iSubItem = column;
    cell.pszText = buffer;
    cell.cchTextMax = size;
    SendMessageA(list, LVM_GETITEMTEXTA, (WPARAM)index, (LPARAM)&cell);
    buffer[size - 1] = 0;
    // Text the control has its own copy of is returned there instead.
    if (cell.pszText != buffer && cell.pszText && cell.pszText != LPSTR_TEXTCALLBACKA)
        lstrcpynA(buffer, cell.pszText, size);
    return (int)strlen(buffer);
}

int kt_ListViewGetCell(HWND list, char *buffer, int row, int column) {
    return ktListViewReadCell(list, row - 1, column, buffer, kCellBufferSize);
}

int kt_ListViewDeleteRow(HWND list, int row) {
    return SendMessageA(list, LVM_DELETEITEM, (WPARAM)(row - 1), 0) ? 0 : 1;
}

int kt_ListViewDeleteAllRows(HWND list) { return SendMessageA(list, LVM_DELETEALLITEMS, 0, 0) ? 0 : 1; }

int kt_ListViewUpdateRow(HWND list, int row) {
    return SendMessageA(list, LVM_UPDATE, (WPARAM)(row - 1), 0) ? 0 : 1;
}

int kt_ListViewGetRowCount(HWND list) { return (int)SendMessageA(list, LVM_GETITEMCOUNT, 0, 0); }

int kt_ListViewGetCountPerPage(HWND list) { return (int)SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0); }

int kt_ListViewFindRow(HWND list, const char *text) {
    SetFocus(list);
    LVFINDINFOA find = {};
    find.flags = LVFI_STRING | LVFI_PARTIAL;
    find.psz = text;
    int index = (int)SendMessageA(list, LVM_FINDITEMA, (WPARAM)-1, (LPARAM)&find);
    return index == -1 ? -1 : index + 1;
}

int kt_ListViewEditLabel(HWND list, int row) {
    SetFocus(list);
    return SendMessageA(list, LVM_EDITLABELA, (WPARAM)(row - 1), 0) ? 0 : 1;
}

HWND kt_ListViewGetEditControl(HWND list) { return (HWND)SendMessageA(list, LVM_GETEDITCONTROL, 0, 0); }

int kt_ListViewSetColors(HWND list, COLORREF text, COLORREF back) {
    SendMessageA(list, LVM_SETTEXTCOLOR, 0, (LPARAM)text);
    SendMessageA(list, LVM_SETTEXTBKCOLOR, 0, (LPARAM)back);
    return InvalidateRect(list, NULL, TRUE) ? 0 : 1;
}

// The edited text is stored here, so the edit holds whatever the parent's
// procedure answers to the notification.
int kt_ListViewOnLabelEdit(HWND list, HWND other, const NMLVDISPINFOA *record) {
    if (list == other || !record) return 0;
    if (record->hdr.code == LVN_BEGINLABELEDITA) {
        HWND edit = kt_ListViewGetEditControl(list);
        SendMessageA(edit, EM_LIMITTEXT, kLabelLimit, 0);
    } else if (record->hdr.code == LVN_ENDLABELEDITA) {
        if (record->item.iItem != -1 && record->item.pszText)
            ktListViewSetCellText(list, record->item.iItem, 0, record->item.pszText);
    }
    return 0;
}

int kt_ListViewOnColumnClick(HWND first, HWND second, const NMLISTVIEW *record) {
    if (first == second || !record) return 0;
    if (record->hdr.code == LVN_COLUMNCLICK) {
        if (record->iSubItem == 0 && kt_ListViewSortArmed == 1)
            SendMessageA(record->hdr.hwndFrom, LVM_SORTITEMS, 0, (LPARAM)kt_ListViewCompareRows);
        kt_ListViewSortArmed = 1;
    } else if (record->hdr.code == LVN_ENDLABELEDITA) {
        kt_ListViewSortArmed = 0;
    }
    return 0;
}

int kt_ListViewGetClickedColumn(HWND first, HWND second, const NMLISTVIEW *record) {
    if (first == second) return 0;
    if (!record || record->hdr.code != LVN_COLUMNCLICK) return -1;
    int column = record->iSubItem;
    return column >= 0 && column < kClickedColumnOutside ? column : kClickedColumnOutside;
}

int CALLBACK kt_ListViewCompareRows(LPARAM first, LPARAM second, LPARAM sortValue) {
    (void)first;
    (void)second;
    (void)sortValue;
    return 1;
}

// Move and FitParent report as the platform does: nonzero on success.
int kt_ListViewMove(HWND list, int x, int y) { return !ktVerbMove(list, x, y); }

int kt_ListViewFitParent(HWND list, int x, int y, int widthDiff, int heightDiff) {
    return !ktVerbFitParent(list, x, y, widthDiff, heightDiff);
}

KT_VERB_DESTROY(ListView)
KT_VERB_HIDE(ListView)
KT_VERB_SHOW(ListView, SW_SHOW)
KT_VERB_CENTER(ListView)
KT_VERB_GETPOS(ListView)
KT_VERB_RESIZE(ListView)
KT_VERB_GETSIZE(ListView)
KT_VERB_DISABLE(ListView)
KT_VERB_ENABLE(ListView)
KT_VERB_REDRAW(ListView)
KT_VERB_CREATEFONT(ListView)
KT_VERB_SETFONT(ListView)
