// Printing of the two editors: the plain text of a multi-line editor, laid
// out in lines by a hidden "EDIT" of the page's width scaled to screen size
// and drawn line by line in a scaled font, and the formatted text of a rich
// text editor, page by page through the control's own layout while a
// "Printing" tool window offers a stop button. The rule a reader could miss:
// both take the printer context they print on (the one of kt_PrintSetup for
// source 1 is cleared there) and delete it on every return, so a print with
// source 1 needs the print dialog again; every failure is found before a
// document is started or ends the document it started.
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <richedit.h>

#include "textfield.h"

HWND kt_PrintDialog = NULL;
int kt_PrintAbort = 0;
int kt_PrintStopped = 0;

enum {
    kMinZoom = 20,
    kMarginToPixels = 11,   // plain print: margins to printer pixels
    kMillimetreTwips = 57,  // rich print: millimetres to twips
    kLastPage = 999999,
    kProfileEntry = 120,    // the "device" entry of [windows]
    kLineCapacity = 65535,  // EM_GETLINE takes its capacity in a WORD
    kStopButtonId = 1,
    kLineBreakerId = 1,
};

// Failures shared by both prints (see the header for each one's codes).
enum { kNoPrinter = 4, kNoLayout = 5 };

// ---- The printer -------------------------------------------------------------

// The default printer of the profile: "device,driver,port". The device
// name may hold blanks; driver and port end at a comma or a blank.
static HDC DefaultPrinter() {
    char entry[kProfileEntry];
    GetProfileStringA("windows", "device", ",,,", entry, sizeof entry);
    char *device = strtok(entry, ",");
    char *driver = device ? strtok(NULL, ", ") : NULL;
    char *port = driver ? strtok(NULL, ", ") : NULL;
    return port ? CreateDCA(driver, device, port, NULL) : NULL;
}

// The context to print on, now owned by the print; null when there is none.
// The setup's context is taken out of kt_PrintSetup so that nothing refers
// to it once the print deletes it.
static HDC TakePrinter(int source) {
    if (source != 1) return DefaultPrinter();
    HDC printer = kt_PrintSetup.hDC;
    kt_PrintSetup.hDC = NULL;
    if (printer && GetObjectType(printer) != OBJ_DC) return NULL;  // deleted elsewhere
    return printer;
}

static int StartDocument(HDC printer, const char *name) {
    DOCINFOA document;
    memset(&document, 0, sizeof document);
    document.cbSize = sizeof document;
    document.lpszDocName = name;
    return StartDocA(printer, &document);
}

// ---- Plain text ----------------------------------------------------------------

// The zoom's scale factor and its truncations, as the font and page sizes use them.
struct Scale {
    int whole;         // trunc(s): wrapping width divisor
    int height;        // trunc(0.94 s): line breaker height divisor
    int fontWidth;     // trunc(s - 0.5)
    int fontHeight;    // trunc(0.94 (s - 0.5))
};

static Scale ScaleOf(int zoom) {
    double x = (zoom - 100) * 0.01;
    double s = x >= 0 ? 3.1 * x + 3.7 : 3.7 + 2.8 * x;
    Scale scale = {(int)s, (int)(0.94 * s), (int)(s - 0.5), (int)(0.94 * (s - 0.5))};
    return scale;
}

static HFONT ScreenFont(HFONT font) {
    static const int kStockFonts[] = {SYSTEM_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, DEFAULT_GUI_FONT,
                                      OEM_FIXED_FONT};
    UINT_PTR code = (UINT_PTR)font;
    return code < sizeof kStockFonts / sizeof kStockFonts[0] ? (HFONT)GetStockObject(kStockFonts[code]) : font;
}

// The text to print in a heap block of its own (free it), or null when
// there is none: the selection when asked for, else the whole text. Read
// by the text's length, never by the editor's limit.
static char *ChosenText(HWND editor, BOOL selectionOnly, BOOL selectionIfAny) {
    char *text = ktFieldCopyWholeText(editor);
    if (!text) return NULL;
    DWORD start = 0, end = 0;
    SendMessageA(editor, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    size_t length = strlen(text);
    if (end > length) end = (DWORD)length;
    if (start > end) start = end;
    if (selectionOnly || (selectionIfAny && start < end)) {
        memmove(text, text + start, end - start);
        text[end - start] = 0;
    }
    if (!text[0]) {
        free(text);
        return NULL;
    }
    return text;
}

// A line size out of range for a page or a font counts as no line at all.
static int Clamped(long long value) { return value > INT_MAX / 4 ? -1 : (int)value; }

// Everything a plain print holds, released in one place on every return.
struct PlainPrint {
    HDC printer;
    HWND lineBreaker;
    HFONT font;
    char *text;
    char *line;
    int lineCount;
    int linesPerPage;
    int lineHeight;
    int averageWidth;
    int left, top;
};

static int PrintPlainPage(PlainPrint *p, int page) {
    if (StartPage(p->printer) <= 0) return 3;
    SelectObject(p->printer, p->font);
    size_t length = strlen(p->text);
    WORD capacity = (WORD)(length < (size_t)kLineCapacity ? length : (size_t)kLineCapacity);
    for (int i = 0; i < p->linesPerPage; ++i) {
        long long index = (long long)page * p->linesPerPage + i;
        if (index >= p->lineCount) break;
        // The buffer holds the whole text and a terminator: no line is longer.
        memcpy(p->line, &capacity, sizeof capacity);
        int n = (int)SendMessageA(p->lineBreaker, EM_GETLINE, (WPARAM)index, (LPARAM)p->line);
        if (n < 0 || n > capacity) n = 0;
        p->line[n] = 0;
        int top = p->top + i * p->lineHeight;
        long long width = 4LL * n * p->averageWidth;
        RECT box = {p->left, top, p->left + (int)(width < INT_MAX / 2 ? width : INT_MAX / 2),
                    top + p->lineHeight};
        // DT_MODIFYSTRING writes back into the line: it is the print's own copy.
        DrawTextA(p->printer, p->line, n, &box, DT_WORDBREAK | DT_EXPANDTABS | DT_MODIFYSTRING);
    }
    return EndPage(p->printer) > 0 ? 0 : 3;
}

static int PrintPlainDocument(PlainPrint *p, int source, const char *name) {
    int pages = (p->lineCount + p->linesPerPage - 1) / p->linesPerPage;
    int copies = 1;
    BOOL collate = TRUE;
    if (source == 1) {
        copies = kt_PrintSetup.nCopies > 1 ? kt_PrintSetup.nCopies : 1;
        collate = (kt_PrintSetup.Flags & PD_COLLATE) != 0;
    }
    if (StartDocument(p->printer, name) <= 0) return 3;
    int result = 0;
    // Collated: the whole document copies times; else each page copies times in a row.
    for (int set = 0; set < (collate ? copies : 1) && result == 0; ++set)
        for (int page = 0; page < pages && result == 0; ++page)
            for (int copy = 0; copy < (collate ? 1 : copies) && result == 0; ++copy)
                result = PrintPlainPage(p, page);
    if (EndDoc(p->printer) <= 0 && result == 0) result = 3;
    return result;
}

// Lays the text out and prints it: 2, 3 or 5 as the header says, 0 when all went.
static int PrintPlain(PlainPrint *p, HWND editor, int left, int top, int right, int bottom,
                      const char *name, int zoom, HFONT screenFont, int source) {
    Scale scale = ScaleOf(zoom);
    SetMapMode(p->printer, MM_TEXT);
    SelectObject(p->printer, screenFont);
    TEXTMETRICA screen;
    if (!GetTextMetricsA(p->printer, &screen)) return 3;
    int width = (GetDeviceCaps(p->printer, HORZRES) - right * kMarginToPixels) / scale.whole;
    int height = (GetDeviceCaps(p->printer, VERTRES) + top * kMarginToPixels) / scale.height;
    if (width < 1) return kNoLayout;  // the right margin leaves no room

    BOOL selectionOnly = source == 1 && (kt_PrintSetup.Flags & PD_SELECTION);
    p->text = ChosenText(editor, selectionOnly, source != 1);
    if (!p->text) return 2;
    p->line = (char *)malloc(strlen(p->text) + 1);
    if (!p->line) return 3;

    // Without ES_AUTOHSCROLL the control wraps at its width. WS_EX_MDICHILD
    // would make its creation fail under an ordinary parent.
    p->lineBreaker = CreateWindowExA(WS_EX_RIGHT, "EDIT", NULL, WS_CHILD | ES_MULTILINE | ES_NOHIDESEL | ES_READONLY,
                                     0, 0, width, height > 0 ? height : 0, editor,
                                     (HMENU)(INT_PTR)kLineBreakerId,
                                     (HINSTANCE)GetWindowLongPtrA(editor, GWLP_HINSTANCE), NULL);
    if (!p->lineBreaker) return 3;
    SendMessageA(p->lineBreaker, EM_LIMITTEXT, 0, 0);
    SendMessageA(p->lineBreaker, WM_SETFONT, (WPARAM)screenFont, TRUE);
    SendMessageA(p->lineBreaker, WM_SETTEXT, 0, (LPARAM)p->text);
    p->lineCount = (int)SendMessageA(p->lineBreaker, EM_GETLINECOUNT, 0, 0);
    // The empty line after a final line break holds nothing: it must not
    // start a page of its own.
    LRESULT lastStart = SendMessageA(p->lineBreaker, EM_LINEINDEX, (WPARAM)(p->lineCount - 1), 0);
    if (p->lineCount > 1 && SendMessageA(p->lineBreaker, EM_LINELENGTH, (WPARAM)lastStart, 0) == 0) --p->lineCount;

    const LOGFONTA &chosen = kt_ChosenFont;
    int fontHeight = Clamped((long long)screen.tmHeight * scale.fontHeight);
    int fontWidth = Clamped((long long)screen.tmAveCharWidth * scale.fontWidth);
    if (fontHeight < 0 || fontWidth < 0) return kNoLayout;
    p->font = CreateFontA(fontHeight, fontWidth, chosen.lfEscapement, chosen.lfOrientation, screen.tmWeight,
                          chosen.lfItalic, chosen.lfUnderline, chosen.lfStrikeOut, ANSI_CHARSET, 0, 0, 0,
                          screen.tmPitchAndFamily, chosen.lfFaceName);
    if (!p->font) return 3;
    SelectObject(p->printer, p->font);
    TEXTMETRICA printed;
    if (!GetTextMetricsA(p->printer, &printed)) return 3;
    p->lineHeight = printed.tmHeight + printed.tmExternalLeading;
    p->averageWidth = printed.tmAveCharWidth;
    if (p->lineHeight <= 0) return kNoLayout;
    p->linesPerPage = (GetDeviceCaps(p->printer, VERTRES) - bottom * kMarginToPixels) / p->lineHeight;
    if (p->linesPerPage <= 0 || p->lineCount <= 0) return kNoLayout;
    p->left = left * kMarginToPixels;
    p->top = top * kMarginToPixels;
    return PrintPlainDocument(p, source, name);
}

int kt_WordProcSimplePrint(HWND editor, int left, int top, int right, int bottom, const char *name,
                           int zoom, HFONT font, int source) {
    HCURSOR previous = SetCursor(LoadCursorA(NULL, (LPCSTR)IDC_WAIT));
    int result = 1;
    if (zoom >= kMinZoom) {
        PlainPrint p;
        memset(&p, 0, sizeof p);
        p.printer = TakePrinter(source);
        if (!p.printer) {
            result = kNoPrinter;
        } else {
            HGDIOBJ original = GetCurrentObject(p.printer, OBJ_FONT);
            result = PrintPlain(&p, editor, left, top, right, bottom, name, zoom, ScreenFont(font), source);
            // The fonts leave the context before it and the printer font go.
            SelectObject(p.printer, original);
        }
        if (p.lineBreaker) DestroyWindow(p.lineBreaker);
        if (p.font) DeleteObject(p.font);
        free(p.text);
        free(p.line);
        if (p.printer) DeleteDC(p.printer);
    }
    SetCursor(previous);
    return result;
}

// ---- Rich text -----------------------------------------------------------------

BOOL CALLBACK kt_PrintAbortProc(HDC, int) {
    if (!kt_PrintDialog) return TRUE;
    MSG message;
    while (!kt_PrintAbort && PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The application is closing: the quit goes back for its own
            // loop, and the print stops.
            PostQuitMessage((int)message.wParam);
            kt_PrintStopped = kt_PrintAbort = 1;
            break;
        }
        if (!IsDialogMessageA(kt_PrintDialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return kt_PrintAbort ? FALSE : TRUE;
}

INT_PTR CALLBACK kt_PrintDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        kt_ButtonCreate(dialog, 22, 22, 100, 30, "STOP PRINTING?", "C", "NORMAL", kStopButtonId);
        SetFocus(GetDlgItem(dialog, kStopButtonId));
        return TRUE;
    case WM_COMMAND:
        kt_PrintStopped = kt_PrintAbort = 1;
        return TRUE;
    }
    return FALSE;
}

// The pages from the first character to the end position: 0 to the end, 1
// stopped, 5 the control laid out nothing more before the end.
static int PrintRichPages(HWND editor, HDC printer, FORMATRANGE *range, LONG end) {
    if (StartPage(printer) <= 0) return 3;
    for (int page = 1;; ++page) {
        // Between pages the user may press the stop button.
        if (!kt_PrintAbortProc(printer, 0)) return 1;
        LONG next = (LONG)SendMessageA(editor, EM_FORMATRANGE, FALSE, (LPARAM)range);
        SendMessageA(editor, EM_DISPLAYBAND, 0, (LPARAM)&range->rc);
        if (next >= end) break;
        if (next <= range->chrg.cpMin || page >= kLastPage) return kNoLayout;
        if (EndPage(printer) <= 0 || StartPage(printer) <= 0) return 3;
        range->chrg.cpMin = next;
    }
    return EndPage(printer) > 0 ? 0 : 3;
}

int kt_WordProcPrint(HWND editor, int left, int top, int right, int bottom, const char *name, int,
                     int source) {
    HCURSOR previous = SetCursor(LoadCursorA(NULL, (LPCSTR)IDC_WAIT));
    kt_PrintAbort = 0;
    kt_PrintDialog = NULL;
    HDC printer = TakePrinter(source);
    int result = kNoPrinter;
    LONG length = (LONG)SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0);
    if (printer && length == 0) result = 2;
    if (printer && length > 0) {
        // A positive right or bottom edge counts as 0: the full printable size.
        int width = GetDeviceCaps(printer, HORZSIZE) + (right <= 0 ? right : 0);
        int height = GetDeviceCaps(printer, VERTSIZE) + (bottom <= 0 ? bottom : 0);
        SetAbortProc(printer, kt_PrintAbortProc);
        result = 3;
        if (StartDocument(printer, name) > 0) {
            kt_PrintDialog = kt_DialogCreate(editor, "Printing", 0, 0, 150, 100, "TOOLWIN", kt_PrintDlgProc);
            if (kt_PrintDialog) kt_DialogCenter(kt_PrintDialog);
            // An editor the application had disabled stays so afterwards.
            BOOL wasDisabled = EnableWindow(editor, FALSE);
            HDC screen = GetDC(editor);
            // Measured for the screen, drawn on the printer.
            FORMATRANGE range;
            memset(&range, 0, sizeof range);
            range.hdc = printer;
            range.hdcTarget = screen;
            RECT page = {left * kMillimetreTwips, top * kMillimetreTwips, width * kMillimetreTwips,
                         height * kMillimetreTwips};
            range.rc = range.rcPage = page;
            range.chrg.cpMin = 0;
            range.chrg.cpMax = -1;
            LONG endPosition = length;
            if (kt_WordProcGetSel(editor)) {
                SendMessageA(editor, EM_EXGETSEL, 0, (LPARAM)&range.chrg);
                if (range.chrg.cpMax >= range.chrg.cpMin) endPosition = range.chrg.cpMax;
            }
            result = PrintRichPages(editor, printer, &range, endPosition);
            SendMessageA(editor, EM_FORMATRANGE, TRUE, 0);
            // A stopped or failed print is cancelled, not sent half done.
            if (result == 0 && EndDoc(printer) <= 0) result = 3;
            if (result != 0) AbortDoc(printer);
            ReleaseDC(editor, screen);
            if (!wasDisabled) EnableWindow(editor, TRUE);
            if (kt_PrintDialog) kt_DialogEnd(kt_PrintDialog);
            kt_PrintDialog = NULL;
        }
    }
    if (printer) DeleteDC(printer);
    kt_PrintStopped = 0;
    SetCursor(previous);
    return result;
}
