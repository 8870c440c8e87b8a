// Whole-file replacement shared by every save of the toolkit. The rule a
// reader could miss: the new file lives in the target's own folder, so the
// final move is a rename on one volume and the target is either the old file
// or the new one, never a part of either.
#include "replace.h"

#include <stdio.h>
#include <string.h>

long ktReplaceFailAfterBytes = -1;

enum { kNameTries = 100 };

// The target's folder, with its separator, or "" for a bare name; FALSE when
// no name fits beside it.
static BOOL FolderOf(const char *path, char *folder, size_t size) {
    const char *end = path;
    for (const char *p = path; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':') end = p + 1;
    size_t length = (size_t)(end - path);
    if (length >= size) return FALSE;
    memcpy(folder, path, length);
    folder[length] = 0;
    return TRUE;
}

static void Reset(KtReplace *r, const char *path, BOOL text) {
    r->file = INVALID_HANDLE_VALUE;
    r->failed = FALSE;
    r->text = text;
    r->buffered = 0;
    r->sent = 0;
    r->target = path;
    r->beside[0] = 0;
}

// Short names ("~kt<process>-<n>.tmp"), so that a target whose path nearly
// fills MAX_PATH still gets one; CREATE_NEW makes each ours alone.
static HANDLE CreateBeside(KtReplace *r, const char *folder, BOOL copyTarget) {
    static unsigned serial;
    for (int i = 0; i < kNameTries; ++i) {
        int length = snprintf(r->beside, sizeof r->beside, "%s~kt%lx-%u.tmp", folder, GetCurrentProcessId(),
                              serial++);
        if (length < 0 || length >= (int)sizeof r->beside) return INVALID_HANDLE_VALUE;
        HANDLE file;
        if (copyTarget) {
            if (!CopyFileA(r->target, r->beside, TRUE)) {
                file = INVALID_HANDLE_VALUE;
            } else {
                // The copy takes the target's attributes: it must stay writable.
                SetFileAttributesA(r->beside, FILE_ATTRIBUTE_NORMAL);
                file = CreateFileA(r->beside, GENERIC_WRITE, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
                if (file == INVALID_HANDLE_VALUE || SetFilePointer(file, 0, NULL, FILE_END) == INVALID_SET_FILE_POINTER) {
                    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
                    DeleteFileA(r->beside);
                    return INVALID_HANDLE_VALUE;
                }
            }
        } else {
            file = CreateFileA(r->beside, GENERIC_WRITE, 0, NULL, CREATE_NEW,
                               FILE_ATTRIBUTE_ARCHIVE | FILE_FLAG_SEQUENTIAL_SCAN, NULL);
        }
        if (file != INVALID_HANDLE_VALUE) return file;
        DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return INVALID_HANDLE_VALUE;
    }
    return INVALID_HANDLE_VALUE;
}

int ktReplaceBegin(KtReplace *r, const char *path, BOOL text, BOOL copyTarget) {
    Reset(r, path, text);
    if (!path || !*path) return kReplaceCannotCreate;
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return kReplaceCannotCreate;
    char folder[MAX_PATH];
    if (!FolderOf(path, folder, sizeof folder)) return kReplaceCannotCreate;
    r->file = CreateBeside(r, folder, copyTarget && attributes != INVALID_FILE_ATTRIBUTES);
    if (r->file == INVALID_HANDLE_VALUE) {
        r->beside[0] = 0;
        return kReplaceCannotCreate;
    }
    return kReplaceDone;
}

// The write that reaches the disk, cut short by the test seam.
static BOOL WriteOut(KtReplace *r, const char *bytes, DWORD count) {
    DWORD allowed = count;
    BOOL cut = FALSE;
    if (ktReplaceFailAfterBytes >= 0) {
        long room = ktReplaceFailAfterBytes - (long)r->sent;
        if (room < (long)count) {
            allowed = room > 0 ? (DWORD)room : 0;
            cut = TRUE;
        }
    }
    DWORD done = 0;
    BOOL ok = WriteFile(r->file, bytes, allowed, &done, NULL) && done == allowed;
    r->sent += done;
    return ok && !cut;
}

static void Flush(KtReplace *r) {
    if (!r->failed && r->buffered > 0 && !WriteOut(r, r->buffer, r->buffered)) r->failed = TRUE;
    r->buffered = 0;
}

static void PutBytes(KtReplace *r, const char *p, size_t count) {
    // A run longer than the buffer goes out in one write, past the buffer.
    if (count >= sizeof r->buffer && count <= MAXDWORD) {
        Flush(r);
        if (!r->failed && !WriteOut(r, p, (DWORD)count)) r->failed = TRUE;
        return;
    }
    while (count > 0 && !r->failed) {
        size_t room = sizeof r->buffer - r->buffered;
        size_t take = count < room ? count : room;
        memcpy(r->buffer + r->buffered, p, take);
        r->buffered += (DWORD)take;
        p += take;
        count -= take;
        if (r->buffered == sizeof r->buffer) Flush(r);
    }
}

void ktReplaceWrite(KtReplace *r, const void *bytes, size_t count) {
    if (r->file == INVALID_HANDLE_VALUE || r->failed) return;
    const char *p = (const char *)bytes;
    if (!r->text) {
        PutBytes(r, p, count);
        return;
    }
    // Runs between line feeds go in whole; each line feed as CR LF.
    while (count > 0 && !r->failed) {
        const char *feed = (const char *)memchr(p, '\n', count);
        size_t run = feed ? (size_t)(feed - p) : count;
        PutBytes(r, p, run);
        if (!feed) break;
        PutBytes(r, "\r\n", 2);
        p = feed + 1;
        count -= run + 1;
    }
}

void ktReplaceWriteString(KtReplace *r, const char *text) {
    if (text) ktReplaceWrite(r, text, strlen(text));
}

BOOL ktReplaceFailed(const KtReplace *r) { return r->failed || r->file == INVALID_HANDLE_VALUE; }

void ktReplaceAbandon(KtReplace *r) {
    if (r->file != INVALID_HANDLE_VALUE) CloseHandle(r->file);
    if (r->beside[0]) DeleteFileA(r->beside);
    r->file = INVALID_HANDLE_VALUE;
    r->beside[0] = 0;
}

int ktReplaceCommit(KtReplace *r) {
    if (r->file == INVALID_HANDLE_VALUE) return kReplaceCannotCreate;
    Flush(r);
    BOOL written = !r->failed && FlushFileBuffers(r->file);
    written = CloseHandle(r->file) && written;
    r->file = INVALID_HANDLE_VALUE;
    if (!written) {
        ktReplaceAbandon(r);
        return kReplaceWriteFailed;
    }
    if (!MoveFileExA(r->beside, r->target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ktReplaceAbandon(r);
        return kReplaceCannotCreate;
    }
    r->beside[0] = 0;
    return kReplaceDone;
}
