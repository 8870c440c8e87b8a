// Internal: lines of a stream as fgets reads them, with their true length.
// Standard C only (no platform calls), so the fuzzer in fuzz/ builds the
// same code natively over an in-memory stream.
#ifndef KT_SERVICES_LINEREADER_H
#define KT_SERVICES_LINEREADER_H

#include <stdio.h>
#include <string.h>

enum { kLineReaderMax = 2000 };  // a longer line is read as pieces of 1999

// fgets cannot report how many bytes it stored, and a NUL byte inside a
// line would hide the rest from strlen. The buffer is filled with line
// feeds beforehand, so the first line feed in it tells where fgets stopped;
// only the bytes the previous line used need refilling.
struct LineReader {
    FILE *file;
    int size;  // 2 .. kLineReaderMax
    int used;
    char text[kLineReaderMax];
};

static inline void LineReaderStart(LineReader *reader, FILE *file, int size) {
    reader->file = file;
    reader->size = size;
    reader->used = size;
}

// The length of the next line (its line feed included), or -1 at the end of
// the file or on a read error.
static inline int LineReaderNext(LineReader *reader) {
    memset(reader->text, '\n', reader->used);
    reader->used = reader->size;
    if (!fgets(reader->text, reader->size, reader->file)) return -1;
    // The first line feed is the line's own, with the terminator right after
    // it, or else the first fill byte, right after the terminator; none at
    // all means a full buffer. The search costs the line, not the buffer.
    const char *feed = (const char *)memchr(reader->text, '\n', reader->size);
    int length;
    if (!feed) length = reader->size - 1;
    else if (feed + 1 < reader->text + reader->size && feed[1] == 0) length = (int)(feed - reader->text) + 1;
    else length = (int)(feed - reader->text) - 1;
    reader->used = length + 1;
    return length;
}

// The next line without its length, for counts of lines alone: 0, or -1 at
// the end of the file or on a read error. A reader either measures every
// line or none.
static inline int LineReaderSkip(LineReader *reader) {
    return fgets(reader->text, reader->size, reader->file) ? 0 : -1;
}

#endif
