// Internal: the bodies that the edit-like families share. Each takes the
// calling family's own state (its saved procedure slot, brush, selection
// buffer), so two families never touch each other's.
#ifndef KT_TEXT_TEXTFIELD_H
#define KT_TEXT_TEXTFIELD_H

#include "../toolkit.h"

// The previous procedure's answer, or 0 when none is saved.
LRESULT ktFieldPassOn(WNDPROC previous, HWND w, UINT m, WPARAM wp, LPARAM lp);
// End, Home, Left and Right: the keys a one-line field keeps for its caret.
BOOL ktFieldIsCaretKey(WPARAM key);
// Posts the key code to the parent as a WM_COMMAND; FALSE for codes above 255.
BOOL ktFieldForwardKeyDown(HWND w, WPARAM key);
void ktFieldSubclass(HWND field, WNDPROC *slot, WNDPROC proc);
// An "EDIT" child with identifier 1 in the parent's module instance.
HWND ktFieldCreate(HWND parent, DWORD exStyle, DWORD style, int x, int y, int width, int height);
// The same, with its text limit, subclassed with proc (the replaced
// procedure goes into *slot).
HWND ktFieldCreateSubclassed(HWND parent, DWORD exStyle, DWORD style, int x, int y, int width,
                             int height, int limit, WNDPROC *slot, WNDPROC proc);
// "L", "C" or "R"; anything else is left-aligned.
DWORD ktFieldAlignment(const char *keyword);
// The frame keywords of the re-creations ("FLAT", "SUNKEN", "EDGE", ...).
void ktFieldFrame(const char *keyword, DWORD *exStyle, DWORD *style);
// The whole text of a window in a heap block of its own (free it), or null.
char *ktFieldCopyWholeText(HWND w);
// Makes a new field under the same parent carrying the old one's whole text
// (the new limit does not cut it), then destroys the old one; the caller
// subclasses it. Null, with the old field untouched, when creation fails.
HWND ktFieldRecreate(HWND field, DWORD exStyle, DWORD style, int x, int y, int width, int height,
                     int limit);
// Replaces *selection with a copy of the selected text; null when the
// selection is empty at the very start.
char *ktFieldGetSelText(HWND field, char **selection);
int ktFieldSetLimit(HWND field, int limit);
int ktFieldGetLimit(HWND field);
int ktFieldSetLeftMargin(HWND field, int margin);
int ktFieldSetEditable(HWND field, const char *onOff);
// "ON" or "OFF"; any other keyword changes nothing.
void ktFieldSetModified(HWND field, const char *onOff);
HBRUSH ktFieldColors(HBRUSH *brush, HWND field, COLORREF text, COLORREF back, HDC dc, HWND control);
int ktFieldAdvanceFocus(HWND from, HWND to);
// A font, or the stock font codes 0 SYSTEM_FONT .. 4 OEM_FIXED_FONT; repaints.
int ktFieldSetFont(HWND field, HFONT font);
int ktFieldSaveFile(HWND field, const char *path);
int ktFieldLoadFile(HWND field, const char *path);

// Whole-file helpers of the text families, with their result codes.
// Opens (creating it empty when missing) a file of at most 65,535 bytes:
// 0 with the handle and size, 2 cannot open, 4 too large (closed again).
int ktTextFileOpen(const char *path, HANDLE *file, DWORD *size);
// The whole such file in a terminated heap block (free it): 0, 2, 3 or 4.
int ktTextFileRead(const char *path, char **text, DWORD *length);
// Replaces the file with exactly these bytes, written beside it and moved
// over it: 0, 2 cannot create or replace, 3 write failed (file unchanged).
int ktTextFileWrite(const char *path, const char *bytes, DWORD length);

// The operations an edit-like family repeats under its own name, over its
// own brush and selection buffer (kt_EditGetSelText, kt_SpinEditColors, ...).
#define KT_FIELD_COPIES(F, brush, selection)                                                      \
    extern "C" int kt_##F##GetLength(HWND w) { return GetWindowTextLengthA(w); }                  \
    extern "C" char *kt_##F##GetSelText(HWND w) { return ktFieldGetSelText(w, &selection); }      \
    extern "C" int kt_##F##SetLimit(HWND w, int limit) { return ktFieldSetLimit(w, limit); }      \
    extern "C" int kt_##F##GetLimit(HWND w) { return ktFieldGetLimit(w); }                        \
    extern "C" int kt_##F##SetLeftMargin(HWND w, int margin) { return ktFieldSetLeftMargin(w, margin); } \
    extern "C" int kt_##F##SetEditable(HWND w, const char *onOff) { return ktFieldSetEditable(w, onOff); } \
    extern "C" HBRUSH kt_##F##Colors(HWND w, COLORREF text, COLORREF back, HDC dc, HWND control) { \
        return ktFieldColors(&brush, w, text, back, dc, control);                                 \
    }                                                                                             \
    extern "C" int kt_##F##AdvanceFocus(HWND from, HWND to) { return ktFieldAdvanceFocus(from, to); } \
    extern "C" int kt_##F##SaveFile(HWND w, const char *path) { return ktFieldSaveFile(w, path); } \
    extern "C" int kt_##F##LoadFile(HWND w, const char *path) { return ktFieldLoadFile(w, path); }

#endif
