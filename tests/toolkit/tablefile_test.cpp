// Table text files: exact bytes written for each separator, what is written
// reads back cell for cell, and files from elsewhere (over-long lines and
// cells, NUL bytes, odd line ends) neither overrun anything nor corrupt the
// table. A failed read or write leaves the table and the file as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "temp_folder.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

std::string Cell(HWND list, int row, int column) {
    char buffer[255];
    kt_ListViewGetCell(list, buffer, row, column);
    return buffer;
}

Table TableOf(HWND list, int columns) {
    Table table;
    for (int r = 1; r <= kt_ListViewGetRowCount(list); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c) row.push_back(Cell(list, r, c));
        table.push_back(row);
    }
    return table;
}

class TableFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTempFolder("tables");
        path = folder + "\\table.txt";
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("tables").c_str(), 10, 10, 500, 300, "CLO");
        ASSERT_NE(parent, nullptr);
    }
    void TearDown() override { RemoveTree(folder); }

    HWND NewList(int columns = 4) {
        HWND list = kt_ListViewCreate(parent, 0, 0, 400, 250);
        for (int c = 0; c < columns; ++c) kt_ListViewAddColumn(list, 60, "L", "c", c);
        return list;
    }
    HWND ListOf(const Table &table) {
        HWND list = NewList();
        for (size_t r = 0; r < table.size(); ++r)
            for (size_t c = 0; c < table[r].size(); ++c)
                kt_ListViewAddCell(list, table[r][c].c_str(), (int)r + 1, (int)c);
        return list;
    }
    // The table read from these bytes into a new list view, and the result.
    Table Read(const std::string &bytes, int columns, const char *separator, int *result = nullptr) {
        WriteBytes(path, bytes);
        HWND list = NewList(columns > 0 ? columns : 1);
        int r = kt_ListViewReadFile(list, "WRITE", path.c_str(), columns, separator);
        if (result) *result = r;
        return TableOf(list, columns > 0 ? columns : 1);
    }

    std::string folder, path;
    HWND parent = nullptr;
};

const Table kXyz = {{"x", "y", "z"}, {"u", "v", "w"}};

TEST_F(TableFile, EachSeparatorWritesItsCharacterAfterEveryCellAndReadsBack) {
    struct Row {
        const char *keyword;
        const char *bytes;
    } rows[] = {
        {"COMMA", "x,y,z,\r\nu,v,w,\r\n"}, {"POINT", "x.y.z.\r\nu.v.w.\r\n"},
        {"TAB", "x\ty\tz\t\r\nu\tv\tw\t\r\n"}, {"SPACE", "x y z \r\nu v w \r\n"},
        {"STAR", "x*y*z*\r\nu*v*w*\r\n"}, {"PLUS", "x+y+z+\r\nu+v+w+\r\n"},
        {"MINUS", "x-y-z-\r\nu-v-w-\r\n"}, {"VLINE", "x|y|z|\r\nu|v|w|\r\n"},
        {"SEMI", "xyz\r\nuvw\r\n"},  // no separator: the cells run together
    };
    HWND list = ListOf(kXyz);
    for (const Row &row : rows) {
        ASSERT_EQ(kt_ListViewWriteFile(list, "WRITE", path.c_str(), 3, row.keyword), 0) << row.keyword;
        EXPECT_EQ(ReadBytes(path), row.bytes) << row.keyword;
        if (strcmp(row.keyword, "SEMI") == 0) continue;
        EXPECT_EQ(Read(ReadBytes(path), 3, row.keyword), kXyz) << row.keyword;
    }
    // Any other text splits at its first character.
    EXPECT_EQ(Read("x;y;z;\r\nu;v;w;\r\n", 3, ";"), kXyz);
    EXPECT_EQ(Read("x.y.z.\n", 3, "POINT"), (Table{{"x", "y", "z"}}));
}

TEST_F(TableFile, CellsAreWrittenWholeAndReadBackCellForCell) {
    std::string c30(30, 'a'), c62(62, 'b'), c254(254, 'c');
    c62[40] = 'X';
    Table table = {{c30, c62, ""}, {"", "L\xe4ngd", c254}, {"1.5", "", "sista"}};
    HWND list = ListOf(table);
    ASSERT_EQ(kt_ListViewWriteFile(list, "WRITE", path.c_str(), 3, "TAB"), 0);
    EXPECT_EQ(ReadBytes(path).substr(0, 96), c30 + "\t" + c62 + "\t\t\r");
    HWND back = NewList(3);
    ASSERT_EQ(kt_ListViewReadFile(back, "WRITE", path.c_str(), 3, "TAB"), 0);
    EXPECT_EQ(TableOf(back, 3), table);
    // A column the control lacks is an empty cell.
    ASSERT_EQ(kt_ListViewWriteFile(list, "WRITE", path.c_str(), 6, "COMMA"), 0);
    EXPECT_EQ(ReadBytes(path).substr(ReadBytes(path).size() - 16), "1.5,,sista,,,,\r\n");
}

TEST_F(TableFile, EmptyTableGivesAnEmptyFileOrLeavesItAsItWas) {
    HWND empty = NewList();
    WriteBytes(path, "p,q,\r\n");
    ASSERT_EQ(kt_ListViewWriteFile(empty, "APPEND", path.c_str(), 2, "COMMA"), 0);
    EXPECT_EQ(ReadBytes(path), "p,q,\r\n");
    ASSERT_EQ(kt_ListViewWriteFile(empty, "WRITE", path.c_str(), 2, "COMMA"), 0);
    EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(TableFile, AppendAddsLinesAndAnyOtherModeReplaces) {
    HWND list = ListOf({{"a", "b"}});
    std::string other = folder + "\\new.txt";
    ASSERT_EQ(kt_ListViewWriteFile(list, "APPEND", other.c_str(), 2, "COMMA"), 0);  // a missing file is made
    ASSERT_EQ(kt_ListViewWriteFile(list, "APPEND", other.c_str(), 2, "COMMA"), 0);
    EXPECT_EQ(ReadBytes(other), "a,b,\r\na,b,\r\n");
    ASSERT_EQ(kt_ListViewWriteFile(list, "append", other.c_str(), 2, "COMMA"), 0);
    EXPECT_EQ(ReadBytes(other), "a,b,\r\n");
    // Only the file remains: nothing written beside it is left behind.
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.kt~").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE);
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

TEST_F(TableFile, AFileThatCannotBeReplacedStaysAsItWas) {
    HWND list = ListOf(kXyz);
    WriteBytes(path, "old\r\n");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(kt_ListViewWriteFile(list, "WRITE", path.c_str(), 3, "COMMA"), 2);
    EXPECT_EQ(kt_ListViewWriteFile(list, "APPEND", path.c_str(), 3, "COMMA"), 2);
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.kt~").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE);  // nothing left beside it
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
    std::string nowhere = folder + "\\missing\\table.txt";
    EXPECT_EQ(kt_ListViewWriteFile(list, "WRITE", nowhere.c_str(), 3, "COMMA"), 2);
    EXPECT_FALSE(FileExists(nowhere));
    EXPECT_EQ(kt_ListViewWriteFile(list, "WRITE", nullptr, 3, "COMMA"), 2);
}

TEST_F(TableFile, ColumnCountBelowOneWritesAndReadsNothing) {
    HWND list = ListOf(kXyz);
    WriteBytes(path, "keep\r\n");
    for (int columns : {0, -1}) {
        EXPECT_EQ(kt_ListViewWriteFile(list, "WRITE", path.c_str(), columns, "COMMA"), 0);
        EXPECT_EQ(ReadBytes(path), "keep\r\n");
        EXPECT_EQ(kt_ListViewReadFile(list, "WRITE", path.c_str(), columns, "COMMA"), 0);
        EXPECT_EQ(TableOf(list, 3), kXyz);
    }
}

TEST_F(TableFile, ReadingSplitsLinesIntoRowsAsDocumented) {
    struct Row {
        const char *bytes;
        int columns;
        Table expected;
    } rows[] = {
        {"x,,z,\r\n", 3, {{"x", "", "z"}}},                    // an empty middle cell
        {",y,z,\r\n", 3, {{"", "y", "z"}}},                    // and an empty first
        {"x,y,z,w,\r\n", 2, {{"x", "y"}}},                     // the rest of the line ignored
        {"a,b\r\nc,d,e,\r\n", 3, {{"a", "b", ""}, {"c", "d", "e"}}},  // a line that ends early
        {"x,y,z", 3, {{"x", "y", "z"}}},                       // no separator or line end at the end
        {"a,b,\r\n\r\n\r\nc,d,\r\n", 2, {{"a", "b"}, {"c", "d"}}},    // empty lines make no rows
        {"a,b,\rc,d,\r", 2, {{"a", "b"}, {"c", "d"}}},         // lines ended by CR alone
        {"a,b,\n", 2, {{"a", "b"}}},                           // by LF alone
        {"", 2, {}},
    };
    for (const Row &row : rows) EXPECT_EQ(Read(row.bytes, row.columns, "COMMA"), row.expected) << row.bytes;
}

TEST_F(TableFile, AppendPutsTheFilesRowsInFrontAndWriteReplacesThem) {
    WriteBytes(path, "f1,\r\nf2,\r\n");
    HWND list = ListOf({{"p"}, {"q"}});
    int lastRow = kt_ListViewLastRow;
    ASSERT_EQ(kt_ListViewReadFile(list, "APPEND", path.c_str(), 1, "COMMA"), 0);
    EXPECT_EQ(TableOf(list, 1), (Table{{"f1"}, {"f2"}, {"p"}, {"q"}}));
    ASSERT_EQ(kt_ListViewReadFile(list, "WRITE", path.c_str(), 1, "COMMA"), 0);
    EXPECT_EQ(TableOf(list, 1), (Table{{"f1"}, {"f2"}}));
    EXPECT_EQ(kt_ListViewLastRow, lastRow);  // the reader leaves AddCell's row alone
    EXPECT_EQ(kt_ListViewRowDesc.pszText, LPSTR_TEXTCALLBACKA);
}

TEST_F(TableFile, MissingFileGives2AndLeavesTheTableAsItWas) {
    HWND list = ListOf(kXyz);
    std::string missing = folder + "\\none.txt";
    EXPECT_EQ(kt_ListViewReadFile(list, "WRITE", missing.c_str(), 3, "COMMA"), 2);
    EXPECT_EQ(kt_ListViewReadFile(list, "WRITE", nullptr, 3, "COMMA"), 2);
    EXPECT_EQ(TableOf(list, 3), kXyz);
}

// Files from elsewhere: the reader is bounded by its line and cell limits.
TEST_F(TableFile, MalformedFilesStayInsideTheLimits) {
    std::string longCell(20000, 'k');
    std::string longLine;
    for (int i = 0; i < 20000; ++i) longLine += "abcdefghi,";  // 200,000 characters
    std::string nulBytes("a\0b,c\0,\0\0,\r\n", 12);
    struct Row {
        const char *name;
        std::string bytes;
        int columns;
    } rows[] = {
        {"200,000-character line", longLine + "\r\nnext,\r\n", 3},
        {"200,000-character line, more columns than fit", longLine + "\r\n", 50},
        {"20,000-character cell", longCell + ",after,\r\n", 2},
        {"NUL bytes", nulBytes, 3},
        {"no line ends", std::string(50000, 'n'), 2},
        {"only separators", std::string(40000, ','), 4},
        {"CR-only lines", std::string("a,b,\rc,d,\r") + std::string(3000, '\r'), 2},
    };
    for (const Row &row : rows) {
        int result = -1;
        Table table = Read(row.bytes, row.columns, "COMMA", &result);
        EXPECT_EQ(result, 0) << row.name;
        for (const auto &cells : table)
            for (const auto &cell : cells) EXPECT_LE(cell.size(), 254u) << row.name;
    }
    EXPECT_EQ(Read(longLine + "\r\nnext,\r\n", 3, "COMMA"),
              (Table{{"abcdefghi", "abcdefghi", "abcdefghi"}, {"next", "", ""}}));
    // A long cell is cut to 254 characters and the next separator ends it.
    EXPECT_EQ(Read(longCell + ",after,\r\n", 2, "COMMA"), (Table{{longCell.substr(0, 254), "after"}}));
    // Only the first 29,999 characters of a line count: a separator at
    // 29,998 ends its cell and the y after it is read; one at 29,999 ends
    // its cell and nothing after it is.
    std::string x254(254, 'x');
    EXPECT_EQ(Read(std::string(29997, 'x') + ",y,\r\n", 2, "COMMA"), (Table{{x254, "y"}}));
    EXPECT_EQ(Read(std::string(29998, 'x') + ",y,\r\n", 2, "COMMA"), (Table{{x254, ""}}));
    EXPECT_EQ(Read(nulBytes, 3, "COMMA"), (Table{{"ab", "c", ""}}));
    EXPECT_EQ(Read(std::string(50000, 'n'), 2, "COMMA"), (Table{{std::string(254, 'n'), ""}}));
    EXPECT_EQ(Read(std::string(8, ','), 4, "COMMA"), (Table{{"", "", "", ""}}));
}

}  // namespace
