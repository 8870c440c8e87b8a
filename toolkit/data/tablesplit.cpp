// Table file lines into cells: the byte-level half of the table reader,
// kept free of the platform so that it is fuzzed natively as it ships. The
// rule a reader could miss: a line is split the same whatever chunk
// boundaries fall inside it, a CR LF pair split across two chunks included.
#include "tablesplit.h"

#include <stdlib.h>
#include <string.h>

static void Put(TableText *t, const char *data, size_t count) {
    if (t->failed) return;
    if (t->used + count > t->room) {
        size_t room = t->room ? t->room * 2 : 4096;
        while (room < t->used + count) room *= 2;
        char *grown = (char *)realloc(t->bytes, room);
        if (!grown) {
            t->failed = true;
            return;
        }
        t->bytes = grown;
        t->room = room;
    }
    memcpy(t->bytes + t->used, data, count);
    t->used += count;
}

static void StoreCell(TableText *t, TableLine *s) {
    char tag = kTableCellTag;
    Put(t, &tag, 1);
    s->cell[s->cellLength] = 0;
    Put(t, s->cell, (size_t)s->cellLength + 1);
    s->cellLength = 0;
    if (++s->column == s->columns) s->complete = true;
}

// A line end closes its row. A line that ends early gives its text after
// the last separator as one more cell, and empty cells after it; a line with
// nothing on it makes no row.
static void EndLine(TableText *t, TableLine *s) {
    if (s->content) {
        if (!s->complete && s->cellLength > 0) StoreCell(t, s);
        char end = kTableRowEnd;
        Put(t, &end, 1);
        ++t->rows;
    }
    s->column = 0;
    s->chars = 0;
    s->content = false;
    s->complete = false;
    s->cellLength = 0;
}

void ktTableSplitStart(TableLine *s, int columns, char separator) {
    memset(s, 0, sizeof *s);
    s->columns = columns;
    s->separator = separator;
}

void ktTableSplitChunk(TableText *t, TableLine *s, const char *chunk, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        char c = chunk[i];
        bool afterCr = s->afterCr;
        s->afterCr = c == '\r';
        if (c == '\n' || c == '\r') {
            // The stream turns CR LF into LF; a carriage return left alone
            // still ends a line, as files from older systems use it.
            if (!(c == '\n' && afterCr)) EndLine(t, s);
            continue;
        }
        if (s->chars >= kTableLineLimit) continue;
        ++s->chars;
        if (c == 0 || s->complete) continue;  // a cell cannot hold a NUL byte
        s->content = true;
        if (c == s->separator) StoreCell(t, s);
        else if (s->cellLength < kTableCellLimit) s->cell[s->cellLength++] = c;
        // beyond the limit the cell is cut and goes on to the next separator
    }
}

void ktTableSplitEnd(TableText *t, TableLine *s) { EndLine(t, s); }
