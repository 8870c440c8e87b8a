// Table file lines into cells: the splitter gives the same rows whatever the
// chunk boundaries, and the rows of a plain reference that reads the whole
// text at once: lines end at CR, LF or CR LF; a line's first 29,999
// characters count; NUL bytes are dropped; cells are cut at 254 characters;
// a row takes at most `columns` cells and its text after the last separator.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "data/tablesplit.h"

typedef std::vector<std::vector<std::string>> Rows;

// A failed check names itself; abort() makes it a finding.
#define Check(holds) \
    ((holds) ? (void)0 : (fprintf(stderr, "check failed: %s (%s:%d)\n", #holds, __FILE__, __LINE__), abort()))

static Rows Split(const char *text, size_t length, int columns, char separator, size_t chunk) {
    TableText table = {NULL, 0, 0, false, 0};
    TableLine *line = (TableLine *)malloc(sizeof *line);
    ktTableSplitStart(line, columns, separator);
    for (size_t at = 0; at < length; at += chunk)
        ktTableSplitChunk(&table, line, text + at, length - at < chunk ? length - at : chunk);
    ktTableSplitEnd(&table, line);
    free(line);
    Check(!table.failed);
    // Walked as the reader fills the list view.
    Rows rows;
    const char *p = table.bytes, *end = table.bytes + table.used;
    for (int row = 0; row < table.rows; ++row) {
        rows.emplace_back();
        while (p < end && *p == kTableCellTag) {
            size_t cell = strnlen(p + 1, (size_t)(end - p - 1));
            Check(p + 1 + cell < end);
            rows.back().emplace_back(p + 1, cell);
            p += cell + 2;
        }
        Check(p < end && *p == kTableRowEnd);
        ++p;
    }
    Check(p == end);
    free(table.bytes);
    return rows;
}

static void AddRow(Rows *rows, const std::string &line, int columns, char separator) {
    std::string kept = line.substr(0, kTableLineLimit);
    if (kept.find_first_not_of('\0') == std::string::npos) return;
    std::vector<std::string> cells;
    std::string cell;
    for (char c : kept) {
        if (c == 0) continue;
        if ((int)cells.size() == columns) break;
        if (c == separator) {
            cells.push_back(cell.substr(0, kTableCellLimit));
            cell.clear();
        } else {
            cell += c;
        }
    }
    if ((int)cells.size() < columns && !cell.empty()) cells.push_back(cell.substr(0, kTableCellLimit));
    rows->push_back(cells);
}

static Rows Reference(const char *text, size_t length, int columns, char separator) {
    Rows rows;
    std::string line;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '\n' && i > 0 && text[i - 1] == '\r') continue;
        if (c == '\n' || c == '\r') {
            AddRow(&rows, line, columns, separator);
            line.clear();
        } else {
            line += c;
        }
    }
    AddRow(&rows, line, columns, separator);
    return rows;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 3) return 0;
    static const char kSeparators[] = {',', '.', '\t', ' ', '*', '+', '-', '|'};
    int columns = 1 + data[0] % 8;
    // Mostly the keywords' characters; any byte as a separator character too.
    char separator = data[1] < 128 ? kSeparators[data[1] % 8] : (char)data[1];
    size_t chunk = 1 + data[2];
    const char *text = (const char *)data + 3;
    size_t length = size - 3;

    Rows whole = Split(text, length, columns, separator, length ? length : 1);
    Check(Split(text, length, columns, separator, chunk) == whole);
    Check(Reference(text, length, columns, separator) == whole);
    return 0;
}
