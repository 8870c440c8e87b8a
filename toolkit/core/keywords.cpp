/*
 * Finds a keyword by walking the table one row at a time. Each row's first member is read as its
 * keyword and compared with the chosen function, and the first row that matches wins.
 */
#include "keywords.h"

#include <string.h>
#include <windows.h>

int ktKeywordIndex(const void *table, size_t rowSize, size_t rowCount, const char *text,
                   KtKeywordCompare compare) {
    if (!text) return -1;
    const char *row = (const char *)table;
    for (size_t i = 0; i < rowCount; ++i, row += rowSize) {
        const char *keyword = *(const char *const *)row;
        int order = compare == kCompareLstrcmpA ? lstrcmpA(keyword, text) : strcmp(keyword, text);
        if (order == 0) return (int)i;
    }
    return -1;
}
