// Combo boxes of six kinds that forward keys to their parent as the edit
// field does. Position 0 is always the box's own text (the edit part) and
// n >= 1 list item n. In the editable kinds the keys go to the edit part, not
// to the box: that part asks the box for its dropped state on Enter (which
// the box turns into the parent's WM_COMMAND 13), but also on Up, Down and
// F4, which must not become an Enter; so the edit part is watched too.
#include <stdlib.h>
#include <string.h>

#include "../core/keywords.h"
#include "../core/verbs.h"
#include "textfield.h"

static WNDPROC gComboPrevProc = NULL;
static WNDPROC gComboEditPrevProc = NULL;
static char gComboSelection[256];
// The key the edit part of a box is handling, while it handles it.
static WPARAM gComboEditKey = 0;

enum { kComboId = 0, kBoxTextSize = 255, kLineMode = -1 };

struct KindKeyword {
    const char *keyword;
    DWORD style;
};

static const KindKeyword kKinds[] = {
    {"READDROP", CBS_DROPDOWNLIST},          {"WRITEDROP", CBS_DROPDOWN},
    {"READDROPSORT", CBS_DROPDOWNLIST | CBS_SORT}, {"WRITEDROPSORT", CBS_DROPDOWN | CBS_SORT},
    {"SIMPLE", CBS_SIMPLE},                  {"SIMPLESORT", CBS_SIMPLE | CBS_SORT},
};

static BOOL IsListKey(WPARAM key) {
    return key == VK_END || key == VK_HOME || key == VK_UP || key == VK_DOWN;
}

LRESULT CALLBACK kt_ComboProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_KEYDOWN:
        if (!IsListKey(wp) && ktFieldForwardKeyDown(w, wp)) return 0;
        break;
    case WM_CHAR:
        if (wp == '\r') {
            kt_AdvancePending = 1;
            return 0;
        }
        break;
    case CB_GETDROPPEDSTATE:
        if (gComboEditKey != VK_UP && gComboEditKey != VK_DOWN && gComboEditKey != VK_F4) {
            kt_AdvancePending = 1;
            SendMessageA(GetParent(w), WM_COMMAND, 13, 0);
        }
        break;
    case WM_VSCROLL:
        PostMessageA(GetParent(w), WM_VSCROLL, LOWORD(wp), (LPARAM)w);
        break;
    }
    return ktFieldPassOn(gComboPrevProc, w, m, wp, lp);
}

static LRESULT CALLBACK ComboEditProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m != WM_KEYDOWN) return ktFieldPassOn(gComboEditPrevProc, w, m, wp, lp);
    WPARAM outer = gComboEditKey;
    gComboEditKey = wp;
    LRESULT result = ktFieldPassOn(gComboEditPrevProc, w, m, wp, lp);
    gComboEditKey = outer;
    return result;
}

HWND kt_ComboCreate(HWND parent, int x, int y, int width, int height, const char *kind) {
    const KindKeyword *k = ktFindKeyword(kKinds, kind);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | (k ? k->style : 0);
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    HWND box = CreateWindowExA(0, "COMBOBOX", "", style, x, y, width, height, parent,
                               (HMENU)(INT_PTR)kComboId, instance, NULL);
    ktFieldSubclass(box, &gComboPrevProc, kt_ComboProc);
    ktFieldSubclass(FindWindowExA(box, NULL, "Edit", NULL), &gComboEditPrevProc, ComboEditProc);
    return box;
}

int kt_ComboAdd(HWND box, const char *text) {
    SendMessageA(box, CB_ADDSTRING, 0, (LPARAM)text);
    return 0;
}

int kt_ComboInsert(HWND box, int position, const char *text) {
    if (position == 0)
        SetWindowTextA(box, text);
    else if (position > 0)
        SendMessageA(box, CB_INSERTSTRING, (WPARAM)(position - 1), (LPARAM)text);
    return 0;
}

int kt_ComboSelect(HWND box, const char *text) {
    SendMessageA(box, CB_SELECTSTRING, 0, (LPARAM)text);
    return 0;
}

int kt_ComboGetItemLength(HWND box, int position) {
    if (position == 0) {
        int length = GetWindowTextLengthA(box);
        return length < kBoxTextSize - 1 ? length : kBoxTextSize - 1;
    }
    if (position < 0) return -1;
    LRESULT length = SendMessageA(box, CB_GETLBTEXTLEN, (WPARAM)(position - 1), 0);
    return length == CB_ERR ? -1 : (int)length;
}

int kt_ComboGetItem(HWND box, int position, char *buffer) {
    if (!buffer) return -1;
    if (position == 0) return GetWindowTextA(box, buffer, kBoxTextSize);
    int length = kt_ComboGetItemLength(box, position);
    if (length >= 0) SendMessageA(box, CB_GETLBTEXT, (WPARAM)(position - 1), (LPARAM)buffer);
    return length;
}

char *kt_ComboGetSelText(HWND box) {
    DWORD start = 0, end = 0;
    SendMessageA(box, CB_GETEDITSEL, (WPARAM)&start, (LPARAM)&end);
    if (start + end == 0) return gComboSelection;
    char text[kBoxTextSize];
    DWORD length = (DWORD)GetWindowTextA(box, text, kBoxTextSize);
    // The selection may reach past what the 254-character read holds.
    if (end > length) end = length;
    if (start > end) start = end;
    memcpy(gComboSelection, text + start, end - start);
    gComboSelection[end - start] = 0;
    return gComboSelection;
}

int kt_ComboSetLimit(HWND box, int limit) {
    SendMessageA(box, CB_LIMITTEXT, (WPARAM)limit, 0);
    return 0;
}

int kt_ComboAdvanceFocus(HWND box, HWND next) {
    // In the editable kinds the focus is in the box's edit part.
    if (kt_AdvancePending == 1) {
        HWND focus = GetFocus();
        if (focus && (focus == box || IsChild(box, focus))) {
            SetFocus(next);
            kt_AdvancePending = 0;
        }
    }
    return 0;
}

// The whole text of a position in a heap block (free it), or null when the
// position holds nothing.
static char *CopyEntry(HWND box, int position) {
    if (position == 0) return ktFieldCopyWholeText(box);
    int length = kt_ComboGetItemLength(box, position);
    if (length < 0) return NULL;
    char *text = (char *)calloc((size_t)length + 1, 1);
    if (text) SendMessageA(box, CB_GETLBTEXT, (WPARAM)(position - 1), (LPARAM)text);
    return text;
}

int kt_ComboGetItemSized(HWND box, int position, char *buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    // Read whole into a block of the entry's own length, then cut: the
    // control copies an item with no size of its own.
    char *text = CopyEntry(box, position);
    if (!text) return -1;
    lstrcpynA(buffer, text, size);
    free(text);
    return (int)strlen(buffer);
}

int kt_ComboSaveFile(HWND box, int position, const char *path) {
    char *text = CopyEntry(box, position);
    // An absent item writes nothing: the file is left as it was.
    int result = text ? ktTextFileWrite(path, text, (DWORD)strlen(text)) : 3;
    free(text);
    return result;
}

// Each line an item, in file order from the top of the list. A line ends at a
// line feed, which is dropped with a carriage return just before it; an empty
// line is an empty item.
static void InsertLines(HWND box, char *text, DWORD length) {
    char *end = text + length;
    WPARAM index = 0;
    for (char *line = text; line < end;) {
        char *feed = (char *)memchr(line, '\n', (size_t)(end - line));
        char *stop = feed ? feed : end;
        char *next = feed ? feed + 1 : end;
        if (stop > line && stop[-1] == '\r') stop--;
        *stop = 0;
        SendMessageA(box, CB_INSERTSTRING, index++, (LPARAM)line);
        line = next;
    }
}

int kt_ComboLoadFile(HWND box, int position, const char *path) {
    char *text;
    DWORD length;
    int result = ktTextFileRead(path, &text, &length);
    if (result != 0) return result;
    if (position == 0)
        SetWindowTextA(box, text);
    else if (position > 0)
        SendMessageA(box, CB_INSERTSTRING, (WPARAM)(position - 1), (LPARAM)text);
    else if (position == kLineMode)
        InsertLines(box, text, length);
    free(text);
    return 0;
}

KT_VERB_CREATEFONT(Combo)
KT_VERB_SETFONT(Combo)
KT_VERBS_STANDARD(Combo, SW_SHOW)
