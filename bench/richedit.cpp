// Rich text editor: kt_WordProcModify of a formatted 1,000-line document
// against the raw calls that carry it the same way (RTF streamed out to
// memory, a new control, RTF streamed in, the old one destroyed).
//   bench_richedit [--rounds N] [--modifies M]
#include "bench.h"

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

// Every third line bold, every fifth red, on 1,000 lines of plate text.
static void FillDocument(HWND editor) {
    size_t size = (size_t)kLines * 48;
    char *text = (char *)malloc(size);
    size_t at = 0;
    for (int i = 0; i < kLines; ++i)
        at += (size_t)snprintf(text + at, size - at, "line %04d: steel plate 12 mm, 7850 kg/m3\r\n", i);
    kt_WordProcSetText(editor, text);
    free(text);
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

int main(int argc, char **argv) {
    int rounds = BenchRounds(argc, argv, 15);
    if (const char *m = BenchOption(argc, argv, "--modifies")) gModifies = atoi(m) > 0 ? atoi(m) : 1;

    gWindow = kt_WindowCreate(GetModuleHandleA(NULL), "bench rich text", 20, 20, 600, 400, "CLO");
    if (!gWindow) BenchFail("no window");
    gEditor = kt_WordProcCreate(gWindow, 10, 10, 400, 200, "VSCROLL", 0);
    if (!gEditor) BenchFail("no editor");
    FillDocument(gEditor);
    UpdateWindow(gWindow);
    BenchPump();

    int length = kt_WordProcGetLength(gEditor);
    CheckModifies();
    BenchResult r = BenchCompare(ToolkitModifies, RawModifies, rounds);
    BenchReport("13b kt_WordProcModify (formatted, 1,000 lines)",
                "EM_STREAMOUT to memory, new control, EM_STREAMIN", r, "ms", 3, 1.50);
    if (kt_WordProcGetLength(gEditor) != length) BenchFail("the document changed over the rounds");
    kt_WindowDestroy(gWindow);
    return 0;
}
