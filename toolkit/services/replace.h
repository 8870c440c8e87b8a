// Internal: whole-file replacement. Every toolkit save that replaces a
// file's content writes a new file beside the target and moves it over the
// target only when every byte is on disk, so a failure at any point leaves
// the previous file as it was and no file of its own behind.
#ifndef KT_SERVICES_REPLACE_H
#define KT_SERVICES_REPLACE_H

#include <stddef.h>

#include "../toolkit.h"

enum { kReplaceBufferSize = 65536 };

enum KtReplaceResult {
    kReplaceDone = 0,
    kReplaceCannotCreate = 1,  // the target may not be written, or the move failed
    kReplaceWriteFailed = 2,   // a write or the flush failed
};

struct KtReplace {
    HANDLE file;
    BOOL failed;
    BOOL text;       // a line feed goes to disk as carriage return + line feed
    DWORD buffered;
    DWORD sent;      // bytes written to the new file
    const char *target;
    char beside[MAX_PATH];
    char buffer[kReplaceBufferSize];
};

// Opens the new file beside the target: empty, or a copy of the target to
// append to (copyTarget, when the target exists). kReplaceDone or
// kReplaceCannotCreate (then nothing is left open or on disk). A folder and
// a read-only file are refused: the move would replace them on some systems.
int ktReplaceBegin(KtReplace *r, const char *path, BOOL text, BOOL copyTarget);
// Buffered; a failure is kept and reported by ktReplaceCommit.
void ktReplaceWrite(KtReplace *r, const void *bytes, size_t count);
void ktReplaceWriteString(KtReplace *r, const char *text);
// Whether a write has failed so far (for writers that stop early).
BOOL ktReplaceFailed(const KtReplace *r);
// Flushes, closes and moves the new file over the target; on any failure
// deletes it and leaves the target untouched.
int ktReplaceCommit(KtReplace *r);
// Gives up: closes and deletes the new file.
void ktReplaceAbandon(KtReplace *r);

// A result above as the caller's own codes (kReplaceDone is 0 for all).
static inline int ktReplaceCode(int result, int cannotCreate, int writeFailed) {
    return result == kReplaceDone ? 0 : result == kReplaceWriteFailed ? writeFailed : cannotCreate;
}

// Test seam, a full disk stand-in: when 0 or more, the bytes that reach one
// new file stop after this many and the write fails. -1 (the default) is off.
extern long ktReplaceFailAfterBytes;

#endif
