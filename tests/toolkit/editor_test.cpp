// The multi-line editor: creation and re-creation keywords, the 1-based
// selection and caret queries, search, files, and the verbs that differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "modal.h"
#include "temp_folder.h"

namespace {

// Reads the whole window text. The buffer gets one extra byte for the terminator, then is cut to
// the count GetWindowTextA reports, so for "abc" a 4-byte buffer ends as a 3-character string with
// no trailing NUL.
std::string WholeText(HWND w) {
    std::string text(GetWindowTextLengthA(w) + 1, '\0');
    text.resize(GetWindowTextA(w, &text[0], (int)text.size()));
    return text;
}

DWORD StyleOf(HWND w) { return (DWORD)GetWindowLongA(w, GWL_STYLE); }
DWORD ExStyleOf(HWND w) { return (DWORD)GetWindowLongA(w, GWL_EXSTYLE); }

// Each test gets a fresh top-level parent for its editors and a temporary folder for file tests.
// The folder is made when the fixture is constructed, before SetUp runs, and is removed in
// TearDown.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("editor").c_str(), 40, 40, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
        PumpMessages();
    }
    void TearDown() override { RemoveTree(folder); }
    HWND Editor(const char *text = "", int limit = 65535) {
        HWND e = kt_WordProcSimpleCreate(parent, 10, 10, 300, 150, "VSCROLL", limit);
        kt_WordProcSimpleSetText(e, text);
        return e;
    }
    std::string Path(const char *name) const { return folder + "\\" + name; }
    HWND parent = nullptr;
    std::string folder = MakeTempFolder("editor");
};

// Scroll keywords are matched exactly, so the lowercase "vscroll" and a null keyword both give no
// scroll bar. Every editor gets the same base style, a client edge and control id 1.
TEST_F(EditorTest, CreationScrollKeywordsLimitsAndFillingTheParent) {
    struct Row {
        const char *scroll;
        DWORD bits;
    } rows[] = {{"NOSCROLL", 0}, {"HSCROLL", WS_HSCROLL}, {"VSCROLL", WS_VSCROLL},
                {"VHSCROLL", WS_HSCROLL | WS_VSCROLL}, {"vscroll", 0}, {nullptr, 0}};
    const DWORD base = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL;
    for (const Row &row : rows) {
        HWND e = kt_WordProcSimpleCreate(parent, 10, 10, 200, 100, row.scroll, 500);
        ASSERT_NE(e, nullptr);
        // WS_CLIPSIBLINGS is masked off so the check holds whether or not it is present on the
        // child.
        EXPECT_EQ(StyleOf(e) & ~WS_CLIPSIBLINGS, base | row.bits) << (row.scroll ? row.scroll : "null");
        EXPECT_TRUE(ExStyleOf(e) & WS_EX_CLIENTEDGE);
        EXPECT_EQ(GetDlgCtrlID(e), 1);
        DestroyWindow(e);
    }
    // A limit above 65535 is cut to 65535 at creation. SetLimit returns the limit in force before
    // it and cuts 70000 the same way: with 100, GetLimit reads 100, SetLimit(70000) returns 100,
    // and GetLimit then reads 65535.
    struct LimitRow {
        int given, limit;
    } limits[] = {{100, 100}, {65535, 65535}, {65536, 65535}, {1000000, 65535}};
    for (const LimitRow &row : limits) {
        HWND e = kt_WordProcSimpleCreate(parent, 10, 10, 200, 100, "NOSCROLL", row.given);
        EXPECT_EQ(kt_WordProcSimpleGetLimit(e), row.limit) << row.given;
        EXPECT_EQ(kt_WordProcSimpleSetLimit(e, 70000), row.limit);
        EXPECT_EQ(kt_WordProcSimpleGetLimit(e), 65535);
        DestroyWindow(e);
    }
    RECT client;
    GetClientRect(parent, &client);
    // A width and height of 0 make the editor fill the parent's client area from 0,0, whatever
    // position is given. With shift 7 the call asks for 7,-7, yet the window lands at 0,0.
    for (int shift : {0, 7}) {
        HWND e = kt_WordProcSimpleCreate(parent, shift, -shift, 0, 0, "NOSCROLL", 10);
        RECT r;
        GetWindowRect(e, &r);
        MapWindowPoints(NULL, parent, (POINT *)&r, 2);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right, client.right);
        EXPECT_EQ(r.bottom, client.bottom);
        DestroyWindow(e);
    }
}

// Modify builds a new window and destroys the old one, carrying over the text, the control id and
// the subclassed procedure. Frame keywords choose the edge styles; unknown frame and scroll
// keywords fall back to flat with no scroll bar; WS_EX_ACCEPTFILES is set on the successor in
// every row.
TEST_F(EditorTest, ModifyMakesASubclassedSuccessorCarryingTheText) {
    struct Row {
        const char *frame, *scroll;
        DWORD exBits, bits;
    } rows[] = {
        {"FLAT", "NOSCROLL", 0, 0},
        {"SMAL_SUNKEN", "HSCROLL", WS_EX_STATICEDGE, WS_HSCROLL},
        {"MAX_SUNKEN", "VSCROLL", WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, WS_VSCROLL},
        {"EDGE", "VHSCROLL", WS_EX_CLIENTEDGE, WS_DLGFRAME | WS_HSCROLL | WS_VSCROLL},
        {"other", "other", 0, 0},
    };
    HWND editor = Editor("line one\r\nline two");
    // The first editor's procedure is the reference; each successor must carry the same one, so
    // the subclass is installed again on every re-creation.
    WNDPROC installed = (WNDPROC)GetWindowLongPtrA(editor, GWLP_WNDPROC);
    for (const Row &row : rows) {
        HWND old = editor;
        editor = kt_WordProcSimpleModify(editor, 20, 30, 250, 120, row.frame, row.scroll, 0);
        ASSERT_NE(editor, nullptr) << row.frame;
        EXPECT_FALSE(IsWindow(old));
        EXPECT_EQ(WholeText(editor), "line one\r\nline two");
        EXPECT_EQ(ExStyleOf(editor) & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_MDICHILD | WS_EX_ACCEPTFILES),
                  row.exBits | WS_EX_ACCEPTFILES)
            << row.frame;
        EXPECT_EQ(StyleOf(editor) & (WS_DLGFRAME | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE),
                  row.bits | WS_TABSTOP | ES_MULTILINE)
            << row.frame;
        EXPECT_EQ((WNDPROC)GetWindowLongPtrA(editor, GWLP_WNDPROC), installed);
        EXPECT_EQ(GetDlgCtrlID(editor), 1);
    }
    // Five re-creations leave a single child, so no replaced editor survives beside its successor.
    EXPECT_EQ(ChildrenOf(parent).size(), 1u);
    // Creation and SetLimit cut at 65535, but Modify's limit reads back as the full 200000.
    editor = kt_WordProcSimpleModify(editor, 20, 30, 250, 120, "FLAT", "NOSCROLL", 200000);
    EXPECT_EQ(kt_WordProcSimpleGetLimit(editor), 200000);  // not capped here
}

// A new limit of 0, or one at least as long as the text, keeps all of it with no box. A limit of 2
// cuts "abc" to "ab" and raises one error box whose only button is OK.
TEST_F(EditorTest, ModifyCutsOnlyWhatTheNewLimitCannotHoldAndSaysSo) {
    struct Row {
        int maxChars;
        const char *kept;
        bool box;
    } rows[] = {{1000, "abc", false}, {0, "abc", false}, {2000, "abc", false}, {3, "abc", false}, {2, "ab", true}};
    for (const Row &row : rows) {
        HWND editor = Editor("abc", 1000);
        ModalDriver box;
        // The answer is armed before Modify runs because any box appears during that call.
        box.Press(IDOK);
        editor = kt_WordProcSimpleModify(editor, 10, 10, 200, 100, "FLAT", "NOSCROLL", row.maxChars);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(WholeText(editor), row.kept) << row.maxChars;
        EXPECT_EQ(box.views.size(), row.box ? 1u : 0u) << row.maxChars;
        if (row.box) {
            EXPECT_EQ(box.views[0].caption, "kt_WordProcSimpleModify_1 ERROR");
            EXPECT_EQ(box.views[0].Buttons(), std::vector<int>{IDOK});
        }
        DestroyWindow(editor);
    }
}

// The text runs past the 16-bit range and ends in a distinct character, so a copy that lost its
// tail would differ. Limit 0 carries all 300000 characters; limit 1 keeps the first "q" and shows
// one box.
TEST_F(EditorTest, ModifyUnderALongTextWithAShrunkenLimit) {
    std::string text(300000, 'q');
    text.back() = 'z';
    HWND editor = Editor("", 0);
    kt_WordProcSimpleSetText(editor, text.c_str());
    ASSERT_EQ(kt_WordProcSimpleGetLength(editor), 300000);
    editor = kt_WordProcSimpleModify(editor, 10, 10, 200, 100, "SUNKEN", "VSCROLL", 0);
    EXPECT_TRUE(WholeText(editor) == text);
    ModalDriver box;
    box.Press(IDOK);
    editor = kt_WordProcSimpleModify(editor, 10, 10, 200, 100, "SUNKEN", "VSCROLL", 1);
    EXPECT_EQ(WholeText(editor), "q");
    EXPECT_EQ(box.views.size(), 1u);
}

// The hook handle is global so the hook procedure can pass every other event along the chain.
HHOOK gRefuse;
// Returning nonzero for HCBT_CREATEWND makes each window creation on this thread fail, which
// forces Modify's new window to fail.
LRESULT CALLBACK RefuseCreation(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) return 1;
    return CallNextHookEx(gRefuse, code, wp, lp);
}

TEST_F(EditorTest, FailedModifyKeepsTheOldEditor) {
    HWND editor = Editor("keep me");
    // The hook is removed right after the call and before any assertion, so no later window
    // creation is refused.
    gRefuse = SetWindowsHookExA(WH_CBT, RefuseCreation, NULL, GetCurrentThreadId());
    HWND successor = kt_WordProcSimpleModify(editor, 10, 10, 200, 100, "FLAT", "NOSCROLL", 0);
    UnhookWindowsHookEx(gRefuse);
    // A failed Modify returns null and leaves the original editor alive with its text.
    EXPECT_EQ(successor, nullptr);
    EXPECT_TRUE(IsWindow(editor));
    EXPECT_EQ(WholeText(editor), "keep me");
}

// GetLength counts the whole text whatever the limit: 100000 characters under limit 0, and exactly
// 11 under limit 11.
TEST_F(EditorTest, LengthIsTheWholeTextWhateverTheLimit) {
    for (int limit : {0, 11}) {
        HWND editor = Editor("", limit);
        std::string text = limit ? "hello hello" : std::string(100000, 'x');
        kt_WordProcSimpleSetText(editor, text.c_str());
        EXPECT_EQ(kt_WordProcSimpleGetLength(editor), (int)text.size()) << limit;
        DestroyWindow(editor);
    }
    // GetText copies at most limit - 1 characters plus the terminator, so a buffer of the limit's
    // size is enough. Limit 4 on "abcdef" gives "abc".
    HWND editor = Editor("abcdef", 4);
    char buffer[4];
    EXPECT_EQ(kt_WordProcSimpleGetText(editor, buffer), 3);  // limit - 1
    EXPECT_STREQ(buffer, "abc");
}

// SetSel takes 1-based inclusive positions and returns the count, so (2,4) covers "bcd", count 3.
// GetSel returns 1 for a selection and 0 for a caret, storing the bounds in kt_SelStart and
// kt_SelEnd. A raw selection 1..4 reads back as 2 and 4, while a caret at raw offset 5 reads back
// as 5 and 5.
TEST_F(EditorTest, SelectionCountsFromOneInclusive) {
    HWND editor = Editor("abcdef");
    EXPECT_EQ(kt_WordProcSimpleSetSel(editor, 2, 4), 3);
    EXPECT_STREQ(kt_WordProcSimpleGetSelText(editor), "bcd");
    EXPECT_EQ(kt_WordProcSimpleGetSel(editor), 1);
    EXPECT_EQ(kt_SelStart, 2);
    EXPECT_EQ(kt_SelEnd, 4);
    SendMessageA(editor, EM_SETSEL, 5, 5);
    EXPECT_EQ(kt_WordProcSimpleGetSel(editor), 0);
    EXPECT_EQ(kt_SelStart, 5);
    EXPECT_EQ(kt_SelEnd, 5);
    EXPECT_STREQ(kt_WordProcSimpleGetSelText(editor), "");
    // At offset 0 GetSelText returns null, not the empty string it gives for a caret at 5.
    SendMessageA(editor, EM_SETSEL, 0, 0);
    EXPECT_EQ(kt_WordProcSimpleGetSelText(editor), nullptr);
    kt_WordProcSimpleSelectAll(editor);
    EXPECT_STREQ(kt_WordProcSimpleGetSelText(editor), "abcdef");
    // Positions 2 to 3 are "bc", and Clear removes them, leaving "adef".
    kt_WordProcSimpleSetSel(editor, 2, 3);
    kt_WordProcSimpleClear(editor);
    EXPECT_EQ(WholeText(editor), "adef");
}

// Offsets above 65535 are reported in full: SetSel(66000,66010) reads back as 66000 and 66010.
TEST_F(EditorTest, SelectionPastTheSixteenBitRange) {
    HWND editor = Editor("", 0);
    kt_WordProcSimpleSetText(editor, std::string(70000, 'p').c_str());
    kt_WordProcSimpleSetSel(editor, 66000, 66010);
    EXPECT_EQ(kt_WordProcSimpleGetSel(editor), 1);
    EXPECT_EQ(kt_SelStart, 66000);
    EXPECT_EQ(kt_SelEnd, 66010);
    // Equal halves, different offsets: a selection, not a caret.
    SendMessageA(editor, EM_SETSEL, 1, 65537);
    EXPECT_EQ(kt_WordProcSimpleGetSel(editor), 1);
    SendMessageA(editor, EM_SETSEL, 69000, 69000);
    EXPECT_EQ(kt_WordProcSimpleGetSel(editor), 0);
    EXPECT_EQ(kt_SelStart, 69000);
}

TEST_F(EditorTest, CaretLineAndCharacter) {
    HWND editor = Editor("one\r\ntwo\r\nthree");
    kt_WordProcSimpleSetFocus(editor);
    // HasFocus returns the editor while it holds focus, and null once focus moves to the parent.
    EXPECT_EQ(kt_WordProcSimpleHasFocus(editor), editor);
    SendMessageA(editor, EM_SETSEL, 5, 5);  // the start of line 2
    EXPECT_EQ(kt_WordProcSimpleCaretLine(editor), 2);
    EXPECT_EQ(kt_WordProcSimpleCaretChar(editor), 6);
    SendMessageA(editor, EM_SETSEL, 0, 0);
    EXPECT_EQ(kt_WordProcSimpleCaretLine(editor), 1);
    EXPECT_EQ(kt_WordProcSimpleCaretChar(editor), 1);
    SetFocus(parent);
    EXPECT_EQ(kt_WordProcSimpleHasFocus(editor), nullptr);
}

// The selection bounds are raw 0-based EM_SETSEL offsets set before the search; result is Search's
// return code.
struct SearchRow {
    const char *text;
    int selStart, selEnd;
    const char *needle, *direction, *caseKeyword;
    int result, foundStart, foundEnd;  // the selection afterwards
};

class EditorSearch : public EditorTest, public ::testing::WithParamInterface<SearchRow> {};

TEST_P(EditorSearch, Finds) {
    const SearchRow &row = GetParam();
    HWND editor = Editor(row.text);
    SendMessageA(editor, EM_SETSEL, row.selStart, row.selEnd);
    EXPECT_EQ(kt_WordProcSimpleSearch(editor, row.needle, 0, row.direction, row.caseKeyword), row.result);
    DWORD start = 0, end = 0;
    SendMessageA(editor, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ((int)start, row.foundStart);
    EXPECT_EQ((int)end, row.foundEnd);
}

// Return codes seen in these rows: 0 for found and selected; 1 for not found, selection kept; -1
// when an upward search finds nothing; 2 for an empty needle in a non-empty text; and 3 for an
// empty text, even with an empty needle. Case is ignored unless the keyword is "M". A downward
// search begins after the selection start, so from 3..5 the next "lo" is at 9..11.
INSTANTIATE_TEST_SUITE_P(
    Rows, EditorSearch,
    ::testing::Values(SearchRow{"hello hello", 0, 0, "lo", "D", "", 0, 3, 5},
                      SearchRow{"hello hello", 3, 5, "lo", "D", "", 0, 9, 11},  // the next hit
                      SearchRow{"hello hello", 9, 11, "lo", "D", "", 1, 9, 11},
                      SearchRow{"hello hello", 0, 0, "LO", "D", "", 0, 3, 5},
                      SearchRow{"hello hello", 0, 0, "LO", "D", "M", 1, 0, 0},
                      SearchRow{"hello Hello", 0, 0, "Hello", "D", "M", 0, 6, 11},
                      SearchRow{"hello hello", 11, 11, "hello", "U", "", 0, 0, 5},  // a hit ending at the caret is skipped
                      SearchRow{"hello hello", 6, 11, "hello", "U", "", 0, 0, 5},
                      SearchRow{"hello hello", 0, 5, "hello", "U", "", -1, 0, 5},
                      SearchRow{"hello hello", 0, 0, "he", "U", "", -1, 0, 0},
                      SearchRow{"hello hello", 6, 11, "hello", "X", "", 0, 6, 11},  // only this window
                      SearchRow{"hello hello", 0, 0, "hello", "X", "", 1, 0, 0},
                      SearchRow{"hello hello", 0, 0, "hello", nullptr, nullptr, 1, 0, 0},
                      SearchRow{"hello hello", 4, 4, "", "D", "", 2, 4, 4},
                      SearchRow{"", 0, 0, "hello", "D", "", 3, 0, 0},
                      SearchRow{"", 0, 0, "", "D", "", 3, 0, 0},
                      SearchRow{"hello", 0, 0, "hello hello hello", "D", "", 1, 0, 0},
                      SearchRow{"hello hello", 8, 8, "llo", "D", "", 1, 8, 8},  // a hit starting at the caret is skipped
                      SearchRow{"hello hello", 7, 7, "llo", "D", "", 0, 8, 11}));  // the last character

// With flag 1, Search takes its text and case from kt_FindRecord and ignores the needle and the
// case keyword. With no record set it returns 2, as for an empty needle.
TEST_F(EditorTest, SearchFromTheFindRecord) {
    HWND editor = Editor("hello hello", 11);  // the text fills the limit
    // No Find message yet: nothing to search for, and nothing read.
    EXPECT_EQ(kt_WordProcSimpleSearch(editor, "ignored", 1, "D", "M"), 2);
    char what[] = "HELLO";
    FINDREPLACEA record = {};
    record.lStructSize = sizeof record;
    record.lpstrFindWhat = what;
    // The length counts the terminator, 6 bytes for "HELLO".
    record.wFindWhatLen = sizeof what;
    kt_FindRecord = &record;
    // The record's text, and its case: ignored, whatever the keyword says.
    EXPECT_EQ(kt_WordProcSimpleSearch(editor, "xyz", 1, "D", "M"), 0);
    DWORD start = 0, end = 0;
    SendMessageA(editor, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ((int)start, 6);
    EXPECT_EQ((int)end, 11);
    // FR_MATCHCASE in the record makes "HELLO" miss both lowercase words, giving 1 although the
    // keyword asks for no case match.
    record.Flags = FR_MATCHCASE;
    SendMessageA(editor, EM_SETSEL, 0, 0);
    EXPECT_EQ(kt_WordProcSimpleSearch(editor, "hello", 1, "D", ""), 1);
    // The record lives on this stack frame, so the global is cleared before the record goes out of
    // scope.
    kt_FindRecord = nullptr;
}

// Loading a 65535-byte file fills the editor and clears the modified flag; one byte more returns 4
// and leaves the text untouched. Saving writes the text byte for byte, CR LF included, and clears
// the flag; saving to a folder path returns 2. Loading a missing file returns 0, empties the
// editor and creates the file.
TEST_F(EditorTest, FilesLoadWholeAndSaveExactly) {
    HWND editor = Editor("kept");
    std::string path = Path("text.txt");
    std::string content;
    // The letters cycle a to z, so a cut or shifted copy would not compare equal.
    for (int i = 0; i < 65535; ++i) content += (char)('a' + i % 26);
    WriteBytes(path, content);
    EXPECT_EQ(kt_WordProcSimpleLoadFile(editor, path.c_str()), 0);
    EXPECT_TRUE(WholeText(editor) == content);
    EXPECT_EQ(kt_WordProcSimpleIsModified(editor), 0);
    WriteBytes(path, content + "z");
    kt_WordProcSimpleSetText(editor, "kept");
    EXPECT_EQ(kt_WordProcSimpleLoadFile(editor, path.c_str()), 4);
    EXPECT_EQ(WholeText(editor), "kept");

    kt_WordProcSimpleSetText(editor, "a\r\nb");
    kt_WordProcSimpleSetModified(editor, "ON");
    EXPECT_EQ(kt_WordProcSimpleIsModified(editor), 1);
    EXPECT_EQ(kt_WordProcSimpleSaveFile(editor, path.c_str()), 0);
    EXPECT_EQ(ReadBytes(path), "a\r\nb");
    EXPECT_EQ(kt_WordProcSimpleIsModified(editor), 0);
    kt_WordProcSimpleSetModified(editor, "ON");
    EXPECT_EQ(kt_WordProcSimpleSaveFile(editor, folder.c_str()), 2);
    EXPECT_EQ(kt_WordProcSimpleIsModified(editor), 1);  // a failed save keeps the flag

    std::string missing = Path("missing.txt");
    EXPECT_EQ(kt_WordProcSimpleLoadFile(editor, missing.c_str()), 0);
    EXPECT_EQ(WholeText(editor), "");
    EXPECT_TRUE(FileExists(missing));
}

// Hide and Show return 0 when they change visibility, and Show returns 1 on an editor already
// shown.
TEST_F(EditorTest, VerbsThatDifferFromTheCommonSet) {
    HWND editor = Editor("abc");
    kt_WordProcSimpleMove(editor, 30, 40);
    EXPECT_EQ(kt_WordProcSimpleHide(editor), 0);
    EXPECT_FALSE(IsWindowVisible(editor));
    kt_WordProcSimpleGetPos(editor);
    RECT r;
    GetWindowRect(editor, &r);
    MapWindowPoints(NULL, parent, (POINT *)&r, 2);
    EXPECT_EQ(r.left, 30);  // hiding keeps the place
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(kt_WordProcSimpleShow(editor), 0);
    EXPECT_EQ(kt_WordProcSimpleShow(editor), 1);

    // Editable keywords are matched exactly: "OFF" sets read-only and returns 0, "off" returns 1
    // and changes nothing, and "ON" clears it.
    EXPECT_EQ(kt_WordProcSimpleSetEditable(editor, "OFF"), 0);
    EXPECT_TRUE(StyleOf(editor) & ES_READONLY);
    EXPECT_EQ(kt_WordProcSimpleSetEditable(editor, "off"), 1);
    EXPECT_TRUE(StyleOf(editor) & ES_READONLY);
    EXPECT_EQ(kt_WordProcSimpleSetEditable(editor, "ON"), 0);
    EXPECT_FALSE(StyleOf(editor) & ES_READONLY);

    // SetFont takes codes 0 to 4 in place of a font handle and selects the stock font at that
    // index of the array, so code 3 gives DEFAULT_GUI_FONT.
    const int stock[] = {SYSTEM_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, DEFAULT_GUI_FONT, OEM_FIXED_FONT};
    for (int code = 0; code < 5; ++code) {
        EXPECT_EQ(kt_WordProcSimpleSetFont(editor, (HFONT)(INT_PTR)code), 0);
        EXPECT_EQ((HGDIOBJ)SendMessageA(editor, WM_GETFONT, 0, 0), GetStockObject(stock[code])) << code;
    }
    // SetTabs returns 0 for every count tried, including negative counts, zero and counts past
    // 255.
    for (int count : {-5, 0, 1, 255, 256, 100000}) EXPECT_EQ(kt_WordProcSimpleSetTabs(editor, count, 16), 0);

    kt_WordProcSimpleSetLeftMargin(editor, 7);
    SendMessageA(editor, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, 5));
    // The returned margins are those before the change, left in the low word and right in the high
    // word. After left 7 and right 5 it returns MAKELONG(7,5), and only the left margin becomes 9.
    EXPECT_EQ(kt_WordProcSimpleSetLeftMargin(editor, 9), MAKELONG(7, 5));  // both, packed
    EXPECT_EQ(SendMessageA(editor, EM_GETMARGINS, 0, 0), MAKELONG(9, 5));
}

}  // namespace
