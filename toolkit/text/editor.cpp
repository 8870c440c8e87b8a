// The multi-line plain-text editor (WordProcSimple): a multi-line "EDIT"
// child that forwards no keys. Its selection positions count from 1, first
// and last character inclusive; the search and everything else use the
// control's 0-based offsets. Buffers are sized from the text, never from the
// limit (a limit of 0 is the platform's own, far larger than any buffer).
#include <stdlib.h>
#include <string.h>

#include "../core/keywords.h"
#include "../core/verbs.h"
#include "textfield.h"

int kt_SelStart = 0;
int kt_SelEnd = 0;

static WNDPROC gEditorPrevProc = NULL;
static HBRUSH gEditorBrush = NULL;
static char *gEditorSelection = NULL;

enum { kEditorId = 1, kLargestLimit = 65535, kTabStops = 256 };

static const DWORD kEditorStyle = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL |
                                  ES_AUTOHSCROLL | ES_NOHIDESEL;

struct ScrollKeyword {
    const char *keyword;
    DWORD style;
};

static const ScrollKeyword kScrolls[] = {
    {"NOSCROLL", 0}, {"HSCROLL", WS_HSCROLL}, {"VSCROLL", WS_VSCROLL}, {"VHSCROLL", WS_HSCROLL | WS_VSCROLL},
};

static DWORD ScrollStyle(const char *keyword) {
    const ScrollKeyword *k = ktFindKeyword(kScrolls, keyword);
    return k ? k->style : 0;
}

static LRESULT CALLBACK EditorProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return ktFieldPassOn(gEditorPrevProc, w, m, wp, lp);
}

// Four zero coordinates (any four that add up to 0) fill the parent.
static void FillParentIfAsked(HWND editor, int x, int y, int width, int height) {
    if (!editor || x + y + width + height != 0) return;
    RECT client;
    GetClientRect(GetParent(editor), &client);
    MoveWindow(editor, 0, 0, client.right, client.bottom, TRUE);
}

static HWND MakeEditor(HWND parent, DWORD exStyle, DWORD style, int x, int y, int width, int height) {
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    HWND editor = CreateWindowExA(exStyle, "EDIT", NULL, style, x, y, width, height, parent,
                                  (HMENU)(INT_PTR)kEditorId, instance, NULL);
    FillParentIfAsked(editor, x, y, width, height);
    return editor;
}

HWND kt_WordProcSimpleCreate(HWND parent, int x, int y, int width, int height, const char *scroll,
                             int maxChars) {
    HWND editor = MakeEditor(parent, WS_EX_CLIENTEDGE, kEditorStyle | ScrollStyle(scroll), x, y, width, height);
    SendMessageA(editor, EM_LIMITTEXT, (WPARAM)(maxChars > kLargestLimit ? kLargestLimit : maxChars), 0);
    ktFieldSubclass(editor, &gEditorPrevProc, EditorProc);
    return editor;
}

// The new editor is made before the old one goes, so that a failed creation
// keeps the old editor and its text. WS_EX_ACCEPTFILES only: WS_EX_MDICHILD
// makes creation fail on an ordinary parent.
HWND kt_WordProcSimpleModify(HWND editor, int x, int y, int width, int height, const char *frame,
                             const char *scroll, int maxChars) {
    HWND parent = (HWND)GetWindowLongPtrA(editor, GWLP_HWNDPARENT);
    DWORD exStyle, frameStyle;
    ktFieldFrame(frame, &exStyle, &frameStyle);
    HWND successor = MakeEditor(parent, exStyle | WS_EX_ACCEPTFILES,
                                kEditorStyle | WS_TABSTOP | ScrollStyle(scroll) | frameStyle, x, y,
                                width, height);
    if (!successor) return NULL;
    char *text = ktFieldCopyWholeText(editor);
    DestroyWindow(editor);
    SendMessageA(successor, EM_LIMITTEXT, (WPARAM)maxChars, 0);
    // A limit of 0 is the platform's largest: only a given limit cuts.
    BOOL cut = text && maxChars > 0 && strlen(text) > (size_t)maxChars;
    if (cut) text[maxChars] = 0;
    SetWindowTextA(successor, text ? text : "");
    free(text);
    ktFieldSubclass(successor, &gEditorPrevProc, EditorProc);
    if (cut)
        MessageBoxA(successor, "The last prameters 'maxchar' have to small size\nor set the 'maxchar' to '0'",
                    "kt_WordProcSimpleModify_1 ERROR", MB_OK);
    return successor;
}

int kt_WordProcSimpleGetLength(HWND editor) { return GetWindowTextLengthA(editor); }

int kt_WordProcSimpleSetLimit(HWND editor, int limit) {
    return ktFieldSetLimit(editor, limit > kLargestLimit ? kLargestLimit : limit);
}

int kt_WordProcSimpleGetLimit(HWND editor) { return ktFieldGetLimit(editor); }

int kt_WordProcSimpleSetLeftMargin(HWND editor, int margin) {
    int previous = (int)SendMessageA(editor, EM_GETMARGINS, 0, 0);
    SendMessageA(editor, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(LOWORD(margin), 0));
    return previous;
}

int kt_WordProcSimpleSetTabs(HWND editor, int count, int spacing) {
    // The table holds count + 1 stops: the count is kept within it.
    if (count < 0) count = 0;
    if (count > kTabStops - 1) count = kTabStops - 1;
    int stops[kTabStops];
    for (int i = 0; i <= count; ++i) stops[i] = spacing * (i + 1);
    SendMessageA(editor, EM_SETTABSTOPS, (WPARAM)count, (LPARAM)stops);
    InvalidateRect(editor, NULL, TRUE);
    return 0;
}

int kt_WordProcSimpleSetEditable(HWND editor, const char *onOff) {
    return ktFieldSetEditable(editor, onOff) ? 0 : 1;
}

HBRUSH kt_WordProcSimpleColors(HWND editor, COLORREF text, COLORREF back, HDC dc, HWND asking) {
    return ktFieldColors(&gEditorBrush, editor, text, back, dc, asking);
}

int kt_WordProcSimpleIsModified(HWND editor) { return SendMessageA(editor, EM_GETMODIFY, 0, 0) ? 1 : 0; }

struct FlagKeyword {
    const char *keyword;
    BOOL on;
};

int kt_WordProcSimpleSetModified(HWND editor, const char *onOff) {
    ktFieldSetModified(editor, onOff);
    return 0;
}

int kt_WordProcSimpleClear(HWND editor) {
    SendMessageA(editor, WM_CLEAR, 0, 0);
    return 0;
}

int kt_WordProcSimpleGetSel(HWND editor) {
    // Read whole: the packed result's 16-bit halves cut offsets past 65,535.
    DWORD start = 0, end = 0;
    SendMessageA(editor, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    kt_SelStart = (int)start;
    kt_SelEnd = (int)end;
    if (start == end) return 0;
    kt_SelStart++;
    return 1;
}

int kt_WordProcSimpleSetSel(HWND editor, int first, int last) {
    SendMessageA(editor, EM_SETSEL, (WPARAM)(first - 1), (LPARAM)last);
    return last - first + 1;
}

int kt_WordProcSimpleSelectAll(HWND editor) {
    SendMessageA(editor, EM_SETSEL, 0, -1);
    return 0;
}

char *kt_WordProcSimpleGetSelText(HWND editor) { return ktFieldGetSelText(editor, &gEditorSelection); }

// The character under the caret, as EM_CHARFROMPOS packs it; 0xFFFFFFFF for none.
static DWORD CharAtCaret(HWND editor) {
    POINT caret;
    if (!GetCaretPos(&caret)) return 0xFFFFFFFF;
    return (DWORD)SendMessageA(editor, EM_CHARFROMPOS, 0, MAKELPARAM(caret.x, caret.y));
}

int kt_WordProcSimpleCaretLine(HWND editor) {
    WORD line = HIWORD(CharAtCaret(editor));
    return line == 0xFFFF ? 0 : line + 1;
}

int kt_WordProcSimpleCaretChar(HWND editor) {
    WORD offset = LOWORD(CharAtCaret(editor));
    return offset == 0xFFFF ? 0 : offset + 1;
}

int kt_WordProcSimpleSaveFile(HWND editor, const char *path) {
    char *text = ktFieldCopyWholeText(editor);
    int result = ktTextFileWrite(path, text, text ? (DWORD)strlen(text) : 0);
    free(text);
    if (result == 0) SendMessageA(editor, EM_SETMODIFY, FALSE, 0);
    return result;
}

int kt_WordProcSimpleLoadFile(HWND editor, const char *path) {
    char *text;
    DWORD length;
    int result = ktTextFileRead(path, &text, &length);
    if (result != 0) return result;
    SendMessageA(editor, WM_SETTEXT, 0, (LPARAM)"");
    SendMessageA(editor, EM_SETSEL, (WPARAM)-1, (LPARAM)-1);
    SendMessageA(editor, EM_REPLACESEL, FALSE, (LPARAM)text);
    free(text);
    SendMessageA(editor, EM_SETSEL, 0, 0);
    SendMessageA(editor, EM_SCROLLCARET, 0, 0);
    SendMessageA(editor, EM_SETMODIFY, FALSE, 0);
    return 0;
}

// ---- Search -----------------------------------------------------------------

enum Direction { kStay = 0, kDown = 1, kUp = -1 };

struct DirectionKeyword {
    const char *keyword;
    int step;
};

static const DirectionKeyword kDirections[] = {{"D", kDown}, {"U", kUp}};
static const FlagKeyword kCase[] = {{"M", TRUE}};

// The window [start, end) of the text equals the needle; compared in place
// with the window terminated for the moment.
static BOOL WindowMatches(char *text, int start, int end, const char *needle, BOOL matchCase) {
    char kept = text[end];
    text[end] = 0;
    BOOL same = (matchCase ? lstrcmpA(text + start, needle) : lstrcmpiA(text + start, needle)) == 0;
    text[end] = kept;
    return same;
}

// The text is read once; the window then moves over that copy, so a search
// costs one read and one compare per position.
static int SearchText(HWND editor, char *text, int length, const char *needle, int step, BOOL matchCase) {
    DWORD selStart = 0, selEnd = 0;
    SendMessageA(editor, EM_GETSEL, (WPARAM)&selStart, (LPARAM)&selEnd);
    int start = (int)selStart, end = (int)selEnd, n = (int)strlen(needle);
    if (start == end) {
        if (n == 0) return 2;
        if (step == kUp) start -= n;
        if (step == kDown) end += n;
    }
    for (int i = 0; i < length; ++i) {
        start += step;
        end += step;
        if (start < 0) return -1;
        // A window reaching past the text holds no match and is not read.
        if (end > length) return 1;
        if (WindowMatches(text, start, end, needle, matchCase)) {
            SendMessageA(editor, EM_SETSEL, (WPARAM)start, (LPARAM)end);
            SendMessageA(editor, EM_SCROLLCARET, 0, 0);
            return 0;
        }
        if (step == kStay) return 1;  // the same window would be tested again
    }
    return 1;
}

int kt_WordProcSimpleSearch(HWND editor, const char *text, int source, const char *direction,
                            const char *caseKeyword) {
    BOOL matchCase = ktFindKeyword(kCase, caseKeyword, kCompareLstrcmpA) != NULL;
    const char *needle = text ? text : "";
    if (source == 1) {
        // Before any Find message there is no record: nothing to search for.
        const FINDREPLACEA *record = kt_FindRecord;
        needle = record && record->lpstrFindWhat ? record->lpstrFindWhat : "";
        matchCase = record && (record->Flags & FR_MATCHCASE);
    }
    const DirectionKeyword *d = ktFindKeyword(kDirections, direction, kCompareLstrcmpA);
    char *own = (char *)malloc(strlen(needle) + 1);
    char *whole = ktFieldCopyWholeText(editor);
    int result = 3;
    if (own && whole) {
        strcpy(own, needle);
        int length = (int)strlen(whole);
        if (length > 0) result = SearchText(editor, whole, length, own, d ? d->step : kStay, matchCase);
    }
    free(own);
    free(whole);
    return result;
}

// ---- Verbs ------------------------------------------------------------------

int kt_WordProcSimpleHide(HWND editor) {
    // SWP_NOMOVE: without it the hidden editor would also move to (0, 0).
    return SetWindowPos(editor, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW) ? 0 : 1;
}

HWND kt_WordProcSimpleHasFocus(HWND editor) { return GetFocus() == editor ? editor : NULL; }

int kt_WordProcSimpleSetText(HWND editor, const char *text) {
    return SendMessageA(editor, WM_SETTEXT, 0, (LPARAM)text) ? 0 : 1;
}

// The limit itself is the size; the default limit of 0 reads back as 2^32 - 1.
int kt_WordProcSimpleGetText(HWND editor, char *buffer) { return ktVerbGetTextLimited(editor, buffer, 0); }

int kt_WordProcSimpleSetFont(HWND editor, HFONT font) { return ktFieldSetFont(editor, font); }

KT_VERB_DESTROY(WordProcSimple)
KT_VERB_SHOW(WordProcSimple, SW_SHOW)
KT_VERB_MOVE(WordProcSimple)
KT_VERB_CENTER(WordProcSimple)
KT_VERB_GETPOS(WordProcSimple)
KT_VERB_RESIZE(WordProcSimple)
KT_VERB_GETSIZE(WordProcSimple)
KT_VERB_FITPARENT(WordProcSimple)
KT_VERB_DISABLE(WordProcSimple)
KT_VERB_ENABLE(WordProcSimple)
KT_VERB_REDRAW(WordProcSimple)
KT_VERB_SETFOCUS(WordProcSimple)
KT_VERB_CREATEFONT(WordProcSimple)
