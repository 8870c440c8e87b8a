// Malformed input for every reader of the toolkit: one table-driven test per
// reader over the same generated corpus (empty, one byte, no line ends, CR
// only, NUL bytes, a 1 MB line, a 50 MB file, a folder, a file another
// handle holds without sharing, a 300-character path, a missing folder, a
// Swedish name) plus the reader's own malformed kinds. Each case checks the
// documented code and, where the reader keeps its state on failure, that the
// state is unchanged. Each test prints one line
//     CORPUS <reader> cases=<n> codes=<code>:<count>,...
// for scripts/reliability.sh ("n" stands for any count a counting reader
// returns).
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "rich_support.h"
#include "temp_folder.h"
#include "toolkit.h"

namespace {

const size_t kMegabyte = 1024 * 1024;
const int kHugeLines = 50;  // the 50 MB file: 50 lines of 1 MB

// A block of text: words and spaces, no line end.
std::string Filler(size_t size) {
    static const char kWords[] = "steel plate weight ";
    std::string text(size, ' ');
    for (size_t i = 0; i < size; ++i) text[i] = kWords[i % (sizeof kWords - 1)];
    return text;
}

void WriteHuge(const std::string &path) {
    FILE *file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::string line = Filler(kMegabyte - 2) + "\r\n";
    for (int i = 0; i < kHugeLines; ++i) fwrite(line.data(), 1, line.size(), file);
    fclose(file);
}

enum Common {
    kEmpty,
    kOneByte,
    kNoLineEnds,
    kCrOnly,
    kNulBytes,
    kLongLine,
    kHuge,
    kFolder,
    kHeldOpen,
    kLongPath,
    kMissingFolder,
    kSwedishName,
    kCommonCount
};

const char *const kCommonNames[kCommonCount] = {
    "empty", "one byte", "no line ends", "CR only", "NUL bytes", "a line of 1 MB", "a file of 50 MB",
    "a folder", "held open without sharing", "a path of 300 characters", "a missing folder",
    "a name with \xe5, \xe4, \xf6",
};

// The corpus is made once per program: the 50 MB file takes a moment.
class Corpus : public ::testing::Test {
public:
    static std::string folder;
    static std::string paths[kCommonCount];
    static std::string contents[kCommonCount];  // of the small files

    static void SetUpTestSuite() {
        folder = MakeTempFolder("corpus");
        const char *small[][2] = {{"empty.txt", ""}, {"one.txt", "x"}, {"noends.txt", "no line end at all"},
                                  {"cr.txt", "red\rgreen\rblue\r"}};
        for (int i = 0; i < 4; ++i) {
            paths[i] = folder + "\\" + small[i][0];
            contents[i] = small[i][1];
            WriteBytes(paths[i], contents[i]);
        }
        paths[kNulBytes] = folder + "\\zeros.txt";
        contents[kNulBytes] = std::string("ab\0cd\r\n\0\0\0ef", 13);
        WriteBytes(paths[kNulBytes], contents[kNulBytes]);
        paths[kLongLine] = folder + "\\longline.txt";
        WriteBytes(paths[kLongLine], Filler(kMegabyte));
        paths[kHuge] = folder + "\\huge.txt";
        WriteHuge(paths[kHuge]);
        paths[kFolder] = folder + "\\a folder.txt";
        CreateDirectoryA(paths[kFolder].c_str(), NULL);
        paths[kHeldOpen] = folder + "\\held.txt";
        contents[kHeldOpen] = "held by another";
        WriteBytes(paths[kHeldOpen], contents[kHeldOpen]);
        paths[kLongPath] = folder + "\\" + std::string(300, 'p') + ".txt";
        paths[kMissingFolder] = folder + "\\no such folder\\x.txt";
        paths[kSwedishName] = folder + "\\r\xe5\xe4\xf6.txt";
        contents[kSwedishName] = "pl\xe5t";
        WriteBytes(paths[kSwedishName], contents[kSwedishName]);
    }
    static void TearDownTestSuite() { RemoveTree(folder); }

    void SetUp() override {
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("corpus").c_str(), 20, 20, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
        held = CreateFileA(paths[kHeldOpen].c_str(), GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    void TearDown() override { CloseHandle(held); }

    std::string Extra(const char *name, const std::string &bytes) {
        std::string path = folder + "\\" + name;
        WriteBytes(path, bytes);
        extras.push_back(path);
        return path;
    }

    // One case: its result is counted and checked; the reader's state is
    // compared when the code is one that keeps it.
    void Check(const char *what, int result, int expected) {
        std::string code = counting && result >= 0 ? "n" : std::to_string(result);
        ++codes[code];
        ++cases;
        EXPECT_EQ(result, expected) << what;
    }
    void Report(const char *reader) {
        std::string list;
        for (const auto &c : codes) list += (list.empty() ? "" : ",") + c.first + ":" + std::to_string(c.second);
        printf("CORPUS %s cases=%d codes=%s\n", reader, cases, list.c_str());
        fflush(stdout);
    }

    HWND parent = nullptr;
    HANDLE held = INVALID_HANDLE_VALUE;
    std::vector<std::string> extras;
    std::map<std::string, int> codes;
    int cases = 0;
    bool counting = false;  // results of 0 and more are counts
};

std::string Corpus::folder;
std::string Corpus::paths[kCommonCount];
std::string Corpus::contents[kCommonCount];

// The text up to the first NUL byte: what a window takes from a C string.
std::string UpToNul(const std::string &bytes) { return bytes.substr(0, strlen(bytes.c_str())); }

bool IsSmall(int i) { return i <= kNulBytes || i == kSwedishName; }

// ---- Edit-like loads: 0, 2 cannot open, 3 read failed, 4 65,536 bytes or more

// The field or editor is given a text first, which must survive 2 and 4.
void LoadTexts(Corpus *corpus, const std::function<HWND()> &create, int (*load)(HWND, const char *)) {
    static const int kExpected[kCommonCount] = {0, 0, 0, 0, 0, 4, 4, 2, 2, 2, 2, 0};
    for (int i = 0; i < kCommonCount; ++i) {
        SCOPED_TRACE(kCommonNames[i]);
        HWND w = create();
        SetWindowTextA(w, "before");
        int result = load(w, Corpus::paths[i].c_str());
        corpus->Check(kCommonNames[i], result, kExpected[i]);
        if (result == 2 || result == 4) {
            EXPECT_EQ(TextOf(w), "before");
        }
        if (result == 0 && IsSmall(i)) {
            EXPECT_EQ(TextOf(w), UpToNul(Corpus::contents[i]));
        }
        DestroyWindow(w);
    }
}

TEST_F(Corpus, EditFieldLoad) {
    LoadTexts(this, [this] { return kt_EditCreate(parent, 0, 0, 200, 20, "L", 30000); }, kt_EditLoadFile);
    Report("edit-field-load");
}

TEST_F(Corpus, MultiLineEditorLoad) {
    LoadTexts(this, [this] { return kt_WordProcSimpleCreate(parent, 0, 0, 300, 200, "VSCROLL", 0); },
              kt_WordProcSimpleLoadFile);
    Report("multi-line-editor-load");
}

// Item files: the whole file goes in as one item at position 1.
TEST_F(Corpus, ComboItemFile) {
    static const int kExpected[kCommonCount] = {0, 0, 0, 0, 0, 4, 4, 2, 2, 2, 2, 0};
    for (int i = 0; i < kCommonCount; ++i) {
        SCOPED_TRACE(kCommonNames[i]);
        HWND box = kt_ComboCreate(parent, 0, 0, 200, 200, "WRITEDROP");
        kt_ComboAdd(box, "before");
        int result = kt_ComboLoadFile(box, 1, paths[i].c_str());
        Check(kCommonNames[i], result, kExpected[i]);
        int count = (int)SendMessageA(box, CB_GETCOUNT, 0, 0);
        EXPECT_EQ(count, result == 0 ? 2 : 1);
        if (result == 0 && IsSmall(i)) {
            char item[256] = "";
            kt_ComboGetItem(box, 1, item);
            EXPECT_EQ(std::string(item), UpToNul(contents[i]));
        }
        DestroyWindow(box);
    }
    Report("combo-item-file");
}

// Line files: one item per line, in front of what the box holds.
TEST_F(Corpus, ComboLineFile) {
    static const int kExpected[kCommonCount] = {0, 0, 0, 0, 0, 4, 4, 2, 2, 2, 2, 0};
    // Items a small file gives: a line ends at a line feed (a CR before it
    // dropped, also at the end of the file); a NUL byte ends the item's text.
    static const std::vector<std::string> kItems[kCommonCount] = {
        {}, {"x"}, {"no line end at all"}, {"red\rgreen\rblue"}, {"ab", ""}, {}, {}, {}, {}, {}, {}, {"pl\xe5t"}};
    for (int i = 0; i < kCommonCount; ++i) {
        SCOPED_TRACE(kCommonNames[i]);
        HWND box = kt_ComboCreate(parent, 0, 0, 200, 200, "WRITEDROP");
        kt_ComboAdd(box, "before");
        int result = kt_ComboLoadFile(box, -1, paths[i].c_str());
        Check(kCommonNames[i], result, kExpected[i]);
        int count = (int)SendMessageA(box, CB_GETCOUNT, 0, 0);
        if (result != 0) {
            EXPECT_EQ(count, 1);
        }
        if (result == 0 && IsSmall(i)) {
            ASSERT_EQ(count, (int)kItems[i].size() + 1);
            for (size_t n = 0; n < kItems[i].size(); ++n) {
                char item[256] = "";
                kt_ComboGetItem(box, (int)n + 1, item);
                EXPECT_EQ(std::string(item), kItems[i][n]);
            }
        }
        DestroyWindow(box);
    }
    Report("combo-line-file");
}

// ---- Rich editor: characters read, -2 cannot open, -3 nothing read

TEST_F(Corpus, RichEditorLoad) {
    counting = true;
    static const int kN = 1;  // any count above 0
    static const int kExpected[kCommonCount] = {-3, kN, kN, kN, kN, kN, kN, -2, -2, -2, -2, kN};
    auto load = [this](const char *what, const std::string &path, int expected) {
        HWND e = kt_WordProcCreate(parent, 0, 0, 300, 200, "VSCROLL", 100000);
        kt_WordProcSetText(e, "before");
        int result = kt_WordProcLoadFile(e, path.c_str());
        Check(what, result > 0 ? kN : result, expected);
        if (result == -2) {
            EXPECT_EQ(RichText(e), "before") << what;
        }
        if (result > 0) {
            EXPECT_LE(kt_WordProcGetLength(e), 100000) << what;
        }
        DestroyWindow(e);
    };
    for (int i = 0; i < kCommonCount; ++i) load(kCommonNames[i], paths[i], kExpected[i]);
    std::string deep = "{\\rtf1\\ansi " + std::string(100000, '{') + "deep" + std::string(100000, '}') + "}";
    struct {
        const char *name;
        const char *file;
        std::string bytes;
    } rich[] = {
        {"RTF cut short", "cut.rtf", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\b bold"},
        {"RTF of braces only", "braces.rtf", "{{{{}}}}"},
        {"RTF bomb: 100,000 nested groups", "deep.rtf", deep},
        {"RTF bomb: 1,000,000 open groups", "open.rtf", "{\\rtf1 " + std::string(1000000, '{') + "x"},
        {"RTF with a huge binary length", "bin.rtf", "{\\rtf1 \\bin2147483647 x}"},
        {"RTF with a font table of 10,000 fonts", "fonts.rtf", [] {
             std::string t = "{\\rtf1{\\fonttbl";
             for (int f = 0; f < 10000; ++f) t += "{\\f" + std::to_string(f) + " Arial;}";
             return t + "}x}";
         }()},
        {"RTF of NUL bytes", "zeros.rtf", std::string(4096, '\0')},
        {"plain file of NUL bytes", "allzeros.txt", std::string(4096, '\0')},
        // Each of these two overran Wine's token buffer and killed the
        // process at its exit.
        {"RTF control word of 100,000 letters", "word.rtf", "{\\rtf1 \\" + std::string(100000, 'a') + " x}"},
        {"RTF number of 100,000 digits", "number.rtf", "{\\rtf1 \\fs" + std::string(100000, '7') + " x}"},
    };
    for (const auto &r : rich) {
        SCOPED_TRACE(r.name);
        HWND e = kt_WordProcCreate(parent, 0, 0, 300, 200, "VSCROLL", 100000);
        int result = kt_WordProcLoadFile(e, Extra(r.file, r.bytes).c_str());
        // A count, or nothing read: never a failure to open.
        Check(r.name, result > 0 ? kN : result, result > 0 ? kN : -3);
        DestroyWindow(e);
    }
    Report("rich-editor-load");
}

// ---- Table text files: 0, 2 cannot open, 3 read failed; the table keeps its
// rows on a failure.

TEST_F(Corpus, TableFileRead) {
    static const int kExpected[kCommonCount] = {0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 0};
    static const int kRows[kCommonCount] = {0, 1, 1, 3, 2, 1, kHugeLines, 0, 0, 0, 0, 1};
    for (int i = 0; i < kCommonCount; ++i) {
        SCOPED_TRACE(kCommonNames[i]);
        HWND list = kt_ListViewCreate(parent, 0, 0, 300, 200);
        for (int c = 0; c < 3; ++c) kt_ListViewAddColumn(list, 60, "L", "c", c);
        kt_ListViewAddCell(list, "before", 1, 0);
        int result = kt_ListViewReadFile(list, "WRITE", paths[i].c_str(), 3, "COMMA");
        Check(kCommonNames[i], result, kExpected[i]);
        EXPECT_EQ(kt_ListViewGetRowCount(list), result == 0 ? kRows[i] : 1);
        DestroyWindow(list);
    }
    Report("table-file-read");
}

// ---- Icon files: kt_IconRead 0, 1 cannot open or no such image, 3 cut
// short, 4 too large; the arrays stay as they were on every failure.

TEST_F(Corpus, IconFileRead) {
    static const int kExpected[kCommonCount] = {1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1, 1};
    auto read = [this](const char *what, const std::string &path, int expected) {
        std::vector<int> palette(KT_ICON_PALETTE, -7777), pixels(KT_ICON_PIXELS, -7777);
        int result = kt_IconRead(path.c_str(), palette.data(), pixels.data(), 1);
        Check(what, result, expected);
        if (result != 0) {
            EXPECT_EQ(palette, std::vector<int>(KT_ICON_PALETTE, -7777)) << what;
            EXPECT_EQ(pixels, std::vector<int>(KT_ICON_PIXELS, -7777)) << what;
        }
    };
    for (int i = 0; i < kCommonCount; ++i) read(kCommonNames[i], paths[i], kExpected[i]);
    std::vector<int> palette(KT_ICON_PALETTE), pixels(KT_ICON_PIXELS, 5);
    kt_IconDefaultPalette(palette.data());
    std::string icon = folder + "\\bild \xe5\xe4\xf6.ico";
    ASSERT_EQ(kt_IconWrite(icon.c_str(), palette.data(), pixels.data()), 0);
    read("an icon under a Swedish name", icon, 0);
    std::string bytes = ReadBytes(icon);
    read("an icon cut inside its colour bits", Extra("cut.ico", bytes.substr(0, 300)), 3);
    read("an icon followed by 1 MB of NUL bytes", Extra("tail.ico", bytes + std::string(kMegabyte, '\0')), 0);
    Report("icon-file-read");
}

// ---- Text file helpers: counts, -2 cannot open, -3 read failed.

TEST_F(Corpus, TextFileHelpers) {
    counting = true;
    // Lines as the helpers count them: a lone CR ends no line; a line longer
    // than 1999 characters counts as pieces of 1999.
    static const int kLines[kCommonCount] = {0, 1, 1, 1, 2, 525, kHugeLines * 525, -2, -2, -2, -2, 1};
    for (int i = 0; i < kCommonCount; ++i) {
        SCOPED_TRACE(kCommonNames[i]);
        const char *path = paths[i].c_str();
        Check(kCommonNames[i], kt_FileCountLines(path), kLines[i]);
        int chars = kt_FileCountChars(path);
        Check(kCommonNames[i], chars < 0 ? chars : 0, kLines[i] < 0 ? -2 : 0);
        if (IsSmall(i)) {
            EXPECT_EQ(chars, (int)contents[i].size() - (i == kNulBytes ? 1 : 0));  // CR LF read as LF
        }
        int both = kt_FileCountCharsAndLines(path);
        Check(kCommonNames[i], both < 0 ? both : 0, kLines[i] < 0 ? -2 : 0);
        std::string head(KT_FILE_HEAD_MAX + 64, '\x7f');
        head[0] = 0;
        int result = kt_FileReadHead(path, &head[0]);
        counting = false;
        Check(kCommonNames[i], result, kLines[i] < 0 ? 2 : 0);
        counting = true;
        EXPECT_EQ(head.substr(KT_FILE_HEAD_MAX + 1), std::string(63, '\x7f')) << "written past the head's room";
    }
    Report("text-file-helpers");
}

// ---- Settings files: the characters copied, or -1 when the key has none.
// The buffer is never written past its size.

TEST_F(Corpus, SettingsRead) {
    counting = true;
    auto read = [this](const char *what, const std::string &path, int expected) {
        char buffer[64 + 16];
        memset(buffer, '\x7f', sizeof buffer);
        int result = kt_IniRead(path.c_str(), "s", "k", buffer, 64);
        Check(what, result < 0 ? result : 0, expected < 0 ? expected : 0);
        if (expected >= 0) {
            EXPECT_EQ(result, expected) << what;
        }
        EXPECT_EQ(std::string(buffer + 64, 16), std::string(16, '\x7f')) << what << ": written past the buffer";
    };
    for (int i = 0; i < kCommonCount; ++i) read(kCommonNames[i], paths[i], -1);
    read("a key without a line end", Extra("noend.ini", "[s]\r\nk=value"), 5);
    read("a section never closed", Extra("open.ini", "[s\r\nk=value\r\n"), -1);
    read("CR only", Extra("cr.ini", "[s]\rk=value\r"), 5);
    read("a NUL byte in the value", Extra("zero.ini", std::string("[s]\r\nk=va\0ue\r\n", 14)), 2);
    read("a value of 1 MB", Extra("long.ini", "[s]\r\nk=" + Filler(kMegabyte) + "\r\n"), 63);
    read("a Swedish name", Extra("inst\xe4llningar.ini", "[s]\r\nk=\xe5\xe4\xf6\r\n"), 3);
    Report("settings-read");
}

}  // namespace
