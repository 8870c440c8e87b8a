// Internal: a table file's bytes split into rows of cells, chunk by chunk,
// in memory. No file access and no platform calls: the reader feeds the
// chunks, and the fuzzer in fuzz/ builds the same source natively.
#ifndef KT_DATA_TABLESPLIT_H
#define KT_DATA_TABLESPLIT_H

#include <stddef.h>

enum {
    kTableCellLimit = 254,   // a cell read holds at most this many characters
    kTableLineLimit = 29999, // characters of a line read; the rest is ignored
};

// The cells as split: per cell a tag byte, the text and its terminator; per
// row an end byte. The caller frees bytes with free().
enum { kTableCellTag = 1, kTableRowEnd = 2 };

struct TableText {
    char *bytes;
    size_t used, room;
    bool failed;  // out of memory: bytes holds what fitted before
    int rows;
};

// One line's progress: cells end at the separator, the row at the column
// count; the rest of such a line is ignored.
struct TableLine {
    int columns;
    char separator;
    int column;     // cells stored in this row
    int chars;      // characters of the line so far
    bool content;   // any character other than a NUL byte
    bool complete;  // all the row's cells are stored
    bool afterCr;   // a line feed right after a carriage return ends nothing more
    int cellLength;
    char cell[kTableCellLimit + 1];
};

// A line state for rows of `columns` cells (at least 1) ended by `separator`.
void ktTableSplitStart(TableLine *line, int columns, char separator);
// Splits the next bytes; a line may run across chunks.
void ktTableSplitChunk(TableText *table, TableLine *line, const char *chunk, size_t count);
// The end of the file: closes the last line when it has no line end.
void ktTableSplitEnd(TableText *table, TableLine *line);

#endif
