// Every whole-file save of the toolkit, made to fail part-way by the full
// disk stand-in: each returns its own failure code, leaves the previous file
// byte for byte and leaves nothing beside it.
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "harness.h"
#include "services/replace.h"
#include "temp_folder.h"
#include "toolkit.h"

namespace {

// The content every control is given to save: long enough that every fail
// point below cuts it, on one line for the one-line fields.
std::string NewContent() {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "a new piece of text ";
    return text;
}

int SaveEdit(HWND parent, const char *path) {
    HWND f = kt_EditCreate(parent, 0, 0, 200, 20, "L", 30000);
    kt_EditSetText(f, NewContent().c_str());
    return kt_EditSaveFile(f, path);
}

int SaveSpin(HWND parent, const char *path) {
    HWND f = kt_SpinEditCreate(parent, 0, 30, 200, 20, "L", 30000);
    kt_SpinEditSetText(f, NewContent().c_str());
    return kt_SpinEditSaveFile(f, path);
}

int SaveComboItem(HWND parent, const char *path) {
    HWND box = kt_ComboCreate(parent, 0, 60, 200, 200, "WRITEDROP");
    kt_ComboAdd(box, NewContent().c_str());
    return kt_ComboSaveFile(box, 1, path);
}

int SaveEditor(HWND parent, const char *path) {
    HWND e = kt_WordProcSimpleCreate(parent, 210, 0, 200, 100, "VSCROLL", 0);
    kt_WordProcSimpleSetText(e, NewContent().c_str());
    return kt_WordProcSimpleSaveFile(e, path);
}

// A failed rich save also keeps the modify flag: -1 stands for a success
// that cleared it wrongly.
int SaveRich(HWND parent, const char *path) {
    HWND e = kt_WordProcCreate(parent, 210, 110, 200, 100, "VSCROLL", 100000);
    kt_WordProcSetText(e, NewContent().c_str());
    kt_WordProcSetModified(e, "ON");
    int result = kt_WordProcSaveFile(e, path);
    if (result < 0 && kt_WordProcIsModified(e) != 1) return -1;
    return result;
}

HWND TableOfRows(HWND parent) {
    HWND list = kt_ListViewCreate(parent, 0, 100, 200, 100);
    for (int c = 0; c < 3; ++c) kt_ListViewAddColumn(list, 60, "L", "c", c);
    for (int r = 1; r <= 40; ++r)
        for (int c = 0; c < 3; ++c) kt_ListViewAddCell(list, "cell text", r, c);
    return list;
}

int WriteTable(HWND parent, const char *path) {
    return kt_ListViewWriteFile(TableOfRows(parent), "WRITE", path, 3, "COMMA");
}

int AppendTable(HWND parent, const char *path) {
    return kt_ListViewWriteFile(TableOfRows(parent), "APPEND", path, 3, "COMMA");
}

int WriteIcon(HWND, const char *path) {
    std::vector<int> palette(KT_ICON_PALETTE), pixels(KT_ICON_PIXELS, 3);
    kt_IconDefaultPalette(palette.data());
    return kt_IconWrite(path, palette.data(), pixels.data());
}

int WriteText(HWND, const char *path) { return kt_FileWriteText(path, NewContent().c_str()); }

// A file shorter than two characters is rewritten, not appended to.
int AppendToBarelyStarted(HWND, const char *path) {
    return kt_FileAppendText(path, NewContent().c_str(), 2);
}

struct SaveCase {
    const char *name;
    const char *file;
    const char *previous;
    int failed;  // the save's own code for a failed write
    int (*save)(HWND parent, const char *path);
};

const SaveCase kSaves[] = {
    {"edit field", "field.txt", "previous\r\ncontent", 3, SaveEdit},
    {"spin field", "spin.txt", "previous\r\ncontent", 3, SaveSpin},
    {"combo box item", "combo.txt", "previous\r\ncontent", 3, SaveComboItem},
    {"multi-line editor", "editor.txt", "previous\r\ncontent", 3, SaveEditor},
    {"rich editor, rich text", "rich.rtf", "{\\rtf1 previous}", -3, SaveRich},
    {"rich editor, plain text", "rich.txt", "previous\r\ncontent", -3, SaveRich},
    {"table file, replace", "table.txt", "p,q,r,\r\n", 3, WriteTable},
    {"table file, append", "table.txt", "p,q,r,\r\n", 3, AppendTable},
    {"icon file", "image.ico", "previous icon bytes", 3, WriteIcon},
    {"text file", "text.txt", "previous\r\ncontent", 3, WriteText},
    {"text file append that rewrites", "one.txt", "x", 3, AppendToBarelyStarted},
};

// Nothing reaches the disk, one byte does, and a part that the beside
// file holds before the failure.
const long kFailPoints[] = {0, 1, 500};

class SaveFailingPartWay : public ::testing::Test {
protected:
    void SetUp() override {
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("saves").c_str(), 20, 20, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
    }
    void TearDown() override {
        ktReplaceFailAfterBytes = -1;
        RemoveTree(folder);
    }
    std::string folder = MakeTempFolder("saves");
    HWND parent = nullptr;
};

// Also prints one line per save for scripts/reliability.sh:
//     SAVES | <save> | <code> at 0, 1 and 500 bytes: ... |
TEST_F(SaveFailingPartWay, KeepsThePreviousFileAndLeavesNothingBeside) {
    for (const SaveCase &c : kSaves) {
        std::string path = folder + "\\" + c.file;
        for (long failAfter : kFailPoints) {
            SCOPED_TRACE(std::string(c.name) + ", failing after " + std::to_string(failAfter) + " bytes");
            WriteBytes(path, c.previous);
            ktReplaceFailAfterBytes = failAfter;
            EXPECT_EQ(c.save(parent, path.c_str()), c.failed);
            ktReplaceFailAfterBytes = -1;
            EXPECT_EQ(ReadBytes(path), c.previous);
            EXPECT_EQ(StrayBesideFiles(folder), 0);
        }
        SCOPED_TRACE(c.name);
        // A file that did not exist is not created by a failed save.
        DeleteFileA(path.c_str());
        ktReplaceFailAfterBytes = 10;
        if (c.save != AppendToBarelyStarted) {
            EXPECT_EQ(c.save(parent, path.c_str()), c.failed);
        }
        ktReplaceFailAfterBytes = -1;
        EXPECT_FALSE(FileExists(path));
        // Without the stand-in the same save replaces the file whole.
        WriteBytes(path, c.previous);
        EXPECT_GE(c.save(parent, path.c_str()), 0);
        std::string saved = ReadBytes(path);
        EXPECT_NE(saved, c.previous);
        EXPECT_GT(saved.size(), 500u);
        EXPECT_EQ(StrayBesideFiles(folder), 0);
        DeleteFileA(path.c_str());
        bool held = !HasFailure();  // this save's and every earlier one's checks
        printf("SAVES | %s | %s |\n", c.name,
               held ? (std::to_string(c.failed) + " at 0, 1 and 500 bytes; previous file kept byte for byte" +
                       (c.save != AppendToBarelyStarted ? ", a missing one not created" : "") +
                       ", nothing left beside").c_str()
                    : "FAILED");
        fflush(stdout);
    }
}

// The replacement keeps what the target's own writer produced: text mode
// turns a line feed into CR LF, the binary saves write bytes as they are.
TEST_F(SaveFailingPartWay, WritesTextAndBytesAsTheirFormerStreamsDid) {
    std::string path = folder + "\\lines.txt";
    EXPECT_EQ(kt_FileWriteText(path.c_str(), "a\nb\r\nc"), 0);
    EXPECT_EQ(ReadBytes(path), "a\r\nb\r\r\nc");
    HWND f = kt_EditCreate(parent, 0, 0, 200, 20, "L", 100);
    kt_EditSetText(f, "x\ny");
    EXPECT_EQ(kt_EditSaveFile(f, path.c_str()), 0);
    EXPECT_EQ(ReadBytes(path), "x\ny");
    EXPECT_EQ(kt_FileClear(path.c_str()), 0);
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(StrayBesideFiles(folder), 0);
}

// A target whose path nearly fills MAX_PATH still gets its beside file: the
// beside name is short, in the same folder.
TEST_F(SaveFailingPartWay, TargetNearTheLongestPathIsSaved) {
    std::string path = folder + "\\" + std::string(MAX_PATH - 2 - folder.size() - 1, 'n');
    ASSERT_EQ(path.size(), (size_t)MAX_PATH - 2);
    EXPECT_EQ(kt_FileWriteText(path.c_str(), "near the limit"), 0);
    EXPECT_EQ(ReadBytes(path), "near the limit");
    std::string tooLong = folder + "\\" + std::string(300, 'n');
    EXPECT_EQ(kt_FileWriteText(tooLong.c_str(), "x"), 2);
    EXPECT_EQ(StrayBesideFiles(folder), 0);
}

// Another program's open handle stops the move, even one that lets others
// read and write: the save reports it cannot replace and keeps the file.
TEST_F(SaveFailingPartWay, TargetHeldOpenElsewhereIsKept) {
    std::string path = folder + "\\held.txt";
    WriteBytes(path, "previous");
    for (DWORD share : {DWORD(0), DWORD(FILE_SHARE_READ | FILE_SHARE_WRITE)}) {
        SCOPED_TRACE(share);
        HANDLE other = CreateFileA(path.c_str(), GENERIC_READ, share, NULL, OPEN_EXISTING, 0, NULL);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        EXPECT_EQ(kt_FileWriteText(path.c_str(), "new"), 2);
        HWND f = kt_EditCreate(parent, 0, 0, 200, 20, "L", 100);
        kt_EditSetText(f, "new");
        EXPECT_EQ(kt_EditSaveFile(f, path.c_str()), 2);
        CloseHandle(other);
        EXPECT_EQ(ReadBytes(path), "previous");
        EXPECT_EQ(StrayBesideFiles(folder), 0);
    }
}

}  // namespace
