// The text-file line measurer over an in-memory stream: every length it
// reports, whatever NUL bytes the lines hold, is the length fgets stored
// (up to the next line feed, at most size - 1 bytes), the bytes match, and
// counting lines without measuring them gives as many.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "services/linereader.h"

// A failed check names itself; abort() makes it a finding.
#define Check(holds) \
    ((holds) ? (void)0 : (fprintf(stderr, "check failed: %s (%s:%d)\n", #holds, __FILE__, __LINE__), abort()))

// fgets's own rule, from the bytes.
static size_t NextLength(const char *text, size_t length, size_t at, int size) {
    size_t most = (size_t)size - 1, left = length - at;
    size_t n = left < most ? left : most;
    const char *feed = (const char *)memchr(text + at, '\n', n);
    return feed ? (size_t)(feed - (text + at)) + 1 : n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 3) return 0;
    int bufferSize = 2 + (data[0] | data[1] << 8) % (kLineReaderMax - 1);  // 2 .. 2000
    const char *text = (const char *)data + 2;
    size_t length = size - 2;

    FILE *file = fmemopen((void *)text, length, "r");
    Check(file != NULL);
    LineReader *reader = (LineReader *)malloc(sizeof *reader);
    LineReaderStart(reader, file, bufferSize);
    size_t at = 0;
    int lines = 0, got;
    while ((got = LineReaderNext(reader)) >= 0) {
        Check(at < length);
        size_t expected = NextLength(text, length, at, bufferSize);
        Check((size_t)got == expected);
        Check(memcmp(reader->text, text + at, expected) == 0);
        at += expected;
        ++lines;
    }
    Check(at == length);
    fclose(file);

    file = fmemopen((void *)text, length, "r");
    Check(file != NULL);
    LineReaderStart(reader, file, bufferSize);
    int skipped = 0;
    while (LineReaderSkip(reader) == 0) ++skipped;
    Check(skipped == lines);
    fclose(file);
    free(reader);
    return 0;
}
