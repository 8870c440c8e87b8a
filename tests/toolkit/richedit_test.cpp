// The rich text editor: creation and re-creation with formatted text, tab
// stops, colours, selection and text reads, the modify flag, undo, the
// clipboard and the verbs whose codes differ.
#include <gtest/gtest.h>

#include <richedit.h>

#include <string>
#include <vector>

#include "harness.h"
#include "modal.h"
#include "rich_support.h"

namespace {

// Reads the style the window has now, which can differ from the bits asked for at creation; those
// come from the hook below instead.
DWORD StyleOf(HWND w) { return (DWORD)GetWindowLongA(w, GWL_STYLE); }
DWORD ExStyleOf(HWND w) { return (DWORD)GetWindowLongA(w, GWL_EXSTYLE); }

// The control drops WS_VSCROLL / WS_HSCROLL until the text needs them, so the
// styles asked for are read at creation.
HHOOK gStyleHook;
// Filled by RecordStyles for each child window created while the hook is installed. Tests clear it
// first and then expect exactly one entry per creation.
std::vector<DWORD> gRequestedStyles;
// A WH_CBT hook procedure. On HCBT_CREATEWND the CREATESTRUCT is seen before the window exists, so
// its style is the one requested and not the one the control keeps. Windows without WS_CHILD are
// skipped.
LRESULT CALLBACK RecordStyles(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA *cs = reinterpret_cast<CBT_CREATEWNDA *>(lp)->lpcs;
        if (cs->style & WS_CHILD) gRequestedStyles.push_back(cs->style);
    }
    // Returning the next hook's answer lets creation go on. A nonzero answer would make it fail.
    return CallNextHookEx(gStyleHook, code, wp, lp);
}

// Handle for RefuseCreation. It is installed only around a call that must fail.
HHOOK gRefuse;
// Answers 1 to every HCBT_CREATEWND, so any window creation on this thread fails while the hook is
// in place.
LRESULT CALLBACK RefuseCreation(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) return 1;
    return CallNextHookEx(gRefuse, code, wp, lp);
}

// LoggingParent logs only for this window. TearDown sets it back to null, so messages reaching the
// procedure after a test are not logged.
HWND gParentForLog = nullptr;
// Installed as g_testWindowProc in SetUp. Every message, logged or not, is handed on to
// DefWindowProcA.
LRESULT CALLBACK LoggingParent(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Keys would come as WM_COMMAND with no control; EN_CHANGE names the editor.
    if (w == gParentForLog && m == WM_COMMAND && lp == 0) LogMessage("parent", w, m, wp, lp);
    return DefWindowProcA(w, m, wp, lp);
}

// "abc" plain, "DEF" bold, "ghi" red.
void MakeSample(HWND editor) {
    kt_WordProcSetText(editor, "abcDEFghi");
    // The range end is exclusive: 3 to 6 covers "DEF".
    RichFormat(editor, 3, 6, CFM_BOLD, CFE_BOLD);
    // With CFM_COLOR in the mask and effects 0, CFE_AUTOCOLOR is cleared, so crTextColor takes
    // effect on "ghi".
    RichFormat(editor, 6, 9, CFM_COLOR, 0, RGB(255, 0, 0));
}

// Checks the first length characters against MakeSample's layout: bold on 3 to 5, and red from 6
// with auto colour off. A length of 4 checks "abcD" after a cut. Each RichFormatAt call selects
// one character, so the selection is left on the last one checked.
void ExpectSample(HWND editor, int length) {
    for (int i = 0; i < length; ++i) {
        CHARFORMATA f = RichFormatAt(editor, i);
        EXPECT_EQ((f.dwEffects & CFE_BOLD) != 0, i >= 3 && i < 6) << i;
        bool red = i >= 6;
        EXPECT_EQ(!(f.dwEffects & CFE_AUTOCOLOR) && f.crTextColor == RGB(255, 0, 0), red) << i;
    }
}

// Registered during static initialization. It gives a second clipboard format beside CF_TEXT, so a
// test can see that the whole clipboard survives and not only its text.
UINT gPrivateFormat = RegisterClipboardFormatA("kt rich test data");

// ASSERT_TRUE here returns only from this helper. Once SetClipboardData accepts a block, the
// clipboard owns it, so the blocks are not freed.
void PutOnClipboard(HWND owner, const char *text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    // strlen + 1 leaves room for the terminating NUL that strcpy writes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy((char *)GlobalLock(block), text);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    // Four bytes of private data. Only their presence is checked later.
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, 4);
    memcpy(GlobalLock(data), "\x01\x02\x03\x04", 4);
    GlobalUnlock(data);
    SetClipboardData(gPrivateFormat, data);
    CloseClipboard();
}

// Returns "<busy>" when the clipboard cannot be opened, and an empty string when it holds no
// CF_TEXT.
std::string ClipboardText(HWND owner) {
    std::string text;
    if (!OpenClipboard(owner)) return "<busy>";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = (const char *)GlobalLock(data);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Each test gets its own parent window with the logging procedure. Editor sets the text only if
// creation succeeded, so a null handle reaches the test's own checks.
class RichEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_testWindowProc = LoggingParent;
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("rich").c_str(), 40, 40, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
        gParentForLog = parent;
        // Handles the messages from creating the parent before the test body runs.
        PumpMessages();
    }
    void TearDown() override { gParentForLog = nullptr; }
    HWND Editor(const char *text = "", int limit = 100000) {
        HWND e = kt_WordProcCreate(parent, 10, 10, 300, 150, "VSCROLL", limit);
        if (e) kt_WordProcSetText(e, text);
        return e;
    }
    HWND parent = nullptr;
};

// Each scroll keyword maps to its scroll bits. Lowercase "vscroll" and null get none, so the
// keyword is matched by case, and an unknown keyword asks for no scroll bar.
TEST_F(RichEditTest, CreationStylesEventsLimitAndFillingTheParent) {
    struct Row {
        const char *scroll;
        DWORD bits;
    } rows[] = {{"NOSCROLL", 0}, {"HSCROLL", WS_HSCROLL}, {"VSCROLL", WS_VSCROLL},
                {"VHSCROLL", WS_HSCROLL | WS_VSCROLL}, {"vscroll", 0}, {nullptr, 0}};
    const DWORD base = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL;
    for (const Row &row : rows) {
        gRequestedStyles.clear();
        // The hook is installed only around the create call, so only the editor's creation is
        // recorded.
        gStyleHook = SetWindowsHookExA(WH_CBT, RecordStyles, NULL, GetCurrentThreadId());
        HWND e = kt_WordProcCreate(parent, 10, 10, 200, 100, row.scroll, 500);
        UnhookWindowsHookEx(gStyleHook);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(gRequestedStyles.size(), 1u);
        EXPECT_EQ(gRequestedStyles[0], base | row.bits) << (row.scroll ? row.scroll : "null");
        EXPECT_EQ(ExStyleOf(e) & (WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES), (DWORD)(WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES));
        EXPECT_EQ(GetDlgCtrlID(e), 1);
        EXPECT_EQ(SendMessageA(e, EM_GETEVENTMASK, 0, 0), 0x3F0007);
        EXPECT_EQ(kt_WordProcGetLimit(e), 500);
        DestroyWindow(e);
    }
    RECT client;
    GetClientRect(parent, &client);
    // A width and height of 0, even with an offset of 5 and -5, are expected to make the editor
    // fill the parent's client area from 0,0.
    HWND e = kt_WordProcCreate(parent, 5, -5, 0, 0, "NOSCROLL", 10);
    RECT r;
    GetWindowRect(e, &r);
    // Converts both screen corners of the rectangle, taken as two POINTs, into the parent's client
    // coordinates.
    MapWindowPoints(NULL, parent, (POINT *)&r, 2);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, client.bottom);
}

// Characters typed after the text is set must also come out plain; position 6 is the typed "y".
TEST_F(RichEditTest, NewTextStartsPlain) {
    HWND e = Editor("plain");
    EXPECT_EQ(RichFormatAt(e, 2).dwEffects & CFE_BOLD, 0u);
    kt_WordProcSetSel(e, 5, 5);
    TypeText(e, "xy");
    EXPECT_EQ(RichText(e), "plainxy");
    EXPECT_EQ(RichFormatAt(e, 6).dwEffects & CFE_BOLD, 0u);
}

// Modify creates a new editor and destroys the old one. Each frame keyword maps to edge bits, and
// "EDGE" and null give none. The clipboard set up here must come through every re-creation
// unchanged.
TEST_F(RichEditTest, ModifyKeepsFormattedTextStylesAndTheUsersClipboard) {
    HWND e = Editor();
    MakeSample(e);
    PutOnClipboard(parent, "the user's text");
    struct Row {
        const char *frame;
        DWORD exBits;
    } frames[] = {{"FLAT", 0}, {"SMAL_SUNKEN", WS_EX_STATICEDGE}, {"SUNKEN", WS_EX_CLIENTEDGE},
                  {"MAX_SUNKEN", WS_EX_STATICEDGE | WS_EX_CLIENTEDGE}, {"EDGE", 0}, {nullptr, 0}};
    for (const Row &row : frames) {
        gRequestedStyles.clear();
        gStyleHook = SetWindowsHookExA(WH_CBT, RecordStyles, NULL, GetCurrentThreadId());
        // Each call re-creates the editor returned by the previous one, so the formatted text
        // passes through five re-creations in a row.
        HWND next = kt_WordProcModify(e, 20, 30, 250, 120, row.frame, "VHSCROLL", 50);
        UnhookWindowsHookEx(gStyleHook);
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(IsWindow(e));
        e = next;
        const char *name = row.frame ? row.frame : "null";
        EXPECT_EQ(GetDlgCtrlID(e), 1);
        EXPECT_EQ(ExStyleOf(e) & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES | WS_EX_MDICHILD),
                  row.exBits | WS_EX_ACCEPTFILES)
            << name;
        ASSERT_EQ(gRequestedStyles.size(), 1u);
        // "VHSCROLL" asks for both scroll bars, and a re-created editor also requests WS_TABSTOP,
        // which the created one does not.
        EXPECT_EQ(gRequestedStyles[0], (DWORD)(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                                               ES_NOHIDESEL | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL));
        EXPECT_EQ(SendMessageA(e, EM_GETEVENTMASK, 0, 0), 0x80001);
        EXPECT_EQ(kt_WordProcGetLimit(e), 50);
        // After GetPos returns 0, the position is read back through kt_LastX and kt_LastY.
        EXPECT_EQ(kt_WordProcGetPos(e), 0);
        EXPECT_EQ(kt_LastX, 20);
        EXPECT_EQ(kt_LastY, 30);
        EXPECT_EQ(RichText(e), "abcDEFghi") << name;
        ExpectSample(e, 9);
        // A single child shows that the new editor replaced the old one and was not added beside
        // it.
        EXPECT_EQ(ChildrenOf(parent).size(), 1u);
    }
    EXPECT_EQ(ClipboardText(parent), "the user's text");
    EXPECT_TRUE(IsClipboardFormatAvailable(gPrivateFormat));

    // A maximum of 0 or less keeps everything; a positive one cuts, keeping formats.
    for (int keepAll : {0, -1}) {
        e = kt_WordProcModify(e, 10, 10, 250, 120, "FLAT", "NOSCROLL", keepAll);
        EXPECT_EQ(RichText(e), "abcDEFghi") << keepAll;
    }
    // A maximum of 4 cuts the text to "abcD", keeps "D" bold and also becomes the new limit.
    e = kt_WordProcModify(e, 10, 10, 250, 120, "FLAT", "NOSCROLL", 4);
    EXPECT_EQ(RichText(e), "abcD");
    ExpectSample(e, 4);
    EXPECT_EQ(kt_WordProcGetLimit(e), 4);
}

// While RefuseCreation is installed, Modify returns null. The old editor must then survive with
// its selection, its text and its modify flag.
TEST_F(RichEditTest, ModifyCarriesLinesAndTheModifyFlagAndAFailureKeepsTheOld) {
    HWND e = Editor("one\r\ntwo\r\nthree");
    kt_WordProcSetModified(e, "OFF");
    e = kt_WordProcModify(e, 10, 10, 250, 120, "FLAT", "NOSCROLL", 0);
    EXPECT_EQ(RichText(e), "one\r\ntwo\r\nthree");
    EXPECT_EQ(kt_WordProcIsModified(e), 0);
    kt_WordProcSetModified(e, "ON");
    gRefuse = SetWindowsHookExA(WH_CBT, RefuseCreation, NULL, GetCurrentThreadId());
    kt_WordProcSetSel(e, 5, 7);
    HWND next = kt_WordProcModify(e, 10, 10, 250, 120, "FLAT", "NOSCROLL", 3);
    UnhookWindowsHookEx(gRefuse);
    EXPECT_EQ(next, nullptr);
    ASSERT_TRUE(IsWindow(e));
    // GetSel answers 1 for a non-empty selection and 0 for a caret.
    EXPECT_EQ(kt_WordProcGetSel(e), 1);
    // Packs both ends into one number: 5 * 100 + 7 = 507.
    EXPECT_EQ(kt_SelStart * 100 + kt_SelEnd, 507);
    EXPECT_EQ(RichText(e), "one\r\ntwo\r\nthree");
    EXPECT_EQ(kt_WordProcIsModified(e), 1);
}

TEST_F(RichEditTest, ModifyWithoutAMaximumKeepsATextPastTheDefaultLimit) {
    // A limit of 200000 lets all 100000 characters in, and a maximum of 0 on Modify must carry
    // every one of them over.
    HWND e = kt_WordProcCreate(parent, 10, 10, 300, 150, "VSCROLL", 200000);
    std::string text(100000, 'w');
    kt_WordProcSetText(e, text.c_str());
    ASSERT_EQ(kt_WordProcGetLength(e), 100000);
    e = kt_WordProcModify(e, 10, 10, 250, 120, "FLAT", "NOSCROLL", 0);
    EXPECT_EQ(kt_WordProcGetLength(e), 100000);
}

// The driver is set to press OK, and views collects the boxes that appear. The first editor must
// show none on a right click; the re-created one shows one box with an empty caption and only an
// OK button.
TEST_F(RichEditTest, RightButtonShowsAnEmptyBoxOnlyInARecreatedEditor) {
    HWND created = Editor("x");
    {
        ModalDriver box;
        box.Press(IDOK);
        SendMessageA(created, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
        SendMessageA(created, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_TRUE(box.views.empty());
    }
    HWND recreated = kt_WordProcModify(created, 10, 10, 250, 120, "FLAT", "NOSCROLL", 0);
    ModalDriver box;
    box.Press(IDOK);
    SendMessageA(recreated, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    SendMessageA(recreated, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_EQ(box.views.size(), 1u);
    EXPECT_EQ(box.views[0].caption, "");
    EXPECT_EQ(box.views[0].Buttons(), std::vector<int>{IDOK});
    EXPECT_FALSE(box.stuck);
}

// Collapses the selection to a caret at position, so EM_GETPARAFORMAT reports that caret's
// paragraph. The caret stays there afterwards.
PARAFORMAT ParagraphAt(HWND editor, int position) {
    CHARRANGE range = {position, position};
    SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&range);
    PARAFORMAT p = {};
    p.cbSize = sizeof p;
    SendMessageA(editor, EM_GETPARAFORMAT, 0, (LPARAM)&p);
    return p;
}

// The selection 3 to 8 touches only two paragraphs, yet all three (at 0, 7 and 15) are expected to
// get the stops, and the selection ends as a caret at 0. Units are multiplied by 20: an indent of
// 10 gives 200, and a spacing of 36 gives stops at 200, 920 and 1640. A second identical call
// still yields 3 stops, so stops are replaced and not added.
TEST_F(RichEditTest, TabStopsAreSetNotAddedAndTheCountStaysInTheRecord) {
    HWND e = Editor("first\r\nsecond\r\nthird");
    kt_WordProcSetSel(e, 3, 8);
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(kt_WordProcSetTabs(e, 10, 3, 36), 0);
        EXPECT_EQ(kt_WordProcGetSel(e), 0);
        EXPECT_EQ(kt_SelStart, 0);
        for (int at : {0, 7, 15}) {
            PARAFORMAT p = ParagraphAt(e, at);
            EXPECT_EQ(p.dxStartIndent, 200) << call << " " << at;
            EXPECT_EQ(p.dxOffset, -200);
            ASSERT_EQ(p.cTabCount, 3);
            // Masking keeps the low 24 bits, the stop's position.
            EXPECT_EQ(p.rgxTabs[0] & 0xFFFFFF, 200);
            EXPECT_EQ(p.rgxTabs[1] & 0xFFFFFF, 920);
            EXPECT_EQ(p.rgxTabs[2] & 0xFFFFFF, 1640);
        }
    }
    struct Row {
        int count, spacing, stops;
    } rows[] = {{10, 100, 9}, {40, 10, 32}, {33, 1, 32}, {5, 0, 5}, {40, -10, 32}, {-3, 10, 0}, {-50, -1, 0}};
    for (const Row &row : rows) {
        kt_WordProcSetTabs(e, 0, row.count, row.spacing);
        EXPECT_EQ(ParagraphAt(e, 0).cTabCount, row.stops) << row.count << " x " << row.spacing;
    }
    kt_WordProcSetTabs(e, 0, 4, 36);
    // With an indent of 0 the second stop sits at one spacing: 36 * 20 = 720.
    EXPECT_EQ(ParagraphAt(e, 0).rgxTabs[1] & 0xFFFFFF, 720);
    // Setting tabs must not show an editor that was hidden.
    kt_WordProcHide(e);
    kt_WordProcSetTabs(e, 10, 3, 36);
    EXPECT_FALSE(IsWindowVisible(e));
}

// Face and size are put on 0 to 1 and bold on 3 to 5. SetColors must turn all 9 characters blue,
// even with the bold "D" selected, without spreading bold or size.
TEST_F(RichEditTest, ColorsChangeOnlyTheColour) {
    HWND e = Editor("abcDEFghi");
    RichFormat(e, 3, 6, CFM_BOLD, CFE_BOLD);
    CHARRANGE range = {0, 2};
    SendMessageA(e, EM_EXSETSEL, 0, (LPARAM)&range);
    CHARFORMATA face = {};
    face.cbSize = sizeof face;
    face.dwMask = CFM_FACE | CFM_SIZE;
    face.yHeight = 280;
    strcpy(face.szFaceName, "Courier New");
    SendMessageA(e, EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&face);
    kt_WordProcSetSel(e, 3, 4);  // a bold selection must not spread
    kt_WordProcSetColors(e, RGB(0, 0, 255), RGB(1, 2, 3));
    for (int i = 0; i < 9; ++i) {
        CHARFORMATA f = RichFormatAt(e, i);
        EXPECT_EQ(f.crTextColor, RGB(0, 0, 255)) << i;
        EXPECT_EQ((f.dwEffects & CFE_BOLD) != 0, i >= 3 && i < 6) << i;
        EXPECT_EQ(f.yHeight == 280, i < 2) << i;
    }
    // The answer is the previous background, RGB(1, 2, 3). A text colour of 999 leaves the text
    // blue, as the next line checks.
    EXPECT_EQ(kt_WordProcSetColors(e, 999, 999), (int)RGB(1, 2, 3));
    EXPECT_EQ(RichFormatAt(e, 7).crTextColor, RGB(0, 0, 255));
    // The background answered here is the system window colour, so the earlier background of 999
    // left that colour in place.
    EXPECT_EQ(kt_WordProcSetColors(e, 999, RGB(9, 9, 9)), (int)GetSysColor(COLOR_WINDOW));
}

TEST_F(RichEditTest, SelectionCaretAndNotifications) {
    HWND e = Editor("the first line\r\nline two\r\nline three\r\nand the fourth line is long enough");
    EXPECT_EQ(kt_WordProcSetSel(e, 4, 9), 5);
    EXPECT_EQ(kt_WordProcGetSel(e), 1);
    EXPECT_EQ(kt_SelStart, 4);
    EXPECT_EQ(kt_SelEnd, 9);
    kt_WordProcSetSel(e, 50, 50);
    EXPECT_EQ(kt_WordProcGetSel(e), 0);
    EXPECT_EQ(kt_WordProcCaretLine(e), 4);
    EXPECT_EQ(kt_WordProcCaretPos(e, "FORMAT"), 50);
    EXPECT_EQ(kt_WordProcCaretPos(e, "NOFORMAT"), 44);
    EXPECT_EQ(kt_WordProcCaretPos(e, "other"), 50);

    // A notification from another editor answers 0 and leaves kt_WordProcSelType at the marker
    // value 77.
    HWND other = Editor("x");
    SELCHANGE change = {};
    change.nmhdr.hwndFrom = other;
    change.nmhdr.code = EN_SELCHANGE;
    change.seltyp = SEL_TEXT | SEL_MULTICHAR;
    kt_WordProcSelType = 77;
    EXPECT_EQ(kt_WordProcNotify(e, 1, &change.nmhdr), 0);
    EXPECT_EQ(kt_WordProcSelType, 77);
    change.nmhdr.hwndFrom = e;
    EXPECT_EQ(kt_WordProcNotify(e, 1, &change.nmhdr), EN_SELCHANGE);
    // For SEL_TEXT | SEL_MULTICHAR only SEL_MULTICHAR is stored; SEL_TEXT alone is stored as it
    // is.
    EXPECT_EQ(kt_WordProcSelType, SEL_MULTICHAR);
    change.seltyp = SEL_TEXT;
    kt_WordProcNotify(e, 1, &change.nmhdr);
    EXPECT_EQ(kt_WordProcSelType, SEL_TEXT);
    REQRESIZE resize = {};
    resize.nmhdr.hwndFrom = e;
    resize.nmhdr.code = EN_REQUESTRESIZE;
    resize.rc = {1, 2, 3, 4};
    EXPECT_EQ(kt_WordProcNotify(e, 1, &resize.nmhdr), EN_REQUESTRESIZE);
    // Packs the four edges into digits: 1 + 2 * 10 + 3 * 100 + 4 * 1000 = 4321.
    EXPECT_EQ(kt_WordProcReqLeft + kt_WordProcReqTop * 10 + kt_WordProcReqRight * 100 + kt_WordProcReqBottom * 1000,
              4321);
    MSGFILTER filter = {};
    filter.nmhdr.hwndFrom = e;
    filter.nmhdr.code = EN_MSGFILTER;
    filter.msg = WM_KEYDOWN;
    // EN_MSGFILTER answers the filtered message and not the notification code.
    EXPECT_EQ(kt_WordProcNotify(e, 1, &filter.nmhdr), WM_KEYDOWN);
    NMHDR drop = {e, 1, EN_DROPFILES};
    EXPECT_EQ(kt_WordProcNotify(e, 1, &drop), EN_DROPFILES);
    // A code the function does not handle answers 0.
    NMHDR unknown = {e, 1, EN_LINK};
    EXPECT_EQ(kt_WordProcNotify(e, 1, &unknown), 0);
}

// GetText answers 8, since CR LF counts as two characters.
TEST_F(RichEditTest, TextReadsStayInsideTheirBuffers) {
    HWND e = Editor("abc\r\ndef");
    char buffer[40];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(kt_WordProcGetText(e, buffer), 8);
    EXPECT_STREQ(buffer, "abc\r\ndef");
    EXPECT_EQ(kt_WordProcGetSel(e), 1);  // the whole text stays selected
    EXPECT_EQ(kt_SelStart, 0);

    struct Row {
        int size;
        const char *text;
    } rows[] = {{32, "abc\r\ndef"}, {9, "abc\r\ndef"}, {4, "abc"}, {1, ""}};
    for (const Row &row : rows) {
        memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(kt_WordProcGetTextSized(e, buffer, row.size), (int)strlen(row.text)) << row.size;
        EXPECT_STREQ(buffer, row.text);
        EXPECT_EQ(buffer[row.size], '#');
    }
    // A size of 0 or a null buffer answers 0 without writing.
    EXPECT_EQ(kt_WordProcGetTextSized(e, buffer, 0), 0);
    EXPECT_EQ(kt_WordProcGetTextSized(e, nullptr, 10), 0);

    kt_WordProcSetSel(e, 1, 7);
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(kt_WordProcGetSelText(e, buffer), 6);
    EXPECT_STREQ(buffer, "bc\r\nde");
    memset(buffer, '#', sizeof buffer);
    // A size of 3 takes 2 characters of "bc\r\nde" plus the NUL.
    EXPECT_EQ(kt_WordProcGetSelTextSized(e, buffer, 3), 2);
    EXPECT_STREQ(buffer, "bc");
    EXPECT_EQ(buffer[3], '#');
    EXPECT_EQ(kt_WordProcGetSelTextSized(e, buffer, 32), 6);
}

// Focus is set so that the typed keys reach the editor. Undo answers 0 before there is anything to
// undo.
TEST_F(RichEditTest, ModifyFlagUndoReadOnlyAndKeysStayInTheEditor) {
    HWND e = Editor("text");
    SetFocus(e);
    kt_WordProcSetSel(e, 4, 4);
    EXPECT_EQ(kt_WordProcIsModified(e), 0);
    EXPECT_EQ(kt_WordProcUndo(e), 0);
    TypeText(e, "ab\r");
    PressKey(e, VK_TAB);
    PumpMessages();
    EXPECT_EQ(RichText(e).substr(0, 6), "textab");
    EXPECT_EQ(kt_WordProcIsModified(e), 1);  // the control answers -1
    // Enter and Tab must not reach the parent as a WM_COMMAND without a control.
    EXPECT_TRUE(LogOf("parent").empty());
    EXPECT_EQ(kt_WordProcCanUndo(e), 1);
    EXPECT_EQ(kt_WordProcUndo(e), 1);
    EXPECT_EQ(RichText(e), "text");
    struct Row {
        const char *keyword;
        int modified;
    } rows[] = {{"ON", 1}, {"other", 1}, {"OFF", 0}, {nullptr, 0}, {"ON", 1}};
    // Rows run in order and each one starts from the flag the previous row left. SetModified
    // answers 0 on every row.
    for (const Row &row : rows) {
        EXPECT_EQ(kt_WordProcSetModified(e, row.keyword), 0);
        EXPECT_EQ(kt_WordProcIsModified(e), row.modified) << (row.keyword ? row.keyword : "null");
    }
    kt_WordProcEmptyUndo(e);
    EXPECT_EQ(kt_WordProcCanUndo(e), 0);

    EXPECT_EQ(kt_WordProcSetEditable(e, "OFF"), 0);
    EXPECT_TRUE(StyleOf(e) & ES_READONLY);
    TypeText(e, "zz");
    EXPECT_EQ(RichText(e), "text");
    // Lowercase "on" answers 1 and leaves the editor read-only; only "ON" makes it editable again.
    EXPECT_EQ(kt_WordProcSetEditable(e, "on"), 1);
    EXPECT_EQ(kt_WordProcSetEditable(e, "ON"), 0);
    EXPECT_FALSE(StyleOf(e) & ES_READONLY);
}

// Copy puts "cut " on the clipboard, Cut removes it from the text, Paste appends it at the caret,
// and Clear deletes the selection without the clipboard. CanPaste takes no window and follows only
// the clipboard's contents.
TEST_F(RichEditTest, ClipboardOperations) {
    HWND e = Editor("cut this");
    kt_WordProcSetSel(e, 0, 4);
    EXPECT_EQ(kt_WordProcCopy(e), 0);
    EXPECT_EQ(ClipboardText(parent), "cut ");
    EXPECT_EQ(kt_WordProcCanPaste(), 1);
    EXPECT_EQ(kt_WordProcCut(e), 0);
    EXPECT_EQ(RichText(e), "this");
    kt_WordProcSetSel(e, 4, 4);
    EXPECT_EQ(kt_WordProcPaste(e), 0);
    EXPECT_EQ(RichText(e), "thiscut ");
    kt_WordProcSetSel(e, 0, 4);
    EXPECT_EQ(kt_WordProcClear(e), 0);
    EXPECT_EQ(RichText(e), "cut ");
    ASSERT_TRUE(OpenClipboard(parent));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(kt_WordProcCanPaste(), 0);
}

TEST_F(RichEditTest, VerbsWhoseCodesDiffer) {
    HWND e = Editor("verbs");
    // ShowWindow answers whether the window was visible before, so a second Hide answers 0 and a
    // second Show answers 1.
    EXPECT_EQ(kt_WordProcHide(e), 1);
    EXPECT_EQ(kt_WordProcHide(e), 0);
    EXPECT_EQ(kt_WordProcShow(e), 0);
    EXPECT_EQ(kt_WordProcShow(e), 1);
    EXPECT_EQ(kt_WordProcSetFocus(e) != nullptr || GetFocus() == e, true);
    EXPECT_EQ(kt_WordProcHasFocus(e), e);
    HWND other = Editor("other");
    SetFocus(other);
    EXPECT_EQ(kt_WordProcHasFocus(e), nullptr);
    EXPECT_EQ(kt_WordProcDisable(e), 0);
    EXPECT_FALSE(IsWindowEnabled(e));
    // EM_SETBKGNDCOLOR answers the previous background, so this checks that the disabled editor
    // already had this grey.
    EXPECT_EQ(SendMessageA(e, EM_SETBKGNDCOLOR, 0, RGB(192, 192, 192)), (LRESULT)RGB(192, 192, 192));
    EXPECT_EQ(kt_WordProcEnable(e), 0);  // as the common verb: 0 when it was disabled
    EXPECT_TRUE(IsWindowEnabled(e));
    // Enabling the editor gives it the focus back.
    EXPECT_EQ(GetFocus(), e);
    EXPECT_EQ(kt_WordProcSetText(e, "new"), 0);
    EXPECT_EQ(RichText(e), "new");
    EXPECT_EQ(kt_WordProcFreeze(e), 0);  // Wine answers WM_SETREDRAW with 0
    EXPECT_EQ(kt_WordProcUnfreeze(e), 0);
    // The answer is the previous limit, the 100000 given by Editor.
    EXPECT_EQ(kt_WordProcSetLimit(e, 7), 100000);
    EXPECT_EQ(kt_WordProcGetLimit(e), 7);
    // Posting answers 0 on success and 1 for a window that no longer exists.
    EXPECT_EQ(kt_WordProcPostMessage(e, WM_NULL, 0, 0), 0);
    HWND gone = Editor();
    DestroyWindow(gone);
    EXPECT_EQ(kt_WordProcPostMessage(gone, WM_NULL, 0, 0), 1);
    for (int code = 0; code <= 4; ++code) EXPECT_EQ(kt_WordProcSetFont(e, (HFONT)(INT_PTR)code), 0);
    EXPECT_EQ(kt_WordProcDestroy(e), 0);
    EXPECT_FALSE(IsWindow(e));
}

}  // namespace
