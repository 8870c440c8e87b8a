// Table text files: a list view written as one line per row of cells each
// followed by the separator ("x,y,z," for three cells), and such a file read
// back into a list view. Text mode, no header, no quoting. The rule a reader
// could miss: both sides are all or nothing. The writer writes a file of
// its own beside the target and puts it in the target's place only when
// every line is written; the reader reads the whole file before it touches
// the table, so a file that cannot be read leaves the table as it was.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "../core/keywords.h"
#include "../services/replace.h"
#include "listview.h"
#include "tablesplit.h"

enum { kDone = 0, kCannotOpen = 2, kReadWriteFailed = 3 };

enum {
    kWriteCellSize = 1000,  // a cell is written with at most 999 characters
    kReadChunk = 30000,
};

struct Separator {
    const char *keyword;
    char character;
};

static const Separator kSeparators[] = {
    {"COMMA", ','}, {"POINT", '.'}, {"TAB", '\t'}, {"SPACE", ' '},
    {"STAR", '*'},  {"PLUS", '+'},  {"MINUS", '-'}, {"VLINE", '|'},
};

struct Mode {
    const char *keyword;
};

// Writing: "APPEND" adds to the file, anything else replaces it. Reading:
// "WRITE" replaces the table's rows, anything else puts the file's in front.
static const Mode kAppend[] = {{"APPEND"}};
static const Mode kReplaceRows[] = {{"WRITE"}};

static const Separator *SeparatorOf(const char *keyword) {
    return ktFindKeyword(kSeparators, keyword, kCompareLstrcmpA);
}

static void WriteRows(HWND list, KtReplace *file, int columns, const char *tail) {
    char cell[kWriteCellSize];
    // Asked once: nothing in the loop lets another message change the rows.
    int rows = kt_ListViewGetRowCount(list);
    for (int row = 0; row < rows && !ktReplaceFailed(file); ++row) {
        for (int column = 0; column < columns; ++column) {
            ktListViewReadCell(list, row, column, cell, sizeof cell);
            ktReplaceWriteString(file, cell);
            ktReplaceWriteString(file, tail);
        }
        ktReplaceWrite(file, "\n", 1);
    }
}

int kt_ListViewWriteFile(HWND list, const char *mode, const char *path, int columns, const char *separator) {
    if (!path) return kCannotOpen;
    // A row of no cells has no line: nothing to write, and the file stays.
    if (columns < 1) return kDone;
    BOOL append = ktFindKeyword(kAppend, mode, kCompareLstrcmpA) != NULL;
    const Separator *s = SeparatorOf(separator);
    char tail[2] = {(char)(s ? s->character : 0), 0};
    // An append, too, goes through a copy of the target beside it.
    KtReplace file;
    int result = ktReplaceBegin(&file, path, TRUE, append);
    if (result == kReplaceDone) {
        WriteRows(list, &file, columns, tail);
        result = ktReplaceCommit(&file);
    }
    return ktReplaceCode(result, kCannotOpen, kReadWriteFailed);
}

static int ReadTable(const char *path, int columns, char separator, TableText *t) {
    FILE *file = path ? fopen(path, "r") : NULL;
    if (!file) return kCannotOpen;
    TableLine *state = (TableLine *)malloc(sizeof *state);
    char *chunk = (char *)malloc(kReadChunk);
    int result = kDone;
    if (!state || !chunk) {
        result = kReadWriteFailed;
    } else {
        ktTableSplitStart(state, columns, separator);
        size_t got;
        while ((got = fread(chunk, 1, kReadChunk, file)) > 0) ktTableSplitChunk(t, state, chunk, got);
        ktTableSplitEnd(t, state);
        if (ferror(file) || t->failed) result = kReadWriteFailed;
    }
    clearerr(file);
    fclose(file);
    free(chunk);
    free(state);
    return result;
}

static void FillRows(HWND list, const TableText *t) {
    const char *p = t->bytes;
    for (int row = 0; row < t->rows; ++row) {
        // The first cell goes in with its row: one request less per row.
        char *first = (char *)"";
        if (*p == kTableCellTag) {
            first = (char *)p + 1;
            p = first + strlen(first) + 1;
        }
        ktListViewInsertDescribedRow(list, row, first);
        for (int column = 1; *p == kTableCellTag; ++column) {
            ktListViewSetCellText(list, row, column, p + 1);
            p += strlen(p + 1) + 2;
        }
        ++p;  // the row's end
    }
}

int kt_ListViewReadFile(HWND list, const char *mode, const char *path, int columns, const char *separator) {
    if (columns < 1) return kDone;
    const Separator *s = SeparatorOf(separator);
    char character = s ? s->character : (separator ? separator[0] : 0);
    TableText table = {NULL, 0, 0, false, 0};
    int result = ReadTable(path, columns, character, &table);
    if (result == kDone) {
        if (ktFindKeyword(kReplaceRows, mode, kCompareLstrcmpA)) SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
        // A visible list view redraws after every row inserted, which makes
        // a fill of some hundred rows take seconds.
        BOOL visible = IsWindowVisible(list);
        if (visible) SendMessageA(list, WM_SETREDRAW, FALSE, 0);
        FillRows(list, &table);
        if (visible) {
            SendMessageA(list, WM_SETREDRAW, TRUE, 0);
            InvalidateRect(list, NULL, TRUE);
        }
    }
    free(table.bytes);
    return result;
}
