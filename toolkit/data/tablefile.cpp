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

enum { kDone = 0, kCannotOpen = 2, kReadWriteFailed = 3 };

enum {
    kWriteCellSize = 1000,  // a cell is written with at most 999 characters
    kCellLimit = 254,       // a cell read holds at most this many characters
    kLineLimit = 29999,     // characters of a line read; the rest is ignored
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

// The cells of the file as read, before any reaches the table: per cell a
// tag byte, the text and its terminator; per row an end byte.
enum { kCellTag = 1, kRowEnd = 2 };

struct TableText {
    char *bytes;
    size_t used, room;
    BOOL failed;  // out of memory
    int rows;
};

static void Put(TableText *t, const char *data, size_t count) {
    if (t->failed) return;
    if (t->used + count > t->room) {
        size_t room = t->room ? t->room * 2 : 4096;
        while (room < t->used + count) room *= 2;
        char *grown = (char *)realloc(t->bytes, room);
        if (!grown) {
            t->failed = TRUE;
            return;
        }
        t->bytes = grown;
        t->room = room;
    }
    memcpy(t->bytes + t->used, data, count);
    t->used += count;
}

// One line's progress: cells end at the separator, the row at the column
// count; the rest of such a line is ignored.
struct LineState {
    int columns;
    char separator;
    int column;      // cells stored in this row
    int chars;       // characters of the line so far
    BOOL content;    // any character other than a NUL byte
    BOOL complete;   // all the row's cells are stored
    BOOL afterCr;    // a line feed right after a carriage return ends nothing more
    int cellLength;
    char cell[kCellLimit + 1];
};

static void StoreCell(TableText *t, LineState *s) {
    char tag = kCellTag;
    Put(t, &tag, 1);
    s->cell[s->cellLength] = 0;
    Put(t, s->cell, (size_t)s->cellLength + 1);
    s->cellLength = 0;
    if (++s->column == s->columns) s->complete = TRUE;
}

// A line end closes its row. A line that ends early gives its text after
// the last separator as one more cell, and empty cells after it; a line with
// nothing on it makes no row.
static void EndLine(TableText *t, LineState *s) {
    if (s->content) {
        if (!s->complete && s->cellLength > 0) StoreCell(t, s);
        char end = kRowEnd;
        Put(t, &end, 1);
        ++t->rows;
    }
    s->column = 0;
    s->chars = 0;
    s->content = FALSE;
    s->complete = FALSE;
    s->cellLength = 0;
}

static void ReadChunk(TableText *t, LineState *s, const char *chunk, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        char c = chunk[i];
        BOOL afterCr = s->afterCr;
        s->afterCr = c == '\r';
        if (c == '\n' || c == '\r') {
            // The stream turns CR LF into LF; a carriage return left alone
            // still ends a line, as files from older systems use it.
            if (!(c == '\n' && afterCr)) EndLine(t, s);
            continue;
        }
        if (s->chars >= kLineLimit) continue;
        ++s->chars;
        if (c == 0 || s->complete) continue;  // a cell cannot hold a NUL byte
        s->content = TRUE;
        if (c == s->separator) StoreCell(t, s);
        else if (s->cellLength < kCellLimit) s->cell[s->cellLength++] = c;
        // beyond the limit the cell is cut and goes on to the next separator
    }
}

static int ReadTable(const char *path, int columns, char separator, TableText *t) {
    FILE *file = path ? fopen(path, "r") : NULL;
    if (!file) return kCannotOpen;
    LineState *state = (LineState *)calloc(1, sizeof *state);
    char *chunk = (char *)malloc(kReadChunk);
    int result = kDone;
    if (!state || !chunk) {
        result = kReadWriteFailed;
    } else {
        state->columns = columns;
        state->separator = separator;
        size_t got;
        while ((got = fread(chunk, 1, kReadChunk, file)) > 0) ReadChunk(t, state, chunk, got);
        EndLine(t, state);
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
        if (*p == kCellTag) {
            first = (char *)p + 1;
            p = first + strlen(first) + 1;
        }
        ktListViewInsertDescribedRow(list, row, first);
        for (int column = 1; *p == kCellTag; ++column) {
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
    TableText table = {NULL, 0, 0, FALSE, 0};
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
