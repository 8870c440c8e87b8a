// Internal: keyword tables. A table is an array of structs whose first
// member is `const char *keyword`; the rest of each row is its values.
// Every keyword of the toolkit is looked up here, so that a null keyword
// matches nothing everywhere.
#ifndef KT_CORE_KEYWORDS_H
#define KT_CORE_KEYWORDS_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// How a family compares its keywords. Both are exact and case-sensitive,
// but lstrcmpA sorts by the user's locale and ignores soft hyphens, so the
// two do not accept the same texts: each family keeps the one it documents.
typedef enum KtKeywordCompare {
    kCompareStrcmp,    // the runtime's strcmp: byte for byte
    kCompareLstrcmpA,  // the platform's lstrcmpA
} KtKeywordCompare;

// Index of the first row whose keyword equals the text, or -1; a null text
// matches nothing.
int ktKeywordIndex(const void *table, size_t rowSize, size_t rowCount, const char *text,
                   KtKeywordCompare compare);

#ifdef __cplusplus
}
#endif

#define KT_ARRAY_SIZE(a) (sizeof(a) / sizeof((a)[0]))

#ifdef __cplusplus
// The matching row of a keyword table, or null.
template <typename Row, size_t N>
static inline const Row *ktFindKeyword(const Row (&table)[N], const char *text,
                                       KtKeywordCompare compare = kCompareStrcmp) {
    int i = ktKeywordIndex(table, sizeof(Row), N, text, compare);
    return i < 0 ? NULL : &table[i];
}
#endif

#endif
