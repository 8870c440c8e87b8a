// Text controls: the multi-line editor's search for a word at the end of
// 60,000 characters, the combo box's line-mode load of a 64 KB file and the
// editor's load of a 65,535-byte file, each against a raw Win32 loop doing
// the same work with the same messages.
//   bench_text_controls [--rounds N] [--searches S] [--loads L]
#include "bench.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "toolkit.h"

// Ends the message loop when the main window is destroyed; every other message gets the default
// handling.
LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

static HWND gWindow, gEditor, gBox;
static int gSearches = 10, gLoads = 10;
// Each timed call's result is added here, and because the variable is volatile those additions
// must be performed, so the calls' results are never left unused.
static volatile int gSink;
static const char kNeedle[] = "plate";
static const char kLinesFile[] = "bench-combo-lines.txt";
static const char kEditorFile[] = "bench-editor-65535.txt";

// Time since start, scaled by 1000 from BenchNow's units to milliseconds, as the start-up bench
// scales too.
static double Milliseconds(double start) { return (BenchNow() - start) * 1000.0; }

/* ---- Search --------------------------------------------------------------- */

// 60,000 characters of words that never spell the needle, then the needle.
static void FillEditor(void) {
    // With these six words the loop stops at exactly 59,995 characters, the last "thick " cut to
    // five, so the needle fills characters 59,995 to 59,999, its terminator is copied too, and the
    // text is 60,000 long.
    static const char *words[] = {"steel ", "weight ", "length ", "width ", "thick ", "count "};
    char *text = (char *)malloc(60000 + sizeof kNeedle);
    size_t at = 0;
    for (int i = 0; at < 60000 - sizeof kNeedle; ++i) {
        // Since 7 leaves 1 over 6, (i * 7) % 6 equals i % 6 and the words come in order: i = 7
        // gives 49 % 6 = 1, "weight ".
        const char *w = words[(i * 7) % 6];
        size_t n = strlen(w);
        if (at + n > 60000 - (sizeof kNeedle - 1)) n = 60000 - (sizeof kNeedle - 1) - at;
        memcpy(text + at, w, n);
        at += n;
    }
    memcpy(text + at, kNeedle, sizeof kNeedle);
    kt_WordProcSimpleSetText(gEditor, text);
    free(text);
}

static int ToolkitSearchOnce(void) {
    // The caret goes back to the start before each search, so every search scans the whole 60,000
    // characters.
    SendMessageA(gEditor, EM_SETSEL, 0, 0);
    return kt_WordProcSimpleSearch(gEditor, kNeedle, 0, "D", "");
}

// One WM_GETTEXT, then the window moved over the copy and compared in place
// as the editor compares (case ignored, lstrcmpiA), then EM_SETSEL.
static int RawSearchOnce(void) {
    // Returns 0 when found and 1 when not, the convention CheckSearches expects of the toolkit
    // search as well.
    SendMessageA(gEditor, EM_SETSEL, 0, 0);
    int length = (int)SendMessageA(gEditor, WM_GETTEXTLENGTH, 0, 0);
    char *text = (char *)malloc((size_t)length + 1);
    SendMessageA(gEditor, WM_GETTEXT, (WPARAM)length + 1, (LPARAM)text);
    int n = (int)strlen(kNeedle), found = 1;
    // Writing a terminator at start + n makes lstrcmpiA compare exactly n characters, and the
    // saved character is put back before the next window; for the needle at 59,995 the terminator
    // slot is text[60000], already 0.
    for (int start = 1; start + n <= length; ++start) {
        char kept = text[start + n];
        text[start + n] = 0;
        int same = lstrcmpiA(text + start, kNeedle) == 0;
        text[start + n] = kept;
        if (same) {
            SendMessageA(gEditor, EM_SETSEL, (WPARAM)start, (LPARAM)(start + n));
            SendMessageA(gEditor, EM_SCROLLCARET, 0, 0);
            found = 0;
            break;
        }
    }
    free(text);
    return found;
}

static double ToolkitSearches(void) {
    double start = BenchNow();
    for (int i = 0; i < gSearches; ++i) gSink += ToolkitSearchOnce();
    return Milliseconds(start) / gSearches;
}

static double RawSearches(void) {
    double start = BenchNow();
    for (int i = 0; i < gSearches; ++i) gSink += RawSearchOnce();
    return Milliseconds(start) / gSearches;
}

// Both searches must leave the same selection, ending at 60,000 where the needle ends, so that the
// two timed loops do the same work.
static void CheckSearches(void) {
    DWORD a = 0, b = 0, c = 0, d = 0;
    if (ToolkitSearchOnce() != 0) BenchFail("the editor did not find the word");
    SendMessageA(gEditor, EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
    if (RawSearchOnce() != 0) BenchFail("the raw loop did not find the word");
    SendMessageA(gEditor, EM_GETSEL, (WPARAM)&c, (LPARAM)&d);
    if (a != c || b != d || b != 60000) BenchFail("the two searches select other text");
}

/* ---- Loads ---------------------------------------------------------------- */

static void WriteFiles(void) {
    FILE *f = fopen(kLinesFile, "wb");
    if (!f) BenchFail("cannot write the lines file");
    int written = 0;
    // Each line "p %06d\r\n" is 10 bytes, so the loop stops after 6,553 lines and 65,530 bytes,
    // the count that CheckLoads demands.
    for (int i = 0; written + 10 <= 65535; ++i) written += fprintf(f, "p %06d\r\n", i);
    fclose(f);
    f = fopen(kEditorFile, "wb");
    if (!f) BenchFail("cannot write the editor file");
    // 65,535 bytes of letters cycling a to z, with every 64th byte a bare '\n'.
    for (int i = 0; i < 65535; ++i) fputc(i % 64 == 63 ? '\n' : 'a' + i % 26, f);
    fclose(f);
}

// The whole file in a heap block, terminated, or null.
static char *RawRead(const char *path, DWORD *length) {
    // The block has one byte beyond the file for the terminator; the caller frees it.
    HANDLE file = CreateFileA(path, GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, NULL);
    if (file == INVALID_HANDLE_VALUE) return NULL;
    DWORD size = GetFileSize(file, NULL);
    char *text = (char *)malloc(size + 1);
    if (!text || !ReadFile(file, text, size, length, NULL)) {
        free(text);
        text = NULL;
    } else {
        text[*length] = 0;
    }
    CloseHandle(file);
    return text;
}

static void RawLoadLines(void) {
    SendMessageA(gBox, CB_RESETCONTENT, 0, 0);
    DWORD length = 0;
    char *text = RawRead(kLinesFile, &length);
    if (!text) BenchFail("raw read failed");
    char *end = text + length;
    WPARAM index = 0;
    // Each line is cut in place at its '\n', with a '\r' before it dropped; a last line without a
    // feed is ended in the terminator byte that RawRead reserved.
    for (char *line = text; line < end;) {
        char *feed = (char *)memchr(line, '\n', (size_t)(end - line));
        char *stop = feed ? feed : end;
        char *next = feed ? feed + 1 : end;
        if (stop > line && stop[-1] == '\r') stop--;
        *stop = 0;
        // CB_INSERTSTRING at an explicit index does not sort, so items keep the file's order.
        SendMessageA(gBox, CB_INSERTSTRING, index++, (LPARAM)line);
        line = next;
    }
    free(text);
}

static void ToolkitLoadLines(void) {
    // The box is emptied first, as on the raw side, so each load starts from nothing.
    SendMessageA(gBox, CB_RESETCONTENT, 0, 0);
    gSink += kt_ComboLoadFile(gBox, -1, kLinesFile);
}

static void RawLoadEditor(void) {
    DWORD length = 0;
    char *text = RawRead(kEditorFile, &length);
    if (!text) BenchFail("raw read failed");
    SendMessageA(gEditor, WM_SETTEXT, 0, (LPARAM)"");
    // The caret goes to the end, the whole file replaces the empty selection, then the caret
    // returns to the start and the modified flag is cleared.
    SendMessageA(gEditor, EM_SETSEL, (WPARAM)-1, (LPARAM)-1);
    SendMessageA(gEditor, EM_REPLACESEL, FALSE, (LPARAM)text);
    SendMessageA(gEditor, EM_SETSEL, 0, 0);
    SendMessageA(gEditor, EM_SCROLLCARET, 0, 0);
    SendMessageA(gEditor, EM_SETMODIFY, FALSE, 0);
    free(text);
}

static void ToolkitLoadEditor(void) { gSink += kt_WordProcSimpleLoadFile(gEditor, kEditorFile); }

static double ToolkitLineLoads(void) {
    double start = BenchNow();
    for (int i = 0; i < gLoads; ++i) ToolkitLoadLines();
    return Milliseconds(start) / gLoads;
}

static double RawLineLoads(void) {
    double start = BenchNow();
    for (int i = 0; i < gLoads; ++i) RawLoadLines();
    return Milliseconds(start) / gLoads;
}

static double ToolkitEditorLoads(void) {
    double start = BenchNow();
    for (int i = 0; i < gLoads; ++i) ToolkitLoadEditor();
    return Milliseconds(start) / gLoads;
}

static double RawEditorLoads(void) {
    double start = BenchNow();
    for (int i = 0; i < gLoads; ++i) RawLoadEditor();
    return Milliseconds(start) / gLoads;
}

static void CheckLoads(void) {
    // The box must hold 6,553 items after either load, with the same last item, "p 006552"; the
    // editor must hold all 65,535 characters after either load.
    ToolkitLoadLines();
    int count = (int)SendMessageA(gBox, CB_GETCOUNT, 0, 0);
    char last[64] = "";
    SendMessageA(gBox, CB_GETLBTEXT, (WPARAM)(count - 1), (LPARAM)last);
    RawLoadLines();
    char rawLast[64] = "";
    SendMessageA(gBox, CB_GETLBTEXT, (WPARAM)(count - 1), (LPARAM)rawLast);
    if (count != 6553 || count != (int)SendMessageA(gBox, CB_GETCOUNT, 0, 0) || strcmp(last, rawLast) != 0)
        BenchFail("the two line loads give other items");
    ToolkitLoadEditor();
    int loaded = kt_WordProcSimpleGetLength(gEditor);
    RawLoadEditor();
    if (loaded != 65535 || kt_WordProcSimpleGetLength(gEditor) != loaded) BenchFail("the two editor loads differ");
}

int main(int argc, char **argv) {
    int rounds = BenchRounds(argc, argv, 15);
    // A count that does not parse or is not positive becomes 1.
    if (const char *s = BenchOption(argc, argv, "--searches")) gSearches = atoi(s) > 0 ? atoi(s) : 1;
    if (const char *l = BenchOption(argc, argv, "--loads")) gLoads = atoi(l) > 0 ? atoi(l) : 1;

    gWindow = kt_WindowCreate(GetModuleHandleA(NULL), "bench text controls", 20, 20, 600, 400, "CLO");
    if (!gWindow) BenchFail("no window");
    gEditor = kt_WordProcSimpleCreate(gWindow, 10, 10, 400, 200, "VHSCROLL", 65535);
    gBox = kt_ComboCreate(gWindow, 420, 10, 150, 200, "WRITEDROP");
    if (!gEditor || !gBox) BenchFail("no editor or combo box");
    UpdateWindow(gWindow);
    BenchPump();

    // The editor text must be in place before the check, and the files must be written before
    // CheckLoads; both files are removed at the end.
    FillEditor();
    CheckSearches();
    BenchResult r = BenchCompare(ToolkitSearches, RawSearches, rounds);
    BenchReport("12a kt_WordProcSimpleSearch (word at the end of 60,000 characters)",
                "one WM_GETTEXT, windowed lstrcmpiA, EM_SETSEL", r, "ms", 3, 1.20);

    WriteFiles();
    CheckLoads();
    r = BenchCompare(ToolkitLineLoads, RawLineLoads, rounds);
    BenchReport("12b kt_ComboLoadFile, line mode (64 KB, 6,553 lines)", "ReadFile + CB_INSERTSTRING per line", r,
                "ms", 3, 1.10);
    r = BenchCompare(ToolkitEditorLoads, RawEditorLoads, rounds);
    BenchReport("12c kt_WordProcSimpleLoadFile (65,535 bytes)", "ReadFile + EM_REPLACESEL", r, "ms", 3, 1.10);
    remove(kLinesFile);
    remove(kEditorFile);
    kt_WindowDestroy(gWindow);
    return 0;
}
