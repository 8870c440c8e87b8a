// Rich text editor files and search: the format by name, round trips of text
// and formatting, saves that must not destroy the previous file, loads of
// shared and read-only files, the ask-save box and searching up and down.
#include <gtest/gtest.h>

#include <richedit.h>

#include <string>
#include <vector>

#include "harness.h"
#include "modal.h"
#include "rich_support.h"
#include "temp_folder.h"

namespace {

// Goes through RichFormatAt, so the checked character is left selected.
bool BoldAt(HWND editor, int position) { return RichFormatAt(editor, position).dwEffects & CFE_BOLD; }

// Sharing read and write lets the file be read while another handle still holds it. Answers
// "<missing>" when the file cannot be opened, and reads in 4096-byte chunks until ReadFile fails
// or reads nothing.
std::string ReadWhole(const std::string &path) {
    std::string bytes;
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    if (f == INVALID_HANDLE_VALUE) return "<missing>";
    char chunk[4096];
    DWORD got;
    while (ReadFile(f, chunk, sizeof chunk, &got, NULL) && got) bytes.append(chunk, got);
    CloseHandle(f);
    return bytes;
}

// CREATE_ALWAYS truncates an existing file. ASSERT_NE returns only from this helper.
void WriteWhole(const std::string &path, const std::string &bytes) {
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD done;
    WriteFile(f, bytes.data(), (DWORD)bytes.size(), &done, NULL);
    CloseHandle(f);
}

// Counts plain files only, which skips "." and "..". Answers 0 when the folder cannot be searched.
int FilesIn(const std::string &folder) {
    int count = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

// The temporary folder is made when each fixture is built, before SetUp runs, and removed with its
// contents in TearDown.
class RichFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("richfile").c_str(), 40, 40, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
        PumpMessages();
    }
    void TearDown() override { RemoveTree(folder); }
    HWND Editor(const char *text = "") {
        HWND e = kt_WordProcCreate(parent, 10, 10, 300, 150, "VSCROLL", 100000);
        kt_WordProcSetText(e, text);
        return e;
    }
    std::string Path(const char *name) const { return folder + "\\" + name; }
    HWND parent = nullptr;
    std::string folder = MakeTempFolder("richfile");
};

// Names ending in "rtf" in any case, even without a dot, are saved as RTF; all others are saved as
// plain text. The answer equals the file's size in bytes, and the modify flag is cleared after
// every save.
TEST_F(RichFileTest, SaveChoosesTheFormatByNameAndReportsTheFileSize) {
    HWND e = Editor("plain\r\nBOLD");
    RichFormat(e, 7, 11, CFM_BOLD, CFE_BOLD);
    struct Row {
        const char *name;
        bool rtf;
    } rows[] = {{"notes.rtf", true}, {"NOTES.RTF", true}, {"notesrtf", true}, {"notes.txt", false}, {"ab", false}};
    for (const Row &row : rows) {
        kt_WordProcSetModified(e, "ON");
        std::string path = Path(row.name);
        int written = kt_WordProcSaveFile(e, path.c_str());
        std::string bytes = ReadWhole(path);
        EXPECT_EQ(written, (int)bytes.size()) << row.name;
        EXPECT_EQ(kt_WordProcIsModified(e), 0) << row.name;
        if (row.rtf)
            EXPECT_EQ(bytes.compare(0, 5, "{\\rtf"), 0) << bytes;
        else
            EXPECT_EQ(bytes, "plain\r\nBOLD");
    }
    EXPECT_EQ(FilesIn(folder), 4);  // NOTES.RTF is notes.rtf; no temporary left beside them

    HWND empty = Editor();
    kt_WordProcSetModified(empty, "ON");
    WriteWhole(Path("empty.txt"), "old");
    // An empty editor answers -3, yet the old file is still emptied and the flag cleared.
    EXPECT_EQ(kt_WordProcSaveFile(empty, Path("empty.txt").c_str()), -3);
    EXPECT_EQ(ReadWhole(Path("empty.txt")), "");
    EXPECT_EQ(kt_WordProcIsModified(empty), 0);
}

TEST_F(RichFileTest, RtfRoundTripsKeepTextAndFormatting) {
    HWND e = Editor("plain text\r\nbold words\r\nplain again");
    RichFormat(e, 12, 22, CFM_BOLD, CFE_BOLD);
    ASSERT_GT(kt_WordProcSaveFile(e, Path("round.rtf").c_str()), 0);
    HWND loaded = Editor("to be replaced");
    kt_WordProcSetModified(loaded, "ON");
    int read = kt_WordProcLoadFile(loaded, Path("round.rtf").c_str());
    // Load answers the number of characters read, which here must match the saved editor's length.
    EXPECT_EQ(read, kt_WordProcGetLength(e));  // characters, not the file's bytes
    EXPECT_EQ(kt_WordProcIsModified(loaded), 0);
    EXPECT_EQ(RichText(loaded), "plain text\r\nbold words\r\nplain again");
    // Line breaks carry no visible format: the characters are checked.
    std::string chars = RichText(loaded);
    for (int i = 0; i < (int)chars.size(); ++i) {
        if (chars[i] == '\r' || chars[i] == '\n') continue;
        EXPECT_EQ(BoldAt(loaded, i), i >= 12 && i < 22) << i;
    }

    // Another writer's cp1252 RTF: the letters and the bold stay.
    WriteWhole(Path("sv.rtf"), "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\plain "
                               "\\'e5\\b \\'e4\\b0 \\'f6}");
    HWND sv = Editor();
    EXPECT_GT(kt_WordProcLoadFile(sv, Path("sv.rtf").c_str()), 0);
    EXPECT_EQ(RichText(sv), "\xE5\xE4\xF6");
    EXPECT_FALSE(BoldAt(sv, 0));
    EXPECT_TRUE(BoldAt(sv, 1));
    EXPECT_FALSE(BoldAt(sv, 2));

    // Loading round.rtf into a used editor answers the same count. Saving that as plain text and
    // loading it back must give the same length and text.
    ASSERT_EQ(kt_WordProcLoadFile(sv, Path("round.rtf").c_str()), read);
    kt_WordProcSaveFile(sv, Path("plain.txt").c_str());
    HWND plain = Editor();
    EXPECT_EQ(kt_WordProcLoadFile(plain, Path("plain.txt").c_str()), kt_WordProcGetLength(sv));
    EXPECT_EQ(RichText(plain), RichText(sv));
}

TEST_F(RichFileTest, AFailedSaveKeepsThePreviousFileAndTheFlag) {
    HWND e = Editor("new content");
    kt_WordProcSetModified(e, "ON");
    std::string held = Path("held.txt");
    WriteWhole(held, "previous");
    // A second handle with no sharing makes the save fail.
    HANDLE other = CreateFileA(held.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(kt_WordProcSaveFile(e, held.c_str()), -2);
    CloseHandle(other);
    EXPECT_EQ(ReadWhole(held), "previous");
    EXPECT_EQ(kt_WordProcIsModified(e), 1);
    // One file shows that the failed save left no temporary file behind.
    EXPECT_EQ(FilesIn(folder), 1);

    std::string locked = Path("locked.txt");
    WriteWhole(locked, "previous");
    SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(kt_WordProcSaveFile(e, locked.c_str()), -2);
    EXPECT_EQ(ReadWhole(locked), "previous");
    // A missing folder and an empty path both answer -2, like a held or read-only file.
    EXPECT_EQ(kt_WordProcSaveFile(e, Path("no such folder\\x.txt").c_str()), -2);
    EXPECT_EQ(kt_WordProcSaveFile(e, ""), -2);
    EXPECT_EQ(kt_WordProcIsModified(e), 1);
    // Only held.txt and locked.txt remain.
    EXPECT_EQ(FilesIn(folder), 2);
}

TEST_F(RichFileTest, LoadReadsSharedAndReadOnlyFilesAndMakesMissingOnes) {
    HWND e = Editor("before");
    std::string missing = Path("missing.txt");
    // A missing file answers -3, empties the editor and is created empty on disk.
    EXPECT_EQ(kt_WordProcLoadFile(e, missing.c_str()), -3);
    EXPECT_EQ(RichText(e), "");
    EXPECT_EQ(ReadWhole(missing), "");

    std::string shared = Path("shared.txt");
    WriteWhole(shared, "held by another program");
    // The other handle has write access but shares reading, so the load must still get all 23
    // characters.
    HANDLE other = CreateFileA(shared.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(kt_WordProcLoadFile(e, shared.c_str()), 23);
    CloseHandle(other);
    EXPECT_EQ(RichText(e), "held by another program");

    std::string readOnly = Path("readonly.txt");
    WriteWhole(readOnly, "read only");
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    kt_WordProcSetModified(e, "ON");
    EXPECT_EQ(kt_WordProcLoadFile(e, readOnly.c_str()), 9);
    EXPECT_EQ(RichText(e), "read only");
    EXPECT_EQ(kt_WordProcIsModified(e), 0);
    // The load cleared the flag, so AskSave answers 0 without showing a box.
    EXPECT_EQ(kt_WordProcAskSave(e, "never", "shown"), 0);

    // A path in a missing folder answers -2 and keeps the current text.
    EXPECT_EQ(kt_WordProcLoadFile(e, Path("no such folder\\x.txt").c_str()), -2);
    EXPECT_EQ(RichText(e), "read only");
}

// With the flag off, no box appears and the answer is 0. With it on, Yes, Cancel and No answer 1,
// 2 and 3, in a box with the given caption, one text and three buttons.
TEST_F(RichFileTest, AskSaveAsksOnlyWhenChanged) {
    HWND e = Editor("text");
    kt_WordProcSetModified(e, "OFF");
    {
        ModalDriver box;
        box.Press(IDYES);
        EXPECT_EQ(kt_WordProcAskSave(e, "Save?", "Changed"), 0);
        EXPECT_TRUE(box.views.empty());
    }
    struct Row {
        int button, result;
    } rows[] = {{IDYES, 1}, {IDCANCEL, 2}, {IDNO, 3}};
    for (const Row &row : rows) {
        kt_WordProcSetModified(e, "ON");
        ModalDriver box;
        box.Press(row.button);
        EXPECT_EQ(kt_WordProcAskSave(e, "Save?", "Changed"), row.result) << row.button;
        ASSERT_EQ(box.views.size(), 1u);
        EXPECT_EQ(box.views[0].caption, "Save?");
        EXPECT_EQ(box.views[0].Texts(), std::vector<std::string>{"Changed"});
        EXPECT_EQ(box.views[0].Buttons().size(), 3u);
        EXPECT_FALSE(box.stuck);
    }
}

TEST_F(RichFileTest, SearchDownAndUp) {
    HWND e = Editor("hello hello");
    struct Step {
        int caret;  // -1: where the last step left it
        const char *direction;
        int result, first, end;
    } steps[] = {
        {0, "D", 0, 3, 5}, {-1, "D", 0, 9, 11}, {-1, "D", 1, 9, 11},
        {9, "U", 0, 3, 5}, {-1, "U", -1, 3, 5}, {11, "U", 0, 9, 11},
    };
    for (const Step &step : steps) {
        if (step.caret >= 0) kt_WordProcSetSel(e, step.caret, step.caret);
        EXPECT_EQ(kt_WordProcSearch(e, "lo", 0, step.direction, ""), step.result) << step.caret << step.direction;
        kt_WordProcGetSel(e);
        EXPECT_EQ(kt_SelStart, step.first);
        EXPECT_EQ(kt_SelEnd, step.end);
    }
    struct Case {
        const char *text, *caseKeyword;
        int result;
    } cases[] = {{"LO", "M", 1}, {"LO", "", 0}, {"LO", nullptr, 0}, {"lo", "M", 0}};
    for (const Case &c : cases) {
        kt_WordProcSetSel(e, 0, 0);
        EXPECT_EQ(kt_WordProcSearch(e, c.text, 0, "D", c.caseKeyword), c.result) << c.text;
    }
    // Only uppercase "D" and "U" are directions: "d" and null answer 2.
    EXPECT_EQ(kt_WordProcSearch(e, "lo", 0, "d", ""), 2);
    EXPECT_EQ(kt_WordProcSearch(e, "lo", 0, nullptr, ""), 2);
    // Empty search text answers 1.
    EXPECT_EQ(kt_WordProcSearch(e, "", 0, "D", ""), 1);
    HWND empty = Editor();
    // An empty editor answers 3, even with the unknown direction "x".
    EXPECT_EQ(kt_WordProcSearch(empty, "lo", 0, "D", ""), 3);
    EXPECT_EQ(kt_WordProcSearch(empty, "lo", 0, "x", ""), 3);
}

TEST_F(RichFileTest, SearchWithTheFindRecord) {
    HWND e = Editor("hello hello");
    // With no record set, the flag value 1 finds nothing in either direction: down answers 1 and
    // up answers -1.
    kt_FindRecord = nullptr;
    kt_WordProcSetSel(e, 0, 0);
    EXPECT_EQ(kt_WordProcSearch(e, "lo", 1, "D", ""), 1);
    EXPECT_EQ(kt_WordProcSearch(e, "lo", 1, "U", ""), -1);

    char what[] = "LO";
    FINDREPLACEA record = {};
    record.lStructSize = sizeof record;
    record.lpstrFindWhat = what;
    kt_FindRecord = &record;
    record.Flags = FR_MATCHCASE;
    // The record's text "LO" is searched instead of "lo" and, with FR_MATCHCASE, is not found.
    EXPECT_EQ(kt_WordProcSearch(e, "lo", 1, "D", ""), 1);  // the record's flag wins
    record.Flags = 0;
    // With the record's flags at 0, "M" does not match case, so "LO" is found at 3.
    EXPECT_EQ(kt_WordProcSearch(e, "lo", 1, "D", "M"), 0);
    kt_WordProcGetSel(e);
    EXPECT_EQ(kt_SelStart, 3);
    // Cleared so that later tests do not see this stack record.
    kt_FindRecord = nullptr;
}

}  // namespace
