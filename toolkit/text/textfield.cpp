// The bodies the edit-like families share (edit field, spin field, combo box
// and multi-line editor). Nothing here holds state: each family passes its
// own slot, brush or buffer, so the families stay independent of each other.
#include "textfield.h"

#include <stdlib.h>
#include <string.h>

#include "../core/keywords.h"
#include "../services/replace.h"

// kLoadChunk is the number of bytes each read of ktFieldLoadFile takes, and the chunk buffer holds
// one byte more for a terminator. kLargestFile is the size limit that ktTextFileOpen enforces.
enum { kFieldId = 1, kLoadChunk = 999, kLargestFile = 65535 };

LRESULT ktFieldPassOn(WNDPROC previous, HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return previous ? CallWindowProcA(previous, w, m, wp, lp) : 0;
}

BOOL ktFieldIsCaretKey(WPARAM key) {
    return key == VK_END || key == VK_HOME || key == VK_LEFT || key == VK_RIGHT;
}

// Posted, not sent: the character message of the same key is already queued
// ahead of it, so the field raises the flag before the parent sees the key.
BOOL ktFieldForwardKeyDown(HWND w, WPARAM key) {
    if (key > 255) return FALSE;
    PostMessageA(GetParent(w), WM_COMMAND, key, 0);
    return TRUE;
}

// With a null field the slot keeps what it held, so a failed creation does not overwrite the
// procedure saved from an earlier field.
void ktFieldSubclass(HWND field, WNDPROC *slot, WNDPROC proc) {
    if (!field) return;
    *slot = (WNDPROC)SetWindowLongPtrA(field, GWLP_WNDPROC, (LONG_PTR)proc);
}

// Every field gets identifier 1, so callers tell fields apart by handle, not by identifier.
HWND ktFieldCreate(HWND parent, DWORD exStyle, DWORD style, int x, int y, int width, int height) {
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    return CreateWindowExA(exStyle, "EDIT", NULL, style, x, y, width, height, parent,
                           (HMENU)(INT_PTR)kFieldId, instance, NULL);
}

HWND ktFieldCreateSubclassed(HWND parent, DWORD exStyle, DWORD style, int x, int y, int width,
                             int height, int limit, WNDPROC *slot, WNDPROC proc) {
    HWND field = ktFieldCreate(parent, exStyle, style, x, y, width, height);
    // The limit is set before subclassing, so the family's procedure never sees this message.
    SendMessageA(field, EM_LIMITTEXT, (WPARAM)limit, 0);
    ktFieldSubclass(field, slot, proc);
    return field;
}

struct StyleKeyword {
    const char *keyword;
    DWORD style;
};

static const StyleKeyword kAlignments[] = {{"L", ES_LEFT}, {"C", ES_CENTER}, {"R", ES_RIGHT}};

DWORD ktFieldAlignment(const char *keyword) {
    const StyleKeyword *k = ktFindKeyword(kAlignments, keyword);
    // A keyword that is not in the table gives left alignment.
    return k ? k->style : ES_LEFT;
}

struct FrameKeyword {
    const char *keyword;
    DWORD exStyle, style;
};

// A keyword that is not in this table gives no edge and no frame style, the same as "FLAT".
static const FrameKeyword kFrames[] = {
    {"FLAT", 0, 0},
    {"SMAL_SUNKEN", WS_EX_STATICEDGE, 0},
    {"SUNKEN", WS_EX_CLIENTEDGE, 0},
    {"MAX_SUNKEN", WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, 0},
    {"DOUBLE_EDGE", WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, WS_DLGFRAME},
    {"BAR", 0, WS_DLGFRAME},
    {"EDGE", WS_EX_CLIENTEDGE, WS_DLGFRAME},
};

void ktFieldFrame(const char *keyword, DWORD *exStyle, DWORD *style) {
    const FrameKeyword *k = ktFindKeyword(kFrames, keyword);
    *exStyle = k ? k->exStyle : 0;
    *style = k ? k->style : 0;
}

char *ktFieldCopyWholeText(HWND w) {
    int length = GetWindowTextLengthA(w);
    // One extra byte for the terminator. Because calloc zeroes the block, it reads as "" if
    // nothing is copied into it.
    char *text = (char *)calloc((size_t)length + 1, 1);
    if (text) GetWindowTextA(w, text, length + 1);
    return text;
}

// The new field is made before the old one goes, so that a failed creation
// keeps the old field and its text.
HWND ktFieldRecreate(HWND field, DWORD exStyle, DWORD style, int x, int y, int width, int height,
                     int limit) {
    HWND parent = (HWND)GetWindowLongPtrA(field, GWLP_HWNDPARENT);
    HWND successor = ktFieldCreate(parent, exStyle, style, x, y, width, height);
    if (!successor) return NULL;
    char *text = ktFieldCopyWholeText(field);
    // The text is copied before the old field is destroyed, because its text is gone afterwards.
    DestroyWindow(field);
    SendMessageA(successor, EM_LIMITTEXT, (WPARAM)limit, 0);
    SetWindowTextA(successor, text ? text : "");
    free(text);
    return successor;
}

char *ktFieldGetSelText(HWND field, char **selection) {
    free(*selection);
    *selection = NULL;
    DWORD start = 0, end = 0;
    SendMessageA(field, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    // Only a caret at position 0 gives null. A caret at 5 (start = end = 5) goes on and gives an
    // empty string.
    if (start + end == 0) return NULL;
    char *text = ktFieldCopyWholeText(field);
    size_t length = text ? strlen(text) : 0;
    // These clamps keep memcpy inside the copy. For example, an end of 12 on a 10-character text
    // becomes 10, and a start of 11 then becomes 10.
    if (end > length) end = (DWORD)length;
    if (start > end) start = end;
    *selection = (char *)calloc((size_t)(end - start) + 1, 1);
    // When the whole-text copy failed, the selection stays a zero-filled block of the selected
    // length.
    if (*selection && text) memcpy(*selection, text + start, end - start);
    free(text);
    return *selection;
}

int ktFieldGetLimit(HWND field) { return (int)SendMessageA(field, EM_GETLIMITTEXT, 0, 0); }

int ktFieldSetLimit(HWND field, int limit) {
    int previous = ktFieldGetLimit(field);
    SendMessageA(field, EM_LIMITTEXT, (WPARAM)limit, 0);
    return previous;
}

int ktFieldSetLeftMargin(HWND field, int margin) {
    DWORD previous = (DWORD)SendMessageA(field, EM_GETMARGINS, 0, 0);
    // Only the left margin is set; the right margin keeps its value. The margin is cut to 16 bits
    // by LOWORD, and the previous left margin is the low word of the EM_GETMARGINS answer.
    SendMessageA(field, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(LOWORD(margin), 0));
    return LOWORD(previous);
}

struct EditableKeyword {
    const char *keyword;
    BOOL readOnly;
};

static const EditableKeyword kEditable[] = {{"OFF", TRUE}, {"ON", FALSE}};

int ktFieldSetEditable(HWND field, const char *onOff) {
    const EditableKeyword *k = ktFindKeyword(kEditable, onOff);
    // The result is EM_SETREADONLY's answer, which is nonzero when done. An unknown keyword sends
    // nothing and gives 0.
    return k ? (int)SendMessageA(field, EM_SETREADONLY, k->readOnly, 0) : 0;
}

// kEditable read the other way round: "ON" sets the flag, "OFF" clears it.
void ktFieldSetModified(HWND field, const char *onOff) {
    const EditableKeyword *k = ktFindKeyword(kEditable, onOff);
    if (k) SendMessageA(field, EM_SETMODIFY, !k->readOnly, 0);
}

HBRUSH ktFieldColors(HBRUSH *brush, HWND field, COLORREF text, COLORREF back, HDC dc, HWND control) {
    // Only the family's own field gets a new brush and colours. Any other control gets the current
    // brush unchanged, which is null before the first matching call.
    if (control == field) {
        // The previous brush is deleted before a new one is made, so each family holds at most one
        // brush at a time.
        if (*brush) DeleteObject(*brush);
        *brush = CreateSolidBrush(back);
        SetTextColor(dc, text);
        SetBkColor(dc, back);
    }
    return *brush;
}

int ktFieldAdvanceFocus(HWND from, HWND to) {
    // The flag first: asking for the focus is a round trip on some platforms.
    if (kt_AdvancePending == 1 && GetFocus() == from) {
        SetFocus(to);
        kt_AdvancePending = 0;
    }
    // The result is always 0. When the focus is not in `from`, the flag stays raised for a later
    // call.
    return 0;
}

int ktTextFileWrite(const char *path, const char *bytes, DWORD length) {
    KtReplace r;
    int result = ktReplaceBegin(&r, path, FALSE, FALSE);
    // A null text (from a failed copy) abandons the replacement that was begun and gives 3.
    if (result == kReplaceDone && !bytes) {
        ktReplaceAbandon(&r);
        return 3;
    }
    if (result == kReplaceDone) {
        ktReplaceWrite(&r, bytes, length);
        result = ktReplaceCommit(&r);
    }
    return ktReplaceCode(result, 2, 3);
}

int ktFieldSaveFile(HWND field, const char *path) {
    char *text = ktFieldCopyWholeText(field);
    // When the copy failed, the null text and a length of 0 go on to ktTextFileWrite, which
    // answers 3.
    int result = ktTextFileWrite(path, text, text ? (DWORD)strlen(text) : 0);
    free(text);
    return result;
}

int ktTextFileOpen(const char *path, HANDLE *file, DWORD *size) {
    *file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_ALWAYS,
                        FILE_FLAG_SEQUENTIAL_SCAN, NULL);
    if (*file == INVALID_HANDLE_VALUE) return 2;
    DWORD high = 0;
    *size = GetFileSize(*file, &high);
    // A nonzero high word means 4 GiB or more. A failed GetFileSize returns 0xFFFFFFFF, which is
    // above the limit, so it also gives 4.
    if (high != 0 || *size > kLargestFile) {
        CloseHandle(*file);
        return 4;
    }
    return 0;
}

int ktTextFileRead(const char *path, char **text, DWORD *length) {
    *text = NULL;
    *length = 0;
    HANDLE file;
    DWORD size = 0;
    int opened = ktTextFileOpen(path, &file, &size);
    if (opened != 0) return opened;
    // The extra byte is for the terminator, so the buffer is at most 65,536 bytes.
    char *buffer = (char *)malloc((size_t)size + 1);
    DWORD got = 0;
    BOOL ok = buffer && ReadFile(file, buffer, size, &got, NULL);
    CloseHandle(file);
    if (!ok) {
        free(buffer);
        return 3;
    }
    // The terminator goes after the bytes actually read, which may be fewer than the size.
    buffer[got] = 0;
    *text = buffer;
    *length = got;
    return 0;
}

int ktFieldLoadFile(HWND field, const char *path) {
    HANDLE file;
    DWORD size = 0;
    int opened = ktTextFileOpen(path, &file, &size);
    if (opened != 0) return opened;
    // The field is emptied first, and each chunk is then inserted after the text already there.
    SendMessageA(field, WM_SETTEXT, 0, (LPARAM)"");
    char chunk[kLoadChunk + 1];
    DWORD got = 0;
    do {
        // If a read fails, the chunks already inserted stay in the field.
        if (!ReadFile(file, chunk, kLoadChunk, &got, NULL)) {
            CloseHandle(file);
            return 3;
        }
        chunk[got] = 0;
        SendMessageA(field, EM_SETSEL, (WPARAM)-1, (LPARAM)-1);
        // FALSE keeps these insertions out of the undo buffer.
        SendMessageA(field, EM_REPLACESEL, FALSE, (LPARAM)chunk);
    } while (got == kLoadChunk);
    CloseHandle(file);
    SendMessageA(field, EM_SETSEL, 0, 0);
    SendMessageA(field, EM_SCROLLCARET, 0, 0);
    // The modify flag is cleared last, so the loaded text does not count as an edit.
    SendMessageA(field, EM_SETMODIFY, FALSE, 0);
    return 0;
}

int ktFieldSetFont(HWND field, HFONT font) {
    static const int kStockFonts[] = {SYSTEM_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, DEFAULT_GUI_FONT,
                                      OEM_FIXED_FONT};
    UINT_PTR code = (UINT_PTR)font;
    // Values 0 to 4 select a stock font (3 gives DEFAULT_GUI_FONT); any other value is sent as a
    // font handle. The result is always 0.
    if (code < KT_ARRAY_SIZE(kStockFonts)) font = (HFONT)GetStockObject(kStockFonts[code]);
    SendMessageA(field, WM_SETFONT, (WPARAM)font, TRUE);
    return 0;
}
