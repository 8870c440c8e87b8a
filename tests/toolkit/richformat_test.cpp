// Rich text formatting: a range, whole words, line tails after a marker and
// blocks between markers; what the format record carries from the
// selection, the byte classes of the whole-word test, and scan ranges that
// start before or past the text.
#include <gtest/gtest.h>

#include <limits.h>
#include <richedit.h>

#include <string>

#include "harness.h"
#include "rich_support.h"

namespace {

const COLORREF kBlue = RGB(0, 0, 255);

// One mark a character: '#' bold, '.' not, '|' for the CR and LF of a line
// break, whose reported format is the paragraph mark's, not their own.
std::string BoldMap(HWND editor) {
    std::string text = RichText(editor), map;
    for (int i = 0; i < (int)text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n')
            map += '|';
        else
            map += (RichFormatAt(editor, i).dwEffects & CFE_BOLD) ? '#' : '.';
    }
    return map;
}

std::string Selection(HWND editor) {
    kt_WordProcGetSel(editor);
    return std::to_string(kt_SelStart) + ".." + std::to_string(kt_SelEnd);
}

class RichFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("richformat").c_str(), 40, 40, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
        PumpMessages();
    }
    HWND Editor(const std::string &text, int limit = 200000) {
        HWND e = kt_WordProcCreate(parent, 10, 10, 300, 150, "VSCROLL", limit);
        if (e) kt_WordProcSetText(e, text.c_str());
        return e;
    }
    HWND parent = nullptr;
};

TEST_F(RichFormatTest, RangeSetsFaceSizeEffectsAndColourOnExactlyItsCharacters) {
    HWND e = Editor("alpha beta");
    kt_WordProcSetSel(e, 6, 6);
    EXPECT_EQ(kt_WordProcFormatRange(e, 1, 3, "Courier New", 14, CFE_BOLD, kBlue), 6);
    EXPECT_EQ(Selection(e), "1..3");
    EXPECT_EQ(BoldMap(e), ".##.......");
    for (int i = 0; i < 10; ++i) {
        CHARFORMATA f = RichFormatAt(e, i);
        bool inside = i == 1 || i == 2;
        EXPECT_EQ(f.yHeight == 280, inside) << i;
        EXPECT_EQ(!(f.dwEffects & CFE_AUTOCOLOR) && f.crTextColor == kBlue, inside) << i;
        EXPECT_EQ(std::string(f.szFaceName) == "Courier New", inside) << i;
    }
    // Null face and size 0 keep what the selection has.
    kt_WordProcSetSel(e, 1, 2);
    kt_WordProcFormatRange(e, 1, 2, nullptr, 0, CFE_BOLD, RGB(255, 0, 0));
    CHARFORMATA f = RichFormatAt(e, 1);
    EXPECT_STREQ(f.szFaceName, "Courier New");
    EXPECT_EQ(f.yHeight, 280);
    EXPECT_EQ(f.crTextColor, RGB(255, 0, 0));

    // An empty range inside a word formats the word.
    e = Editor("alpha beta");
    kt_WordProcFormatRange(e, 2, 2, nullptr, 0, CFE_BOLD, kBlue);
    std::string bold = BoldMap(e);
    EXPECT_EQ(bold.substr(0, 5), "#####");
    EXPECT_EQ(bold.substr(6), "....");
    // The range is the control's: an end of -1 reaches the end of the text.
    e = Editor("alpha beta");
    kt_WordProcFormatRange(e, 6, -1, nullptr, 0, CFE_BOLD, kBlue);
    EXPECT_EQ(BoldMap(e), "......####");
}

TEST_F(RichFormatTest, RangeEffectsAddToTheSelectionsExceptZeroDropsBold) {
    struct Row {
        DWORD had;
        int effects;
        DWORD gets;
    } rows[] = {
        {CFE_BOLD, 0, 0},
        {CFE_BOLD, CFE_ITALIC, CFE_BOLD | CFE_ITALIC},
        {CFE_BOLD | CFE_UNDERLINE, 0, CFE_UNDERLINE},
        {CFE_ITALIC | CFE_STRIKEOUT, CFE_BOLD, CFE_BOLD | CFE_ITALIC | CFE_STRIKEOUT},
        {0, CFE_UNDERLINE | 0x40000000, CFE_UNDERLINE},  // no auto colour from the argument
    };
    for (const Row &row : rows) {
        HWND e = Editor("plain text");
        RichFormat(e, 0, 10, CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT, row.had);
        kt_WordProcSetSel(e, 3, 3);  // a caret inside the formatted text
        EXPECT_EQ(kt_WordProcFormatRange(e, 0, 5, nullptr, 0, row.effects, kBlue), 3);
        CHARFORMATA f = RichFormatAt(e, 2);
        EXPECT_EQ(f.dwEffects & 0xF, row.gets) << row.had << " + " << row.effects;
        EXPECT_EQ(f.crTextColor, kBlue);
        EXPECT_EQ(RichFormatAt(e, 7).dwEffects & 0xF, row.had);
    }
    // Only effects uniform over the selection are carried.
    HWND e = Editor("half bold");
    RichFormat(e, 0, 4, CFM_BOLD, CFE_BOLD);
    kt_WordProcSetSel(e, 2, 7);
    kt_WordProcFormatRange(e, 5, 9, nullptr, 0, CFE_ITALIC, kBlue);
    EXPECT_EQ(BoldMap(e), "####.....");
}

TEST_F(RichFormatTest, WordFormatsWholeWordsOnly) {
    HWND e = Editor("x = 1; if y then z; endif");
    kt_WordProcSetSel(e, 0, 0);
    EXPECT_EQ(kt_WordProcFormatWord(e, 0, 1000, "if", "Courier New", 14, CFE_BOLD, kBlue), 7);
    EXPECT_EQ(Selection(e), "7..9");
    EXPECT_EQ(BoldMap(e), ".......##................");
    CHARFORMATA f = RichFormatAt(e, 8);
    EXPECT_EQ(f.yHeight, 280);
    EXPECT_EQ(f.crTextColor, kBlue);
    EXPECT_EQ(RichFormatAt(e, 24).crTextColor == kBlue, false);
}

TEST_F(RichFormatTest, WordBoundariesFollowTheByteClasses) {
    // cp1252: ¡ (0xA1) separates; ¢ (0xA2), ä (0xE4) and þ (0xFE) are word
    // bytes; ÿ (0xFF) and control bytes below Tab are neither.
    struct Row {
        const char *text;
        const char *word;
        const char *bold;
    } rows[] = {
        {"¡if¡", "if", ".##."},
        {"_if_", "if", ".##."},
        {"ÿifÿ", "if", "...."},
        {"¢if x", "if", "....."},
        {" lsa hälsa", "lsa", ".###......"},
        {"þif if", "if", "....##"},
        {"if", "if", "##"},               // the text's start and end bound a word
        {"ifÿ", "if", "##."},             // a separator on one side is enough
        {"ÿif", "if", "..."},             // the end is not a separator
        {"(if)9if@", "if", ".##....."},
        {"\x01if\x01 if", "if", ".....##"},
        {"if if", "", "....."},           // an empty word formats nothing
        {"Case case", "case", ".....####"},
    };
    for (const Row &row : rows) {
        HWND e = Editor(row.text);
        kt_WordProcFormatWord(e, 0, 100, row.word, nullptr, 0, CFE_BOLD, kBlue);
        EXPECT_EQ(BoldMap(e), row.bold) << row.text;
        DestroyWindow(e);
    }
    HWND e = Editor("if");
    EXPECT_NO_FATAL_FAILURE(kt_WordProcFormatWord(e, 0, 10, nullptr, nullptr, 0, CFE_BOLD, kBlue));
}

TEST_F(RichFormatTest, WordResultsScanRangesAndLineBreaks) {
    HWND e = Editor("first\r\nif if\r\nlast");
    // Positions are the control's, a line break counting two.
    kt_WordProcSetSel(e, 0, 0);
    EXPECT_EQ(kt_WordProcFormatWord(e, 0, 100, "if", nullptr, 0, CFE_BOLD, kBlue), 10);
    EXPECT_EQ(Selection(e), "10..12");
    EXPECT_EQ(BoldMap(e), ".....||##.##||....");

    // The range covers starts from..to-1: only the first "if" starts in it.
    e = Editor("first\r\nif if\r\nlast");
    EXPECT_EQ(kt_WordProcFormatWord(e, 7, 10, "if", nullptr, 0, CFE_BOLD, kBlue), 7);
    EXPECT_EQ(BoldMap(e), ".....||##...||....");

    // None found: the caret before the call as "NOFORMAT", the whole text selected.
    kt_WordProcSetSel(e, 15, 15);
    EXPECT_EQ(kt_WordProcFormatWord(e, 0, 100, "last ", nullptr, 0, CFE_BOLD, kBlue), 11);
    kt_WordProcGetSel(e);
    EXPECT_EQ(kt_SelStart, 0);
    EXPECT_GE(kt_SelEnd, 18);
}

TEST_F(RichFormatTest, ScansStartingBeforeOrPastTheTextStayInsideIt) {
    struct Row {
        int from, to;
        int word, tail, block;
        const char *bold;
    } rows[] = {
        {0, 1000, 0, 6, 19, "##....####||..#####||"},
        {-5, 1000, 0, 6, 19, "##....####||..#####||"},
        {INT_MIN, INT_MAX, 0, 6, 19, "##....####||..#####||"},
        {21, 1000, 3, 0, 0, "..........||.......||"},
        {1 << 30, INT_MAX, 3, 0, 0, "..........||.......||"},
        {INT_MAX, INT_MAX, 3, 0, 0, "..........||.......||"},
        {5, -7, 3, 0, 0, "..........||.......||"},
    };
    for (const Row &row : rows) {
        // "if" at 0; a tail from 6 to its CR (10); a block from 14 to 19.
        HWND e = Editor("if x; // c\r\ny [[b]]\r\n");
        ASSERT_EQ(kt_WordProcGetLength(e), 21);
        kt_WordProcSetSel(e, 3, 3);
        EXPECT_EQ(kt_WordProcFormatWord(e, row.from, row.to, "if", nullptr, 0, CFE_BOLD, kBlue), row.word)
            << row.from;
        EXPECT_EQ(kt_WordProcFormatToLineEnd(e, row.from, row.to, "//", nullptr, 0, CFE_BOLD, kBlue), row.tail)
            << row.from;
        EXPECT_EQ(kt_WordProcFormatBlock(e, row.from, row.to, "[[", "]]", nullptr, 0, CFE_BOLD, kBlue),
                  row.block)
            << row.from;
        EXPECT_EQ(BoldMap(e), row.bold) << row.from;
        DestroyWindow(e);
    }
}

TEST_F(RichFormatTest, LineTailsRunFromTheFirstMarkerToTheLineEnd) {
    struct Row {
        const char *text;
        const char *marker;
        int result;
        // The last tail, asked to end between CR and LF: the control ends a
        // selection before a line break, not inside it.
        const char *selection;
        const char *bold;
    } rows[] = {
        {"int a;\r\na = 1; // one // two\r\nb = 2;", "//", 15, "15..28", "......||.......#############||......"},
        {"// x\r\ny\r\n// z\r\n", "//", 9, "9..13", "####||.||####||"},
        {"a // no line feed", "//", 2, nullptr, "................."},
        {"nothing here\r\n", "//", 0, nullptr, "............||"},
        {"a\r\nb\r\n", "\n", 5, nullptr, ".||.||"},  // no tail, and not the word beside it
        {"a // b\r\n", "", 0, nullptr, "......||"},
    };
    for (const Row &row : rows) {
        HWND e = Editor(row.text);
        EXPECT_EQ(kt_WordProcFormatToLineEnd(e, 0, 1000, row.marker, nullptr, 0, CFE_BOLD, kBlue), row.result)
            << row.text;
        if (row.selection) {
            EXPECT_EQ(Selection(e), row.selection) << row.text;
        }
        EXPECT_EQ(BoldMap(e), row.bold) << row.text;
        DestroyWindow(e);
    }
}

TEST_F(RichFormatTest, BlocksRunFromOpeningToClosingMarkers) {
    struct Row {
        const char *text;
        const char *opening, *closing;
        int result;
        const char *bold;
    } rows[] = {
        {"x [[ a ]] y [[ b", "[[", "]]", 14, "..#######......."},
        {"x [[ a ]] y [[ b ]]", "[[", "]]", 19, "..#######...#######"},
        {"[[ [[ a ]] ]]", "[[", "]]", 0, "##########..."},  // no nesting; a stray closing gives 0
        {"## a ## b", "##", "##", 0, "........."},
        {"<a> <b", "<", ">", 5, "###..."},
        {"a ]] b", "[[", "]]", 0, "......"},
        {"x [[ a ]]", "", "]]", 0, "........."},
        {"x [[ a ]]", "[[", nullptr, 2, "........."},
    };
    for (const Row &row : rows) {
        HWND e = Editor(row.text);
        EXPECT_EQ(kt_WordProcFormatBlock(e, 0, 1000, row.opening, row.closing, nullptr, 0, CFE_BOLD, kBlue),
                  row.result)
            << row.text;
        EXPECT_EQ(BoldMap(e), row.bold) << row.text;
        DestroyWindow(e);
    }
}

TEST_F(RichFormatTest, AnEmptyEditorGivesMinusOneAndKeepsItsFormat) {
    HWND e = Editor("");
    EXPECT_EQ(kt_WordProcFormatRange(e, 0, 5, "Courier New", 14, CFE_BOLD, kBlue), -1);
    EXPECT_EQ(kt_WordProcFormatWord(e, 0, 5, "if", "Courier New", 14, CFE_BOLD, kBlue), -1);
    EXPECT_EQ(kt_WordProcFormatToLineEnd(e, 0, 5, "//", "Courier New", 14, CFE_BOLD, kBlue), -1);
    EXPECT_EQ(kt_WordProcFormatBlock(e, 0, 5, "[[", "]]", "Courier New", 14, CFE_BOLD, kBlue), -1);
    TypeText(e, "ab");
    EXPECT_EQ(RichText(e), "ab");
    EXPECT_EQ(BoldMap(e), "..");
    EXPECT_NE(RichFormatAt(e, 0).crTextColor, kBlue);
}

TEST_F(RichFormatTest, ALongTextAndALongFaceNameStayInTheirBuffers) {
    std::string text(150000, 'w');
    text += " if";
    HWND e = Editor(text);
    ASSERT_EQ(kt_WordProcGetLength(e), 150003);
    EXPECT_EQ(kt_WordProcFormatWord(e, 0, INT_MAX, "if", nullptr, 0, CFE_BOLD, kBlue), 150001);
    EXPECT_TRUE(RichFormatAt(e, 150002).dwEffects & CFE_BOLD);
    EXPECT_FALSE(RichFormatAt(e, 150000).dwEffects & CFE_BOLD);

    std::string face(300, 'F');
    e = Editor("face");
    EXPECT_EQ(kt_WordProcFormatRange(e, 0, 4, face.c_str(), 12, CFE_ITALIC, kBlue), 0);
    CHARFORMATA f = RichFormatAt(e, 1);
    EXPECT_EQ(std::string(f.szFaceName), face.substr(0, 31));
    EXPECT_EQ(f.crTextColor, kBlue);
    EXPECT_EQ(f.yHeight, 240);
}


TEST_F(RichFormatTest, ScansDrawOnceAndLeaveHiddenOrFrozenEditorsAsTheyWere) {
    HWND e = Editor("one if\r\ntwo if");
    UpdateWindow(e);
    EXPECT_EQ(kt_WordProcFormatWord(e, 0, 100, "if", nullptr, 0, CFE_BOLD, kBlue), 12);
    EXPECT_TRUE(IsWindowVisible(e));
    EXPECT_TRUE(GetUpdateRect(e, NULL, FALSE));  // the whole editor, once
    EXPECT_EQ(BoldMap(e), "....##||....##");

    kt_WordProcHide(e);
    EXPECT_EQ(kt_WordProcFormatToLineEnd(e, 0, 100, "one", nullptr, 0, CFE_ITALIC, kBlue), 0);
    EXPECT_FALSE(IsWindowVisible(e));
    EXPECT_TRUE(RichFormatAt(e, 1).dwEffects & CFE_ITALIC);

    kt_WordProcShow(e);
    kt_WordProcFreeze(e);  // the caller's lock (it clears WS_VISIBLE) must outlast the scan
    ASSERT_FALSE(IsWindowVisible(e));
    EXPECT_EQ(kt_WordProcFormatBlock(e, 0, 100, "t", "o", nullptr, 0, CFE_UNDERLINE, kBlue), 11);
    EXPECT_FALSE(IsWindowVisible(e));
    EXPECT_TRUE(RichFormatAt(e, 9).dwEffects & CFE_UNDERLINE);
}

}  // namespace
