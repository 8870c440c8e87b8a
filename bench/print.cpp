// Printing: kt_WordProcSimplePrint of a 300-line text on the default
// printer (the Wine PostScript printer of the tests, whose port is a file)
// against the raw calls a program makes for the same pages: the profile's
// printer, a hidden EDIT breaking the lines, the scaled font, EM_GETLINE and
// DrawTextA per line. Both sides' files are compared.
//   bench_print [--rounds N] [--prints M]
#include "bench.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "../tests/support/printer.h"
#include "toolkit.h"

// Posts the quit message when the window is destroyed, so a message loop draining the queue can
// end.
LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

static HWND gWindow, gEditor;
static int gPrints = 3;
static const int kLines = 300;
static const char kDocument[] = "bench print";

static double Milliseconds(double start) { return (BenchNow() - start) * 1000.0; }

static void FillText(HWND editor) {
    // 64 bytes a line is enough: each formatted line is 55 bytes with its CR LF, so 300 lines take
    // 16,500 of 19,200.
    size_t size = (size_t)kLines * 64;
    char *text = (char *)malloc(size);
    size_t at = 0;
    for (int i = 0; i < kLines; ++i)
        at += (size_t)snprintf(text + at, size - at, "line %04d: steel plate 12 mm by 2000 by 6000, 1130 kg\r\n", i);
    kt_WordProcSimpleSetText(editor, text);
    free(text);
}

static int ToolkitPrint(void) {
    // Callers treat any nonzero result as a failed print and end the run.
    return kt_WordProcSimplePrint(gEditor, 5, 5, 5, 10, kDocument, 100, (HFONT)0, 0);
}

// Zoom 100: the wrapping width divided by 3, the font three times the
// screen font, margins in units of 11 pixels.
static int RawPrint(void) {
    char entry[120];
    // The entry is split at commas into device, driver and port; the driver and port also split at
    // spaces, so a space after a comma is dropped.
    GetProfileStringA("windows", "device", ",,,", entry, sizeof entry);
    char *device = strtok(entry, ",");
    char *driver = strtok(NULL, ", ");
    char *port = strtok(NULL, ", ");
    HDC printer = CreateDCA(driver, device, port, NULL);
    if (!printer) return 4;
    int length = GetWindowTextLengthA(gEditor);
    char *text = (char *)malloc((size_t)length + 1);
    // As large as the whole text, so any one line returned by EM_GETLINE fits.
    char *line = (char *)malloc((size_t)length + 1);
    GetWindowTextA(gEditor, text, length + 1);
    HFONT screenFont = (HFONT)GetStockObject(SYSTEM_FONT);
    // The screen font is measured on the printer's DC, because the printed font is built from
    // these metrics.
    SelectObject(printer, screenFont);
    TEXTMETRICA screen;
    GetTextMetricsA(printer, &screen);
    // Never shown (no WS_VISIBLE); a HORZRES of 4800 gives a wrapping width of (4800 - 55) / 3 =
    // 1581 pixels.
    HWND breaker = CreateWindowExA(WS_EX_RIGHT, "EDIT", NULL, WS_CHILD | ES_MULTILINE | ES_NOHIDESEL | ES_READONLY, 0, 0,
                                   (GetDeviceCaps(printer, HORZRES) - 55) / 3,
                                   (GetDeviceCaps(printer, VERTRES) + 55) / 3, gEditor, (HMENU)1,
                                   GetModuleHandleA(NULL), NULL);
    // A limit of 0 lifts the control's default limit, so the whole text is taken.
    SendMessageA(breaker, EM_LIMITTEXT, 0, 0);
    SendMessageA(breaker, WM_SETFONT, (WPARAM)screenFont, TRUE);
    SendMessageA(breaker, WM_SETTEXT, 0, (LPARAM)text);
    // Lines after wrapping; this count, not the text's own line ends, sets how many pages print.
    int lines = (int)SendMessageA(breaker, EM_GETLINECOUNT, 0, 0);
    HFONT font = CreateFontA(screen.tmHeight * 3, screen.tmAveCharWidth * 3, 0, 0, screen.tmWeight, 0, 0, 0,
                             ANSI_CHARSET, 0, 0, 0, screen.tmPitchAndFamily, "");
    SelectObject(printer, font);
    TEXTMETRICA printed;
    GetTextMetricsA(printer, &printed);
    int height = printed.tmHeight + printed.tmExternalLeading;
    // With VERTRES 6000 and a line height of 150, (6000 - 110) / 150 = 39 lines a page.
    int perPage = (GetDeviceCaps(printer, VERTRES) - 110) / height;
    DOCINFOA document = {sizeof document, kDocument, NULL, NULL, 0};
    StartDocA(printer, &document);
    for (int first = 0; first < lines; first += perPage) {
        StartPage(printer);
        // Selected again after every StartPage, so each page draws in the scaled font whatever
        // StartPage does to the DC's selection.
        SelectObject(printer, font);
        for (int i = 0; i < perPage && first + i < lines; ++i) {
            *(WORD *)line = (WORD)length;
            int n = (int)SendMessageA(breaker, EM_GETLINE, (WPARAM)(first + i), (LPARAM)line);
            line[n] = 0;
            // Row i of the page, its top 55 pixels plus i line heights down.
            RECT box = {55, 55 + i * height, 55 + 4 * n * printed.tmAveCharWidth, 55 + (i + 1) * height};
            DrawTextA(printer, line, n, &box, DT_WORDBREAK | DT_EXPANDTABS | DT_MODIFYSTRING);
        }
        EndPage(printer);
    }
    EndDoc(printer);
    DestroyWindow(breaker);
    // The stock font goes back in before the scaled font is deleted, so the DC never holds a
    // deleted object.
    SelectObject(printer, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    DeleteDC(printer);
    free(text);
    free(line);
    return 0;
}

static double ToolkitPrints(void) {
    double start = BenchNow();
    for (int i = 0; i < gPrints; ++i)
        if (ToolkitPrint() != 0) BenchFail("the toolkit's print failed");
    // The mean in milliseconds per print over gPrints prints.
    return Milliseconds(start) / gPrints;
}

static double RawPrints(void) {
    double start = BenchNow();
    for (int i = 0; i < gPrints; ++i)
        if (RawPrint() != 0) BenchFail("the raw print failed");
    return Milliseconds(start) / gPrints;
}

// The pages and the characters drawn, as the printer's file holds them.
static void CountPrintout(int *pages, int *glyphs) {
    *pages = *glyphs = 0;
    // Reads the port file written by the print that ran just before the call.
    FILE *file = fopen(kTestPrinterPort, "rb");
    if (!file) return;
    char line[4096];
    while (fgets(line, sizeof line, file)) {
        // Pages are counted by their %%Page: lines and characters by lines that start with '/' and
        // contain glyphshow.
        if (strncmp(line, "%%Page: ", 8) == 0) ++*pages;
        if (line[0] == '/' && strstr(line, " glyphshow")) ++*glyphs;
    }
    fclose(file);
}

static void CheckSidesAgree(void) {
    int toolkitPages, toolkitGlyphs, rawPages, rawGlyphs;
    if (ToolkitPrint() != 0) BenchFail("the toolkit's print failed");
    CountPrintout(&toolkitPages, &toolkitGlyphs);
    if (RawPrint() != 0) BenchFail("the raw print failed");
    CountPrintout(&rawPages, &rawGlyphs);
    // Needing at least two pages makes the check cover page breaks as well as the text.
    if (toolkitPages < 2 || toolkitPages != rawPages || toolkitGlyphs != rawGlyphs)
        BenchFail("the two sides printed different pages");
}

int main(int argc, char **argv) {
    int rounds = BenchRounds(argc, argv, 15);
    // A value of zero, a negative one or one that is not a number becomes one print.
    if (const char *p = BenchOption(argc, argv, "--prints")) gPrints = atoi(p) > 0 ? atoi(p) : 1;
    if (!InstallTestPrinter()) BenchFail("no printer");

    gWindow = kt_WindowCreate(GetModuleHandleA(NULL), "bench print", 20, 20, 600, 400, "CLO");
    if (!gWindow) BenchFail("no window");
    gEditor = kt_WordProcSimpleCreate(gWindow, 10, 10, 400, 200, "VSCROLL", 0);
    if (!gEditor) BenchFail("no editor");
    FillText(gEditor);
    UpdateWindow(gWindow);
    // The pump lets the window and editor finish creating and painting before the check and the
    // timing.
    BenchPump();

    CheckSidesAgree();
    BenchResult r = BenchCompare(ToolkitPrints, RawPrints, rounds);
    BenchReport("15 kt_WordProcSimplePrint (300 lines, 5 pages, file port)",
                "CreateDCA, hidden EDIT, EM_GETLINE + DrawTextA per line", r, "ms", 2, 1.10);
    kt_WindowDestroy(gWindow);
    return 0;
}
