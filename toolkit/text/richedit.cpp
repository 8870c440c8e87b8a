// The rich text editor (WordProc): the platform's rich edit 1.0 control
// ("RICHEDIT", from RichEd32.DLL) holding formatted text. Positions are the
// control's 0-based offsets, ends exclusive. The rule a reader could miss:
// a re-creation carries the text and its formatting as Rich Text Format
// through memory, never through the user's clipboard, and makes the new
// control before the old one goes, so a failure loses nothing.
#include <stdlib.h>
#include <string.h>

#include <richedit.h>

#include "../core/keywords.h"
#include "../core/verbs.h"
#include "richdraw.h"
#include "textfield.h"

int kt_WordProcSelType = 0;
int kt_WordProcReqLeft = 0;
int kt_WordProcReqTop = 0;
int kt_WordProcReqRight = 0;
int kt_WordProcReqBottom = 0;

static WNDPROC gCreatePrevProc = NULL;
static WNDPROC gModifyPrevProc = NULL;

enum { kEditorId = 1, kMaxTabs = 32, kTabBudget = 900, kTwips = 20, kSystemColor = 999 };

static const DWORD kEditorStyle = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL |
                                  ES_AUTOHSCROLL | ES_NOHIDESEL;
static const DWORD kCreateEvents = ENM_CHANGE | ENM_UPDATE | ENM_SCROLL | ENM_KEYEVENTS |
                                   ENM_MOUSEEVENTS | ENM_REQUESTRESIZE | ENM_SELCHANGE |
                                   ENM_DROPFILES | ENM_PROTECTED;
static const DWORD kModifyEvents = ENM_CHANGE | ENM_SELCHANGE;

struct StyleKeyword {
    const char *keyword;
    DWORD style;
};

static const StyleKeyword kScrolls[] = {
    {"NOSCROLL", 0}, {"HSCROLL", WS_HSCROLL}, {"VSCROLL", WS_VSCROLL}, {"VHSCROLL", WS_HSCROLL | WS_VSCROLL},
};

static const StyleKeyword kFrames[] = {
    {"FLAT", 0},
    {"SMAL_SUNKEN", WS_EX_STATICEDGE},
    {"SUNKEN", WS_EX_CLIENTEDGE},
    {"MAX_SUNKEN", WS_EX_STATICEDGE | WS_EX_CLIENTEDGE},
};

template <size_t N>
static DWORD StyleOf(const StyleKeyword (&table)[N], const char *keyword) {
    const StyleKeyword *k = ktFindKeyword(table, keyword);
    return k ? k->style : 0;
}

static LRESULT CALLBACK CreatedProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return ktFieldPassOn(gCreatePrevProc, w, m, wp, lp);
}

// A re-created editor answers a right-button press with an empty box first.
static LRESULT CALLBACK ModifiedProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_RBUTTONDOWN) MessageBoxA(w, "", "", MB_OK);
    return ktFieldPassOn(gModifyPrevProc, w, m, wp, lp);
}

// Wine's rich edit starts with a bold default format, which would then come
// back from every RTF round trip as bold text: new editors start plain.
static void SetPlainDefault(HWND editor) {
    CHARFORMATA plain;
    memset(&plain, 0, sizeof plain);
    plain.cbSize = sizeof plain;
    plain.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    SendMessageA(editor, EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&plain);
}

static HWND MakeEditor(HWND parent, const char *cls, DWORD exStyle, DWORD style, int x, int y,
                       int width, int height, int maxChars) {
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    HWND editor = CreateWindowExA(exStyle, cls, NULL, style, x, y, width, height, parent,
                                  (HMENU)(INT_PTR)kEditorId, instance, NULL);
    if (!editor) return NULL;
    SetPlainDefault(editor);
    SendMessageA(editor, EM_EXLIMITTEXT, 0, (LPARAM)maxChars);
    if (x + y + width + height == 0) {
        RECT client;
        GetClientRect(parent, &client);
        MoveWindow(editor, 0, 0, client.right, client.bottom, TRUE);
    }
    return editor;
}

HWND kt_WordProcCreate(HWND parent, int x, int y, int width, int height, const char *scroll, int maxChars) {
    LoadLibraryA("RichEd32.DLL");  // kept for the life of the process
    HWND editor = MakeEditor(parent, "RICHEDIT", WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES,
                             kEditorStyle | StyleOf(kScrolls, scroll), x, y, width, height, maxChars);
    if (!editor) return NULL;
    SendMessageA(editor, EM_SETEVENTMASK, 0, (LPARAM)kCreateEvents);
    ktFieldSubclass(editor, &gCreatePrevProc, CreatedProc);
    return editor;
}

// ---- Memory streams -----------------------------------------------------------

struct MemoryStream {
    char *bytes;
    LONG length;
    LONG capacity;
    LONG read;
    BOOL failed;
};

static DWORD CALLBACK WriteToMemory(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG *written) {
    MemoryStream *s = (MemoryStream *)cookie;
    *written = 0;
    if (count <= 0) return 0;
    if (s->length + count > s->capacity) {
        LONG capacity = s->capacity ? s->capacity : 4096;
        while (capacity < s->length + count) capacity *= 2;
        char *grown = (char *)realloc(s->bytes, (size_t)capacity);
        if (!grown) {
            s->failed = TRUE;
            return 1;
        }
        s->bytes = grown;
        s->capacity = capacity;
    }
    memcpy(s->bytes + s->length, bytes, (size_t)count);
    s->length += count;
    *written = count;
    return 0;
}

static DWORD CALLBACK ReadFromMemory(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG *read) {
    MemoryStream *s = (MemoryStream *)cookie;
    LONG left = s->length - s->read;
    LONG n = count < left ? count : left;
    if (n > 0) memcpy(bytes, s->bytes + s->read, (size_t)n);
    s->read += n;
    *read = n;
    return 0;
}

// The editor's content as RTF: the whole of it, or its first `first`
// characters (a selection stream) when first is positive and shorter.
// The editor's selection is put back, for it stays when the re-creation fails.
static BOOL StreamOutRtf(HWND editor, LONG first, MemoryStream *out) {
    memset(out, 0, sizeof *out);
    WPARAM format = SF_RTF;
    CHARRANGE kept = {0, 0};
    SendMessageA(editor, EM_EXGETSEL, 0, (LPARAM)&kept);
    if (first > 0 && first < (LONG)SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0)) {
        CHARRANGE range = {0, first};
        SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&range);
        format |= SFF_SELECTION;
    }
    EDITSTREAM stream = {(DWORD_PTR)out, 0, WriteToMemory};
    SendMessageA(editor, EM_STREAMOUT, format, (LPARAM)&stream);
    if (format & SFF_SELECTION) SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&kept);
    return !out->failed && !stream.dwError;
}

static void StreamInRtf(HWND editor, MemoryStream *in) {
    in->read = 0;
    EDITSTREAM stream = {(DWORD_PTR)in, 0, ReadFromMemory};
    SendMessageA(editor, EM_STREAMIN, SF_RTF, (LPARAM)&stream);
}

// WS_EX_ACCEPTFILES only: WS_EX_MDICHILD makes creation fail on an ordinary
// parent. A maximum of 0 or less cuts nothing.
HWND kt_WordProcModify(HWND editor, int x, int y, int width, int height, const char *frame,
                       const char *scroll, int maxChars) {
    HWND parent = GetParent(editor);
    MemoryStream content;
    if (!StreamOutRtf(editor, maxChars, &content)) {
        free(content.bytes);
        return NULL;
    }
    // Made without its limit first: the limit must not cut the text carried in.
    HWND successor = MakeEditor(parent, "RichEdit", StyleOf(kFrames, frame) | WS_EX_ACCEPTFILES,
                                kEditorStyle | WS_TABSTOP | StyleOf(kScrolls, scroll), x, y,
                                width, height, 0);
    if (!successor) {
        free(content.bytes);
        return NULL;
    }
    StreamInRtf(successor, &content);
    free(content.bytes);
    SendMessageA(successor, EM_EXLIMITTEXT, 0, (LPARAM)maxChars);
    SendMessageA(successor, EM_SETMODIFY, SendMessageA(editor, EM_GETMODIFY, 0, 0) ? TRUE : FALSE, 0);
    DestroyWindow(editor);
    SendMessageA(successor, EM_SETEVENTMASK, 0, (LPARAM)kModifyEvents);
    ktFieldSubclass(successor, &gModifyPrevProc, ModifiedProc);
    return successor;
}

WNDPROC kt_WordProcSetProc(HWND editor, WNDPROC proc) {
    return (WNDPROC)SetWindowLongPtrA(editor, GWLP_WNDPROC, (LONG_PTR)proc);
}

int kt_WordProcPostMessage(HWND editor, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageA(editor, message, wParam, lParam) ? 0 : 1;
}

BOOL ktRichLockRedraw(HWND editor) {
    if (!IsWindowVisible(editor)) return FALSE;
    SendMessageA(editor, WM_SETREDRAW, FALSE, 0);
    return TRUE;
}

void ktRichUnlockRedraw(HWND editor, BOOL locked) {
    if (!locked) return;
    SendMessageA(editor, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(editor, NULL, TRUE);
}

// ---- Selection and caret ------------------------------------------------------

static LRESULT SetSelection(HWND editor, LONG first, LONG end) {
    CHARRANGE range = {first, end};
    return SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&range);
}

int kt_WordProcSetSel(HWND editor, int first, int end) {
    SetSelection(editor, first, end);
    return end - first;
}

int kt_WordProcSelectAll(HWND editor) {
    return (int)SetSelection(editor, 0, (LONG)SendMessageA(editor, EM_GETLIMITTEXT, 0, 0));
}

int kt_WordProcGetSel(HWND editor) {
    CHARRANGE range = {0, 0};
    SendMessageA(editor, EM_EXGETSEL, 0, (LPARAM)&range);
    kt_SelStart = range.cpMin;
    kt_SelEnd = range.cpMax;
    return range.cpMax > range.cpMin ? 1 : 0;
}

int kt_WordProcHideSel(HWND editor) {
    SendMessageA(editor, EM_HIDESELECTION, 1, 0);
    return 0;
}

int kt_WordProcShowSel(HWND editor) {
    SendMessageA(editor, EM_HIDESELECTION, 0, 0);
    return 0;
}

struct CountKeyword {
    const char *keyword;
    int perLine;
};

// "NOFORMAT" counts a line break as nothing instead of the control's CR LF.
static const CountKeyword kCaretForms[] = {{"FORMAT", 0}, {"NOFORMAT", 2}};

static int SelectionStartLine(HWND editor, LONG *start) {
    CHARRANGE range = {0, 0};
    SendMessageA(editor, EM_EXGETSEL, 0, (LPARAM)&range);
    *start = range.cpMin;
    return (int)SendMessageA(editor, EM_EXLINEFROMCHAR, 0, (LPARAM)range.cpMin);
}

int kt_WordProcCaretPos(HWND editor, const char *form) {
    const CountKeyword *k = ktFindKeyword(kCaretForms, form);
    LONG start;
    int line = SelectionStartLine(editor, &start);
    return (int)start - (k ? k->perLine : 0) * line;
}

int kt_WordProcCaretLine(HWND editor) {
    LONG start;
    return SelectionStartLine(editor, &start) + 1;
}

// ---- Text, limits and appearance ----------------------------------------------

int kt_WordProcGetLength(HWND editor) { return (int)SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0); }

int kt_WordProcGetSelText(HWND editor, char *buffer) {
    if (!buffer) return 0;
    return (int)SendMessageA(editor, EM_GETSELTEXT, 0, (LPARAM)buffer);
}

// The characters first..end, cut to size - 1, always terminated.
static int CopyRange(HWND editor, LONG first, LONG end, char *buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    if (end > first + size - 1) end = first + size - 1;
    if (end <= first) return 0;
    TEXTRANGEA range = {{first, end}, buffer};
    return (int)SendMessageA(editor, EM_GETTEXTRANGE, 0, (LPARAM)&range);
}

int kt_WordProcGetSelTextSized(HWND editor, char *buffer, int size) {
    CHARRANGE range = {0, 0};
    SendMessageA(editor, EM_EXGETSEL, 0, (LPARAM)&range);
    LONG length = (LONG)SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0);
    return CopyRange(editor, range.cpMin, range.cpMax < length ? range.cpMax : length, buffer, size);
}

int kt_WordProcSetLimit(HWND editor, int limit) {
    int previous = (int)SendMessageA(editor, EM_GETLIMITTEXT, 0, 0);
    SendMessageA(editor, EM_EXLIMITTEXT, 0, (LPARAM)limit);
    return previous;
}

int kt_WordProcGetLimit(HWND editor) { return (int)SendMessageA(editor, EM_GETLIMITTEXT, 0, 0); }

// Absolute indents, so a second call sets the same stops rather than adding
// to the first; the count stays within the record's 32 stops.
int kt_WordProcSetTabs(HWND editor, int indent, int count, int spacing) {
    if (spacing > 0 && count > kTabBudget / spacing) count = kTabBudget / spacing;
    if (count < 0) count = 0;
    if (count > kMaxTabs) count = kMaxTabs;
    PARAFORMAT para;
    memset(&para, 0, sizeof para);
    para.cbSize = sizeof para;
    para.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_TABSTOPS;
    para.dxStartIndent = indent * kTwips;
    para.dxOffset = -indent * kTwips;
    para.cTabCount = (SHORT)count;
    for (int i = 0; i < count; ++i) para.rgxTabs[i] = (indent + i * spacing) * kTwips;
    // Redraw is locked rather than the editor hidden, so a focused editor
    // keeps the focus.
    BOOL locked = ktRichLockRedraw(editor);
    kt_WordProcSelectAll(editor);
    SendMessageA(editor, EM_SETPARAFORMAT, 0, (LPARAM)&para);
    SetSelection(editor, 0, 0);
    ktRichUnlockRedraw(editor, locked);
    return 0;
}

// The colour alone goes to the whole text: faces, sizes and effects that
// the formatting operations gave to parts of it stay.
int kt_WordProcSetColors(HWND editor, COLORREF text, COLORREF back) {
    if (text != kSystemColor) {
        CHARFORMATA colour;
        memset(&colour, 0, sizeof colour);
        colour.cbSize = sizeof colour;
        colour.dwMask = CFM_COLOR;
        colour.crTextColor = text;
        SendMessageA(editor, EM_SETCHARFORMAT, SCF_ALL, (LPARAM)&colour);
    }
    return (int)SendMessageA(editor, EM_SETBKGNDCOLOR, back == kSystemColor ? kSystemColor : 0, (LPARAM)back);
}

int kt_WordProcSetEditable(HWND editor, const char *onOff) {
    return ktFieldSetEditable(editor, onOff) ? 0 : 1;
}

int kt_WordProcFreeze(HWND editor) { return SendMessageA(editor, WM_SETREDRAW, FALSE, 0) ? 1 : 0; }

int kt_WordProcUnfreeze(HWND editor) {
    int answer = SendMessageA(editor, WM_SETREDRAW, TRUE, 0) ? 1 : 0;
    InvalidateRect(editor, NULL, TRUE);
    return answer;
}

int kt_WordProcNotify(HWND editor, WPARAM wParam, NMHDR *header) {
    (void)wParam;
    if (!header || header->hwndFrom != editor) return 0;
    switch (header->code) {
    case EN_MSGFILTER:
        return (int)((MSGFILTER *)header)->msg;
    case EN_REQUESTRESIZE: {
        const RECT &r = ((REQRESIZE *)header)->rc;
        kt_WordProcReqLeft = r.left;
        kt_WordProcReqTop = r.top;
        kt_WordProcReqRight = r.right;
        kt_WordProcReqBottom = r.bottom;
        return EN_REQUESTRESIZE;
    }
    case EN_SELCHANGE: {
        WORD type = ((SELCHANGE *)header)->seltyp;
        kt_WordProcSelType = type == (SEL_TEXT | SEL_MULTICHAR) ? SEL_MULTICHAR : type;
        return EN_SELCHANGE;
    }
    case EN_DROPFILES:
        return EN_DROPFILES;
    default:
        return 0;
    }
}

// ---- Modify flag, undo and clipboard --------------------------------------------

// The control answers -1, not 1, when modified.
int kt_WordProcIsModified(HWND editor) { return SendMessageA(editor, EM_GETMODIFY, 0, 0) ? 1 : 0; }

int kt_WordProcSetModified(HWND editor, const char *onOff) {
    ktFieldSetModified(editor, onOff);
    return 0;
}

int kt_WordProcClear(HWND editor) {
    SendMessageA(editor, WM_CLEAR, 0, 0);
    return 0;
}

int kt_WordProcCanUndo(HWND editor) { return SendMessageA(editor, EM_CANUNDO, 0, 0) ? 1 : 0; }

int kt_WordProcEmptyUndo(HWND editor) {
    SendMessageA(editor, EM_EMPTYUNDOBUFFER, 0, 0);
    return 0;
}

int kt_WordProcUndo(HWND editor) {
    if (!kt_WordProcCanUndo(editor)) {
        MessageBeep(MB_ICONEXCLAMATION);
        return 0;
    }
    SendMessageA(editor, WM_UNDO, 0, 0);
    return 1;
}

int kt_WordProcCanPaste(void) { return IsClipboardFormatAvailable(CF_TEXT) ? 1 : 0; }

int kt_WordProcCut(HWND editor) {
    SendMessageA(editor, WM_CUT, 0, 0);
    return 0;
}

int kt_WordProcCopy(HWND editor) {
    SendMessageA(editor, WM_COPY, 0, 0);
    return 0;
}

int kt_WordProcPaste(HWND editor) {
    SendMessageA(editor, WM_PASTE, 0, 0);
    return 0;
}

// ---- Verbs ------------------------------------------------------------------------

// 1 when the editor was visible before, unlike the common Hide.
int kt_WordProcHide(HWND editor) { return ShowWindow(editor, SW_HIDE) ? 1 : 0; }

int kt_WordProcDisable(HWND editor) {
    SendMessageA(editor, EM_SETBKGNDCOLOR, 0, (LPARAM)RGB(192, 192, 192));
    return ktVerbDisable(editor);
}

int kt_WordProcEnable(HWND editor) {
    int result = ktVerbEnable(editor);
    SetFocus(editor);
    SendMessageA(editor, EM_SETBKGNDCOLOR, kSystemColor, 0);
    return result;
}

HWND kt_WordProcHasFocus(HWND editor) { return GetFocus() == editor ? editor : NULL; }

int kt_WordProcSetText(HWND editor, const char *text) {
    return SendMessageA(editor, WM_SETTEXT, 0, (LPARAM)text) ? 0 : 1;
}

// The text's length, as the characters copied: the selection's reported
// end counts the final paragraph mark, which is one character under Wine's
// 1.0 control and two under others, so it is not subtracted from.
int kt_WordProcGetText(HWND editor, char *buffer) {
    kt_WordProcSelectAll(editor);
    if (!buffer) return kt_WordProcGetLength(editor);
    return (int)SendMessageA(editor, EM_GETSELTEXT, 0, (LPARAM)buffer);
}

int kt_WordProcGetTextSized(HWND editor, char *buffer, int size) {
    kt_WordProcSelectAll(editor);
    return CopyRange(editor, 0, (LONG)SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0), buffer, size);
}

int kt_WordProcSetFont(HWND editor, HFONT font) { return ktFieldSetFont(editor, font); }

KT_VERB_DESTROY(WordProc)
KT_VERB_SHOW(WordProc, SW_SHOW)
KT_VERB_MOVE(WordProc)
KT_VERB_CENTER(WordProc)
KT_VERB_GETPOS(WordProc)
KT_VERB_RESIZE(WordProc)
KT_VERB_GETSIZE(WordProc)
KT_VERB_FITPARENT(WordProc)
KT_VERB_REDRAW(WordProc)
KT_VERB_SETFOCUS(WordProc)
KT_VERB_CREATEFONT(WordProc)
