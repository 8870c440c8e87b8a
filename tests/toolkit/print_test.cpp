// Printing of both editors on the Wine PostScript test printer, whose port is
// a file: every print is checked by reading that file back (pages are the
// lines "%%Page:", each printed character one "/name glyphshow" line, the
// document name "%%Title:"). What is in the editor must come out on the
// pages, in order, nothing lost and nothing doubled.
#include <gtest/gtest.h>

#include <richedit.h>
#include <stdio.h>

#include "printer.h"  // windows.h before dlgs.h

#include <dlgs.h>

#include <functional>
#include <string>
#include <vector>

#include "gdi_count.h"
#include "harness.h"
#include "modal.h"

namespace {

struct Printout {
    bool exists = false;
    std::string title;
    std::vector<std::string> pages;  // the characters drawn on each page, spaces left out
};

char GlyphChar(const std::string &name) {
    static const char *kDigits[] = {"zero", "one", "two", "three", "four",
                                    "five", "six", "seven", "eight", "nine"};
    if (name.size() == 1) return name[0];
    for (int d = 0; d < 10; ++d)
        if (name == kDigits[d]) return (char)('0' + d);
    return '?';
}

Printout ReadPrintout() {
    Printout out;
    FILE *file = fopen(kTestPrinterPort, "rb");
    if (!file) return out;
    out.exists = true;
    char line[4096];
    while (fgets(line, sizeof line, file)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (text.rfind("%%Title: ", 0) == 0) out.title = text.substr(9);
        if (text.rfind("%%Page: ", 0) == 0) out.pages.emplace_back();
        size_t show = text.find(" glyphshow");
        if (show != std::string::npos && text[0] == '/' && !out.pages.empty() && text.substr(1, show - 1) != "space")
            out.pages.back() += GlyphChar(text.substr(1, show - 1));
    }
    fclose(file);
    return out;
}

std::string Joined(const std::vector<std::string> &pages) {
    std::string all;
    for (const std::string &p : pages) all += p;
    return all;
}

// A distinct word of capitals for each line number.
std::string LineWord(int n) {
    std::string word = "L";
    do {
        word += (char)('A' + n % 26);
        n /= 26;
    } while (n);
    return word;
}

int PrinterCaps(int index) {
    HDC printer = CreateDCA("wineps.drv", kTestPrinterName, kTestPrinterPort, NULL);
    int value = GetDeviceCaps(printer, index);
    DeleteDC(printer);
    return value;
}

// The lines a page of the test printer holds at zoom 100 with the system
// font and this bottom margin, measured as the print measures them.
int LinesPerPageAtZoom100(int bottom) {
    HDC printer = CreateDCA("wineps.drv", kTestPrinterName, kTestPrinterPort, NULL);
    SelectObject(printer, GetStockObject(SYSTEM_FONT));
    TEXTMETRICA screen;
    GetTextMetricsA(printer, &screen);
    HFONT font = CreateFontA(screen.tmHeight * 3, screen.tmAveCharWidth * 3, 0, 0, screen.tmWeight, 0, 0, 0,
                             ANSI_CHARSET, 0, 0, 0, screen.tmPitchAndFamily, "");
    HGDIOBJ old = SelectObject(printer, font);
    TEXTMETRICA printed;
    GetTextMetricsA(printer, &printed);
    int lines = (GetDeviceCaps(printer, VERTRES) - bottom * 11) / (printed.tmHeight + printed.tmExternalLeading);
    SelectObject(printer, old);
    DeleteObject(font);
    DeleteDC(printer);
    return lines;
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InstallTestPrinter());
        DeleteFileA(kTestPrinterPort);
        owner = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("print").c_str(), 20, 20, 500, 400, "CLO");
        editor = kt_WordProcSimpleCreate(owner, 10, 10, 400, 300, "VSCROLL", 0);
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override { InstallTestPrinter(); }  // also the default again after a test changed it

    // The print dialog answered with OK, as the user chooses the printer;
    // the flags are what the dialog returned.
    bool ChoosePrinter(int extraButton = 0) {
        ModalDriver dialog;
        if (extraButton) dialog.Press(extraButton);
        dialog.Press(IDOK);
        int answer = kt_CommonDlgPrint(editor);
        return answer == 1 && !dialog.stuck && kt_PrintSetup.hDC;
    }

    int PrintPlain(int source, int zoom = 100, int bottom = 0, int right = 0) {
        return kt_WordProcSimplePrint(editor, 0, 0, right, bottom, "Doc name", zoom, (HFONT)0, source);
    }

    // The first print of a process leaves the driver's and the dialog's
    // shared objects behind (fonts among them); counts start after one.
    void WarmUpPrinting() {
        HWND plain = kt_WordProcSimpleCreate(owner, 0, 0, 100, 100, "NOSCROLL", 0);
        kt_WordProcSimpleSetText(plain, "WARM");
        EXPECT_EQ(kt_WordProcSimplePrint(plain, 0, 0, 0, 0, "warm", 100, (HFONT)0, 0), 0);
        DestroyWindow(plain);
        HWND rich = kt_WordProcCreate(owner, 0, 0, 100, 100, "NOSCROLL", 0);
        kt_WordProcSetText(rich, "WARM");
        EXPECT_EQ(kt_WordProcPrint(rich, 0, 0, 0, 0, "warm", 0, 0), 5);  // the stub lays out nothing
        DestroyWindow(rich);
        DeleteFileA(kTestPrinterPort);
    }

    HWND owner = nullptr;
    HWND editor = nullptr;
};

// ---- Plain print ------------------------------------------------------------

TEST_F(PrintTest, ThreeLinesPrintOnOnePageInOrderUnderTheDocumentName) {
    kt_WordProcSimpleSetText(editor, "ALPHA\r\nBRAVO\r\nCHARLIE");
    HCURSOR arrow = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    SetCursor(arrow);
    WarmUpPrinting();
    int gdi = CountGdiObjects();
    EXPECT_EQ(PrintPlain(0), 0);
    Printout out = ReadPrintout();
    EXPECT_EQ(out.title, "Doc name");
    EXPECT_EQ(out.pages, std::vector<std::string>({"ALPHABRAVOCHARLIE"}));
    // The line breaker, the printer font and the printer context are gone.
    EXPECT_TRUE(ChildrenOf(editor).empty());
    EXPECT_EQ(CountGdiObjects(), gdi);
    EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(PrintTest, PrintsTheSelectionOrTheWholeTextByTheSourceAndItsFlag) {
    const char *text = "ALPHA\r\nBRAVO\r\nCHARLIE";
    struct Case {
        const char *what;
        int first, last;     // 1-based selection, last 0: a caret at first
        int source;
        bool selectionFlag;  // the print dialog's "Selection" chosen
        const char *printed;
    } cases[] = {
        {"the selection", 8, 12, 0, false, "BRAVO"},
        {"a caret prints all", 9, 0, 0, false, "ALPHABRAVOCHARLIE"},
        {"a caret at the end", 23, 0, 0, false, "ALPHABRAVOCHARLIE"},
        {"dialog, whole text", 8, 12, 1, false, "ALPHABRAVOCHARLIE"},
        {"dialog, selection", 3, 9, 1, true, "PHABR"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileA(kTestPrinterPort);
        if (c.source == 1) {
            ASSERT_TRUE(ChoosePrinter(c.selectionFlag ? rad2 : 0));
            EXPECT_EQ((kt_PrintSetup.Flags & PD_SELECTION) != 0, c.selectionFlag);
        }
        kt_WordProcSimpleSetText(editor, text);
        if (c.last)
            kt_WordProcSimpleSetSel(editor, c.first, c.last);
        else
            SendMessageA(editor, EM_SETSEL, c.first - 1, c.first - 1);
        EXPECT_EQ(PrintPlain(c.source), 0);
        EXPECT_EQ(ReadPrintout().pages, std::vector<std::string>({c.printed}));
    }
}

// Nothing chosen gives 2 before any document is started: no blank page.
TEST_F(PrintTest, NothingToPrintStartsNoDocument) {
    EXPECT_EQ(PrintPlain(0), 2);  // empty editor
    EXPECT_FALSE(ReadPrintout().exists);
    kt_WordProcSimpleSetText(editor, "ALPHA");
    SendMessageA(editor, EM_SETSEL, 2, 2);
    ASSERT_TRUE(ChoosePrinter(rad2));  // the selection, which is empty
    EXPECT_EQ(PrintPlain(1), 2);
    EXPECT_FALSE(ReadPrintout().exists);
    EXPECT_TRUE(ChildrenOf(editor).empty());
}

// The line breaker as it is asked for: a hidden child of the editor.
HHOOK gBreakerHook;
HWND gBreakerParent;
std::vector<CREATESTRUCTA> gBreakers;
LRESULT CALLBACK RecordBreaker(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA *cs = reinterpret_cast<CBT_CREATEWNDA *>(lp)->lpcs;
        if (cs->hwndParent == gBreakerParent) gBreakers.push_back(*cs);
    }
    return CallNextHookEx(gBreakerHook, code, wp, lp);
}

TEST_F(PrintTest, LinesPerPageFollowTheBottomMarginAndTheNextLineStartsPageTwo) {
    int perPage = LinesPerPageAtZoom100(100);
    ASSERT_GT(perPage, 1);
    std::string text, first, second;
    for (int i = 0; i <= perPage; ++i) {
        text += LineWord(i) + "\r\n";
        (i < perPage ? first : second) += LineWord(i);
    }
    kt_WordProcSimpleSetText(editor, text.c_str());
    gBreakers.clear();
    gBreakerParent = editor;
    gBreakerHook = SetWindowsHookExA(WH_CBT, RecordBreaker, NULL, GetCurrentThreadId());
    EXPECT_EQ(kt_WordProcSimplePrint(editor, 0, 0, 10, 100, "Doc name", 100, (HFONT)0, 0), 0);
    UnhookWindowsHookEx(gBreakerHook);
    EXPECT_EQ(ReadPrintout().pages, std::vector<std::string>({first, second}));
    // Wrapping at the page's width less the right margin, at a third of the printer's scale.
    ASSERT_EQ(gBreakers.size(), 1u);
    EXPECT_EQ(gBreakers[0].cx, (PrinterCaps(HORZRES) - 110) / 3);
    EXPECT_EQ(gBreakers[0].cy, PrinterCaps(VERTRES) / 3);
    EXPECT_EQ(gBreakers[0].style & (WS_VISIBLE | ES_AUTOHSCROLL | ES_MULTILINE), (LONG)ES_MULTILINE);
    EXPECT_FALSE(gBreakers[0].dwExStyle & WS_EX_MDICHILD);
    // A page filled to its last line and a final line break: no blank page after it.
    DeleteFileA(kTestPrinterPort);
    kt_WordProcSimpleSetText(editor, text.substr(0, text.size() - LineWord(perPage).size() - 2).c_str());
    EXPECT_EQ(kt_WordProcSimplePrint(editor, 0, 0, 10, 100, "Doc name", 100, (HFONT)0, 0), 0);
    EXPECT_EQ(ReadPrintout().pages, std::vector<std::string>({first}));
}

// A paragraph wider than the page is broken into lines; the words come out
// once each, in order.
TEST_F(PrintTest, LongParagraphsWrapWithNothingLostOrDoubled) {
    std::string text, expected;
    for (int i = 0; i < 2500; ++i) {
        text += LineWord(i) + " ";
        expected += LineWord(i);
    }
    kt_WordProcSimpleSetText(editor, text.c_str());
    EXPECT_EQ(PrintPlain(0), 0);
    Printout out = ReadPrintout();
    EXPECT_GT(out.pages.size(), 1u);
    EXPECT_EQ(Joined(out.pages), expected);
}

TEST_F(PrintTest, CopiesComeCollatedOrPageByPageAndTheSetupContextIsUsedUp) {
    int perPage = LinesPerPageAtZoom100(0);
    std::string text, first, second;
    for (int i = 0; i <= perPage; ++i) {
        text += LineWord(i) + "\r\n";
        (i < perPage ? first : second) += LineWord(i);
    }
    kt_WordProcSimpleSetText(editor, text.c_str());
    struct Case {
        bool collate;
        std::vector<std::string> pages;
    } cases[] = {{true, {first, second, first, second}}, {false, {first, first, second, second}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.collate);
        DeleteFileA(kTestPrinterPort);
        ASSERT_TRUE(ChoosePrinter());
        HDC chosen = kt_PrintSetup.hDC;
        kt_PrintSetup.nCopies = 2;
        kt_PrintSetup.Flags = c.collate ? (kt_PrintSetup.Flags | PD_COLLATE) : (kt_PrintSetup.Flags & ~PD_COLLATE);
        EXPECT_EQ(PrintPlain(1), 0);
        EXPECT_EQ(ReadPrintout().pages, c.pages);
        EXPECT_EQ(GetObjectType(chosen), 0u);
        EXPECT_EQ(kt_PrintSetup.hDC, nullptr);
        // A second print from the same setup has no printer left.
        DeleteFileA(kTestPrinterPort);
        EXPECT_EQ(PrintPlain(1), 4);
        EXPECT_FALSE(ReadPrintout().exists);
    }
}

TEST_F(PrintTest, TextAtOrBeyondTheEditorLimitPrintsWhole) {
    struct Case {
        int limit;
        int length;
    } cases[] = {{20, 20}, {20, 21}, {20, 300}, {65535, 65535}, {65535, 65536}, {0, 70000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.length);
        DeleteFileA(kTestPrinterPort);
        kt_WordProcSimpleSetLimit(editor, c.limit);
        // Lines of 49 letters and a line break, the last cut short.
        std::string text, expected;
        for (int i = 0; (int)text.size() < c.length; ++i) {
            char letter = (char)('A' + i % 26);
            if (i % 51 == 49)
                text += '\r';
            else if (i % 51 == 50)
                text += '\n';
            else
                text += letter, expected += letter;
        }
        ASSERT_EQ(kt_WordProcSimpleSetText(editor, text.c_str()), 0);
        ASSERT_EQ(kt_WordProcSimpleGetLength(editor), c.length);
        EXPECT_EQ(PrintPlain(0), 0);
        EXPECT_EQ(Joined(ReadPrintout().pages), expected);
    }
}

TEST_F(PrintTest, OneHundredThousandCharactersPrintWhole) {
    std::string text, expected;
    while (text.size() < 100000) {
        std::string word = LineWord((int)text.size());
        text += word + ((text.size() / 7) % 8 == 0 ? "\r\n" : " ");
        expected += word;
    }
    kt_WordProcSimpleSetText(editor, text.c_str());
    DWORD start = GetTickCount();
    EXPECT_EQ(PrintPlain(0), 0);
    RecordProperty("milliseconds", (int)(GetTickCount() - start));
    Printout out = ReadPrintout();
    EXPECT_GT(out.pages.size(), 10u);
    EXPECT_EQ(Joined(out.pages), expected);
}

// Every failure comes back before a document is started: no file, nothing
// left behind, never 0 with nothing printed.
TEST_F(PrintTest, FailuresReportBeforeAnyDocument) {
    kt_WordProcSimpleSetText(editor, "ALPHA\r\nBRAVO");
    int pageHeight = PrinterCaps(VERTRES), pageWidth = PrinterCaps(HORZRES);
    WarmUpPrinting();
    struct Case {
        const char *what;
        const char *device;  // the profile's default printer, null as installed
        int source, zoom, bottom, right;
        int result;
    } cases[] = {
        {"zoom 19", nullptr, 0, 19, 0, 0, 1},
        {"no default printer", ",,,", 0, 100, 0, 0, 4},
        {"an unknown printer", "no such printer,wineps.drv,C:\\x.ps", 0, 100, 0, 0, 4},
        {"no port", "kt test printer,wineps.drv", 0, 100, 0, 0, 4},
        {"no print dialog run", nullptr, 1, 100, 0, 0, 4},
        {"a font taller than the page", nullptr, 0, 30000, 0, 0, 5},
        {"a bottom margin past the page", nullptr, 0, 100, pageHeight / 11 + 1, 0, 5},
        {"a right margin past the page", nullptr, 0, 100, 0, pageWidth / 11 + 1, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileA(kTestPrinterPort);
        if (c.device) WriteProfileStringA("windows", "device", c.device);
        int gdi = CountGdiObjects();
        EXPECT_EQ(PrintPlain(c.source, c.zoom, c.bottom, c.right), c.result);
        EXPECT_FALSE(ReadPrintout().exists);
        EXPECT_TRUE(ChildrenOf(editor).empty());
        EXPECT_EQ(CountGdiObjects(), gdi);
        ASSERT_TRUE(InstallTestPrinter());
    }
    // A context deleted behind the setup's back is not used.
    ASSERT_TRUE(ChoosePrinter());
    DeleteDC(kt_PrintSetup.hDC);
    EXPECT_EQ(PrintPlain(1), 4);
    EXPECT_EQ(kt_PrintSetup.hDC, nullptr);
}

TEST_F(PrintTest, ZoomsFromTheLeastPrintTheText) {
    kt_WordProcSimpleSetText(editor, "ALPHA\r\nBRAVO\r\nCHARLIE");
    for (int zoom : {20, 50, 150, 200}) {
        SCOPED_TRACE(zoom);
        DeleteFileA(kTestPrinterPort);
        EXPECT_EQ(PrintPlain(0, zoom), 0);
        EXPECT_EQ(ReadPrintout().pages, std::vector<std::string>({"ALPHABRAVOCHARLIE"}));
    }
}

// ---- Rich print -----------------------------------------------------------------

// EM_FORMATRANGE and EM_DISPLAYBAND are stubs in this Wine: the test stands
// in for the control's layout, ten characters a page, drawn with TextOutA on
// the printer, and records what the print asked and showed meanwhile.
struct PageSeen {
    FORMATRANGE range;
    bool editorEnabled;
    HWND dialog;
    bool dialogVisible;
    HCURSOR cursor;
    int printerKind, measureKind;  // TECHNOLOGY of hdc and hdcTarget
};
WNDPROC gRichProc;
std::vector<PageSeen> gSeen;
std::function<void(int page)> gOnPage;
LONG gNext;

LRESULT CALLBACK StandInLayout(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == EM_FORMATRANGE && lp) {
        FORMATRANGE *range = (FORMATRANGE *)lp;
        PageSeen seen = {*range, IsWindowEnabled(w) != 0, kt_PrintDialog,
                         kt_PrintDialog && IsWindowVisible(kt_PrintDialog), GetCursor(),
                         GetDeviceCaps(range->hdc, TECHNOLOGY), GetDeviceCaps(range->hdcTarget, TECHNOLOGY)};
        gSeen.push_back(seen);
        LONG limit = range->chrg.cpMax < 0 ? GetWindowTextLengthA(w) : range->chrg.cpMax;
        gNext = range->chrg.cpMin + 10 < limit ? range->chrg.cpMin + 10 : limit;
        if (gOnPage) gOnPage((int)gSeen.size());
        return gNext;
    }
    if (m == EM_DISPLAYBAND && !gSeen.empty()) {
        const FORMATRANGE &range = gSeen.back().range;
        std::string text(GetWindowTextLengthA(w) + 1, '\0');
        GetWindowTextA(w, &text[0], (int)text.size());
        TextOutA(range.hdc, 100, 100, text.c_str() + range.chrg.cpMin, gNext - range.chrg.cpMin);
        return TRUE;
    }
    return CallWindowProcA(gRichProc, w, m, wp, lp);
}

class RichPrintTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        rich = kt_WordProcCreate(owner, 10, 10, 400, 300, "VSCROLL", 0);
        ASSERT_NE(rich, nullptr);
        gSeen.clear();
        gOnPage = nullptr;
        gRichProc = (WNDPROC)SetWindowLongPtrA(rich, GWLP_WNDPROC, (LONG_PTR)StandInLayout);
    }
    void TearDown() override {
        gOnPage = nullptr;
        PrintTest::TearDown();
    }
    int PrintRich(int left = 0, int top = 0, int right = 0, int bottom = 0, int source = 0) {
        return kt_WordProcPrint(rich, left, top, right, bottom, "Rich doc", 0, source);
    }
    HWND rich = nullptr;
};

TEST_F(RichPrintTest, PrintsPageByPageWhileThePrintingWindowOffersTheStopButton) {
    kt_WordProcSetText(rich, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    HCURSOR arrow = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    SetCursor(arrow);
    ModalView view;
    RECT dialogRect = {}, screen = {};
    gOnPage = [&](int page) {
        if (page != 1) return;
        view = ReadModalWindow(kt_PrintDialog);
        GetWindowRect(kt_PrintDialog, &dialogRect);
        GetWindowRect(GetDesktopWindow(), &screen);
    };
    WarmUpPrinting();
    int gdi = CountGdiObjects();
    EXPECT_EQ(PrintRich(), 0);
    Printout out = ReadPrintout();
    EXPECT_EQ(out.title, "Rich doc");
    EXPECT_EQ(out.pages, std::vector<std::string>({"ABCDEFGHIJ", "KLMNOPQRST", "UVWXY"}));
    ASSERT_EQ(gSeen.size(), 3u);
    HWND dialog = gSeen[0].dialog;
    for (const PageSeen &seen : gSeen) {
        EXPECT_FALSE(seen.editorEnabled);
        EXPECT_TRUE(seen.dialogVisible);
        EXPECT_EQ(seen.dialog, dialog);
        EXPECT_EQ(seen.cursor, LoadCursorA(NULL, (LPCSTR)IDC_WAIT));
    }
    EXPECT_EQ(view.caption, "Printing");
    ASSERT_NE(view.Control(1), nullptr);
    EXPECT_EQ(view.Control(1)->text, "STOP PRINTING?");
    EXPECT_EQ(view.focusId, 1);
    EXPECT_EQ(dialogRect.right - dialogRect.left, 150);
    EXPECT_EQ(dialogRect.bottom - dialogRect.top, 100);
    EXPECT_NEAR((dialogRect.left + dialogRect.right) / 2, (screen.left + screen.right) / 2, 1);
    // kt_DialogCenter's centre: the caption's height above the middle.
    EXPECT_NEAR((dialogRect.top + dialogRect.bottom) / 2,
                (screen.top + screen.bottom - GetSystemMetrics(SM_CYCAPTION)) / 2, 1);
    // Afterwards: the editor enabled, the window gone, the cursor back.
    EXPECT_TRUE(IsWindowEnabled(rich));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(kt_PrintDialog, nullptr);
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(CountGdiObjects(), gdi);
}

TEST_F(RichPrintTest, PrintsTheSelectionAlone) {
    kt_WordProcSetText(rich, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    kt_WordProcSetSel(rich, 5, 17);
    EXPECT_EQ(PrintRich(), 0);
    EXPECT_EQ(ReadPrintout().pages, std::vector<std::string>({"FGHIJKLMNO", "PQ"}));
}

// Twips from millimetres: left and top as given, right and bottom taken off
// the printable size when 0 or negative, a positive one counting as 0. The
// text is measured for the screen and drawn on the printer.
TEST_F(RichPrintTest, PageRectangleInTwipsFromTheMargins) {
    kt_WordProcSetText(rich, "ABC");
    int width = PrinterCaps(HORZSIZE), height = PrinterCaps(VERTSIZE);
    struct Case {
        int left, top, right, bottom;
        RECT rc;
    } cases[] = {
        {10, 20, -5, -7, {570, 1140, (width - 5) * 57, (height - 7) * 57}},
        {0, 0, 10, 30, {0, 0, width * 57, height * 57}},
        {3, 4, 0, 0, {171, 228, width * 57, height * 57}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        gSeen.clear();
        EXPECT_EQ(PrintRich(c.left, c.top, c.right, c.bottom), 0);
        ASSERT_EQ(gSeen.size(), 1u);
        const FORMATRANGE &r = gSeen[0].range;
        EXPECT_TRUE(EqualRect(&r.rc, &c.rc)) << r.rc.left << " " << r.rc.top << " " << r.rc.right << " " << r.rc.bottom;
        EXPECT_TRUE(EqualRect(&r.rcPage, &c.rc));
        EXPECT_EQ(r.chrg.cpMin, 0);
        EXPECT_EQ(r.chrg.cpMax, -1);
    }
    // Seen while the print ran: the printer to draw on, the screen to measure for.
    EXPECT_EQ(gSeen[0].printerKind, DT_RASPRINTER);
    EXPECT_EQ(gSeen[0].measureKind, DT_RASDISPLAY);
}

TEST_F(RichPrintTest, TheStopButtonStopsThePrintAndTheNextOneRunsToTheEnd) {
    kt_WordProcSetText(rich, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    // The user presses the button while page 1 is laid out; the press is
    // queued and reaches it between pages.
    gOnPage = [](int page) {
        if (page == 1) PostMessageA(GetDlgItem(kt_PrintDialog, 1), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(PrintRich(), 1);
    EXPECT_EQ(gSeen.size(), 1u);
    EXPECT_EQ(kt_PrintStopped, 0);
    EXPECT_TRUE(IsWindowEnabled(rich));
    EXPECT_EQ(kt_PrintDialog, nullptr);
    // The job is cancelled: nothing of it reaches the printer's file.
    EXPECT_FALSE(ReadPrintout().exists);

    gOnPage = nullptr;
    gSeen.clear();
    DeleteFileA(kTestPrinterPort);
    EXPECT_EQ(PrintRich(), 0);
    EXPECT_EQ(ReadPrintout().pages, std::vector<std::string>({"ABCDEFGHIJ", "KLMNOPQRST", "UVWXY"}));
}

// Closing the application while it prints: the print stops and the quit
// still reaches the application's own loop.
TEST_F(RichPrintTest, AQuitDuringThePrintStopsItAndIsKept) {
    kt_WordProcSetText(rich, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    gOnPage = [](int page) {
        if (page == 1) PostQuitMessage(7);
    };
    EXPECT_EQ(PrintRich(), 1);
    EXPECT_EQ(gSeen.size(), 1u);
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

TEST_F(RichPrintTest, NoProgressAnEmptyEditorAndNoPrinterReportFailures) {
    // The control's own layout (a stub here) makes no progress: no endless
    // loop, no success reported.
    SetWindowLongPtrA(rich, GWLP_WNDPROC, (LONG_PTR)gRichProc);
    kt_WordProcSetText(rich, "ABCDEFGHIJ");
    WarmUpPrinting();
    int gdi = CountGdiObjects();
    EXPECT_EQ(PrintRich(), 5);
    EXPECT_TRUE(IsWindowEnabled(rich));
    EXPECT_EQ(kt_PrintDialog, nullptr);
    EXPECT_EQ(CountGdiObjects(), gdi);

    DeleteFileA(kTestPrinterPort);
    kt_WordProcSetText(rich, "");
    EXPECT_EQ(PrintRich(), 2);
    EXPECT_FALSE(ReadPrintout().exists);
    kt_WordProcSetText(rich, "ABC");
    EXPECT_EQ(PrintRich(0, 0, 0, 0, 1), 4);  // no print dialog run
    EXPECT_FALSE(ReadPrintout().exists);
    EXPECT_EQ(CountGdiObjects(), gdi);
}

TEST_F(RichPrintTest, AnEditorDisabledBeforeThePrintStaysDisabled) {
    kt_WordProcSetText(rich, "ABC");
    EnableWindow(rich, FALSE);
    EXPECT_EQ(PrintRich(), 0);
    EXPECT_FALSE(IsWindowEnabled(rich));
    EXPECT_EQ(ReadPrintout().pages, std::vector<std::string>({"ABC"}));
}

TEST_F(RichPrintTest, TheSetupPrinterIsUsedOnceAndCleared) {
    kt_WordProcSetText(rich, "ABCDEFGHIJKL");
    ASSERT_TRUE(ChoosePrinter());
    HDC chosen = kt_PrintSetup.hDC;
    EXPECT_EQ(PrintRich(0, 0, 0, 0, 1), 0);
    EXPECT_EQ(ReadPrintout().pages, std::vector<std::string>({"ABCDEFGHIJ", "KL"}));
    EXPECT_EQ(GetObjectType(chosen), 0u);
    EXPECT_EQ(kt_PrintSetup.hDC, nullptr);
    EXPECT_EQ(PrintRich(0, 0, 0, 0, 1), 4);
}

}  // namespace
