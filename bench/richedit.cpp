// Rich text editor: (13a) kt_WordProcFormatWord over a text with 300
// whole-word hits against a raw loop that finds the same words and formats
// each with EM_EXSETSEL + EM_SETCHARFORMAT; (13b) kt_WordProcModify of a
// formatted 1,000-line document against the raw calls that carry it the same
// way (RTF streamed out to memory, a new control, RTF streamed in, the old
// one destroyed).
//   bench_richedit [--rounds N] [--formats F] [--modifies M]
#include "bench.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <richedit.h>

#include "toolkit.h"

LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

static HWND gWindow, gEditor;
static int gModifies = 5;
static const int kLines = 1000;

static double Milliseconds(double start) { return (BenchNow() - start) * 1000.0; }

// The editor's text: the line pattern, numbered from 0, `lines` times.
static void SetLines(HWND editor, int lines, const char *pattern, size_t lineSize) {
    size_t size = (size_t)lines * lineSize;
    char *text = (char *)malloc(size);
    size_t at = 0;
    for (int i = 0; i < lines; ++i) at += (size_t)snprintf(text + at, size - at, pattern, i);
    kt_WordProcSetText(editor, text);
    free(text);
}

// Every third line bold, every fifth red, on 1,000 lines of plate text.
static void FillDocument(HWND editor) {
    SetLines(editor, kLines, "line %04d: steel plate 12 mm, 7850 kg/m3\r\n", 48);
    for (int i = 0; i < kLines; ++i) {
        LONG first = (LONG)SendMessageA(editor, EM_LINEINDEX, (WPARAM)i, 0);
        CHARRANGE range = {first + 11, first + 22};
        SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&range);
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        format.dwMask = (i % 3 == 0 ? CFM_BOLD : 0) | (i % 5 == 0 ? CFM_COLOR : 0);
        format.dwEffects = i % 3 == 0 ? CFE_BOLD : 0;
        format.crTextColor = RGB(200, 0, 0);
        if (format.dwMask) SendMessageA(editor, EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
    }
}

struct Memory {
    char *bytes;
    LONG length, capacity, read;
};

static DWORD CALLBACK Out(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG *done) {
    Memory *m = (Memory *)cookie;
    if (m->length + count > m->capacity) {
        m->capacity = (m->length + count) * 2;
        m->bytes = (char *)realloc(m->bytes, (size_t)m->capacity);
    }
    memcpy(m->bytes + m->length, bytes, (size_t)count);
    m->length += count;
    *done = count;
    return 0;
}

static DWORD CALLBACK In(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG *done) {
    Memory *m = (Memory *)cookie;
    LONG n = m->length - m->read < count ? m->length - m->read : count;
    memcpy(bytes, m->bytes + m->read, (size_t)n);
    m->read += n;
    *done = n;
    return 0;
}

static HWND RawModify(HWND old) {
    Memory m = {NULL, 0, 0, 0};
    EDITSTREAM out = {(DWORD_PTR)&m, 0, Out};
    SendMessageA(old, EM_STREAMOUT, SF_RTF, (LPARAM)&out);
    HWND next = CreateWindowExA(WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES, "RichEdit", NULL,
                                WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                                    ES_NOHIDESEL | WS_TABSTOP | WS_VSCROLL,
                                10, 10, 400, 200, gWindow, (HMENU)1, GetModuleHandleA(NULL), NULL);
    EDITSTREAM in = {(DWORD_PTR)&m, 0, In};
    SendMessageA(next, EM_STREAMIN, SF_RTF, (LPARAM)&in);
    free(m.bytes);
    SendMessageA(next, EM_EXLIMITTEXT, 0, 0);
    DestroyWindow(old);
    SendMessageA(next, EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_SELCHANGE);
    return next;
}

static HWND ToolkitModify(HWND old) { return kt_WordProcModify(old, 10, 10, 400, 200, "SUNKEN", "VSCROLL", 0); }

static double ToolkitModifies(void) {
    double start = BenchNow();
    for (int i = 0; i < gModifies; ++i) gEditor = ToolkitModify(gEditor);
    BenchPump();
    return Milliseconds(start) / gModifies;
}

static double RawModifies(void) {
    double start = BenchNow();
    for (int i = 0; i < gModifies; ++i) gEditor = RawModify(gEditor);
    BenchPump();
    return Milliseconds(start) / gModifies;
}

static void CheckModifies(void) {
    int length = kt_WordProcGetLength(gEditor);
    gEditor = ToolkitModify(gEditor);
    if (!gEditor || kt_WordProcGetLength(gEditor) != length) BenchFail("the toolkit lost text");
    gEditor = RawModify(gEditor);
    if (!gEditor || kt_WordProcGetLength(gEditor) != length) BenchFail("the raw calls lost text");
}

// ---- 13a: whole-word formatting ------------------------------------------------

static const int kHits = 300;
static const char kWord[] = "plate";
static HWND gWordEditor;
static int gFormats = 3;
static int gColourTurn = 0;

// 300 lines, each with one whole "plate" and two that are not whole words.
static void FillWordText(HWND editor) { SetLines(editor, kHits, "%03d templates: plate of 12 mm, 2 plates\r\n", 64); }

// Every call changes the text's colour, so no call finds its work done.
static COLORREF NextColour(void) { return ++gColourTurn % 2 ? RGB(200, 0, 0) : RGB(0, 0, 200); }

static bool IsWordByte(unsigned char b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= 0xA2 && b <= 0xFE);
}

// What a program writes without the toolkit: the format of the caret, the
// text read once, each whole-word hit selected and formatted with redraw
// off, one repaint at the end. The hits formatted.
static int RawFormatWord(HWND editor, const char *word, COLORREF colour) {
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(editor, EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
    format.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    format.dwEffects = CFE_BOLD;
    format.yHeight = 12 * 20;
    format.crTextColor = colour;
    lstrcpynA(format.szFaceName, "Courier New", sizeof format.szFaceName);
    SendMessageA(editor, WM_SETREDRAW, FALSE, 0);
    LONG length = (LONG)SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0);
    char *text = (char *)malloc((size_t)length + 1);
    TEXTRANGEA range = {{0, length}, text};
    LONG count = (LONG)SendMessageA(editor, EM_GETTEXTRANGE, 0, (LPARAM)&range);
    size_t n = strlen(word);
    int hits = 0;
    for (const char *hit = strstr(text, word); hit; hit = strstr(hit + 1, word)) {
        LONG p = (LONG)(hit - text);
        if (p > 0 && IsWordByte((unsigned char)text[p - 1])) continue;
        if (p + (LONG)n < count && IsWordByte((unsigned char)text[p + n])) continue;
        CHARRANGE select = {p, p + (LONG)n};
        SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&select);
        SendMessageA(editor, EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
        ++hits;
    }
    free(text);
    SendMessageA(editor, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(editor, NULL, TRUE);
    return hits;
}

static void ToolkitFormatWord(HWND editor, const char *word, COLORREF colour) {
    kt_WordProcSetSel(editor, 0, 0);
    kt_WordProcFormatWord(editor, 0, INT_MAX, word, "Courier New", 12, CFE_BOLD, colour);
}

// The undo record grows by a step per hit: emptied, untimed, before each
// side's calls, so neither pays for the other's history.
static double ToolkitFormats(void) {
    SendMessageA(gWordEditor, EM_EMPTYUNDOBUFFER, 0, 0);
    double start = BenchNow();
    for (int i = 0; i < gFormats; ++i) ToolkitFormatWord(gWordEditor, kWord, NextColour());
    BenchPump();
    return Milliseconds(start) / gFormats;
}

static double RawFormats(void) {
    SendMessageA(gWordEditor, EM_EMPTYUNDOBUFFER, 0, 0);
    double start = BenchNow();
    for (int i = 0; i < gFormats; ++i) {
        kt_WordProcSetSel(gWordEditor, 0, 0);
        RawFormatWord(gWordEditor, kWord, NextColour());
    }
    BenchPump();
    return Milliseconds(start) / gFormats;
}

// The editor's content as RTF, to compare what the two sides formatted.
static char *RtfOf(HWND editor) {
    Memory m = {NULL, 0, 0, 0};
    EDITSTREAM out = {(DWORD_PTR)&m, 0, Out};
    SendMessageA(editor, EM_STREAMOUT, SF_RTF, (LPARAM)&out);
    LONG done;
    Out((DWORD_PTR)&m, (LPBYTE) "", 1, &done);  // the terminator
    return m.bytes;
}

static void CheckFormats(void) {
    char *plain = RtfOf(gWordEditor);
    ToolkitFormatWord(gWordEditor, kWord, RGB(1, 2, 3));
    char *toolkit = RtfOf(gWordEditor);
    FillWordText(gWordEditor);
    kt_WordProcSetSel(gWordEditor, 0, 0);
    if (RawFormatWord(gWordEditor, kWord, RGB(1, 2, 3)) != kHits) BenchFail("the raw loop missed hits");
    char *raw = RtfOf(gWordEditor);
    if (strcmp(toolkit, plain) == 0) BenchFail("the toolkit formatted nothing");
    if (strcmp(toolkit, raw) != 0) BenchFail("the two sides formatted different characters");
    free(plain);
    free(toolkit);
    free(raw);
}

int main(int argc, char **argv) {
    int rounds = BenchRounds(argc, argv, 15);
    if (const char *m = BenchOption(argc, argv, "--modifies")) gModifies = atoi(m) > 0 ? atoi(m) : 1;
    if (const char *f = BenchOption(argc, argv, "--formats")) gFormats = atoi(f) > 0 ? atoi(f) : 1;

    gWindow = kt_WindowCreate(GetModuleHandleA(NULL), "bench rich text", 20, 20, 600, 400, "CLO");
    if (!gWindow) BenchFail("no window");
    gEditor = kt_WordProcCreate(gWindow, 10, 10, 400, 200, "VSCROLL", 0);
    if (!gEditor) BenchFail("no editor");
    FillDocument(gEditor);
    gWordEditor = kt_WordProcCreate(gWindow, 420, 10, 170, 200, "VSCROLL", 0);
    if (!gWordEditor) BenchFail("no editor");
    FillWordText(gWordEditor);
    UpdateWindow(gWindow);
    BenchPump();

    CheckFormats();
    BenchResult words = BenchCompare(ToolkitFormats, RawFormats, rounds);
    BenchReport("13a kt_WordProcFormatWord (300 hits in 12,600 characters)",
                "text read once, whole-word hits, EM_EXSETSEL + EM_SETCHARFORMAT", words, "ms", 3, 1.20);

    int length = kt_WordProcGetLength(gEditor);
    CheckModifies();
    BenchResult r = BenchCompare(ToolkitModifies, RawModifies, rounds);
    BenchReport("13b kt_WordProcModify (formatted, 1,000 lines)",
                "EM_STREAMOUT to memory, new control, EM_STREAMIN", r, "ms", 3, 1.50);
    if (kt_WordProcGetLength(gEditor) != length) BenchFail("the document changed over the rounds");
    kt_WindowDestroy(gWindow);
    return 0;
}
