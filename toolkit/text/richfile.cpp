// Files and search of the rich text editor. A name ending in "rtf" (any
// case, no dot needed) is Rich Text Format, any other plain text. The rule a
// reader could miss: a save writes a new file beside the target and replaces
// the target only when the whole content was written, so a failed save keeps
// both the previous file and the modify flag.
#include <stdlib.h>
#include <string.h>

#include <richedit.h>

#include "../core/keywords.h"
#include "../services/replace.h"
#include "../toolkit.h"

enum { kNotFoundDown = 1, kNotFoundUp = -1, kUnknownDirection = 2, kEmptyEditor = 3 };

static const int kCannotOpen = -2;
static const int kNothingMoved = -3;

static WPARAM FormatOf(const char *path) {
    size_t length = path ? strlen(path) : 0;
    return length >= 3 && lstrcmpiA(path + length - 3, "RTF") == 0 ? SF_RTF : SF_TEXT;
}

struct FileStream {
    HANDLE file;
    BOOL failed;
    DWORD budget;  // bytes still to hand over; the rest of the file is not read
    BOOL rtf;
    // Where the RTF filter is: after a backslash, inside a control word's
    // letters or its number, and how long that part is so far.
    enum { kText, kBackslash, kLetters, kNumber } state;
    int run;
};

// Wine's RTF reader collects a control word with its number in a buffer of
// 1024 bytes without a bound: a longer one corrupts its heap and the process
// dies later. RTF's own rule is at most 32 letters and a 16-bit number, so
// letters and digits beyond that are dropped before the control sees them.
enum { kMaxControlLetters = 32, kMaxControlNumber = 11 };

static BOOL KeepRtfByte(FileStream *s, BYTE c) {
    BOOL letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    BOOL digit = (c >= '0' && c <= '9') || c == '-';
    switch (s->state) {
    case FileStream::kBackslash:
        s->state = letter ? FileStream::kLetters : FileStream::kText;
        s->run = 1;
        return TRUE;
    case FileStream::kLetters:
        if (letter) return ++s->run <= kMaxControlLetters;
        if (digit) {
            s->state = FileStream::kNumber;
            s->run = 1;
            return TRUE;
        }
        break;
    case FileStream::kNumber:
        if (digit && !(c == '-')) return ++s->run <= kMaxControlNumber;
        break;
    case FileStream::kText:
        break;
    }
    s->state = c == '\\' ? FileStream::kBackslash : FileStream::kText;
    return TRUE;
}

// Drops the bytes the filter refuses; returns how many are kept.
static DWORD FilterRtf(FileStream *s, BYTE *bytes, DWORD count) {
    DWORD kept = 0;
    for (DWORD i = 0; i < count; ++i)
        if (KeepRtfByte(s, bytes[i])) bytes[kept++] = bytes[i];
    return kept;
}

static DWORD CALLBACK WriteToFile(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG *written) {
    KtReplace *file = (KtReplace *)cookie;
    ktReplaceWrite(file, bytes, (size_t)count);
    BOOL ok = !ktReplaceFailed(file);
    *written = ok ? count : 0;
    return ok ? 0 : 1;
}

static DWORD CALLBACK ReadFromFile(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG *read) {
    FileStream *s = (FileStream *)cookie;
    DWORD done = 0;
    BOOL ok = TRUE;
    // A chunk the filter empties entirely must not look like the end.
    do {
        DWORD wanted = (DWORD)count < s->budget ? (DWORD)count : s->budget;
        done = 0;
        ok = wanted == 0 || ReadFile(s->file, bytes, wanted, &done, NULL);
        s->budget -= done;
        if (ok && s->rtf && done > 0) {
            DWORD kept = FilterRtf(s, bytes, done);
            if (kept == 0) continue;
            done = kept;
        }
        break;
    } while (ok);
    *read = (LONG)done;
    if (!ok) s->failed = TRUE;
    return ok ? 0 : 1;
}

int kt_WordProcSaveFile(HWND editor, const char *path) {
    KtReplace out;
    if (ktReplaceBegin(&out, path, FALSE, FALSE) != kReplaceDone) return kCannotOpen;
    EDITSTREAM stream = {(DWORD_PTR)&out, 0, WriteToFile};
    int written = (int)SendMessageA(editor, EM_STREAMOUT, FormatOf(path), (LPARAM)&stream);
    if (stream.dwError != 0) {
        ktReplaceAbandon(&out);
        return kNothingMoved;
    }
    int result = ktReplaceCode(ktReplaceCommit(&out), kCannotOpen, kNothingMoved);
    if (result != 0) return result;
    SendMessageA(editor, EM_SETMODIFY, FALSE, 0);
    return written > 0 ? written : kNothingMoved;
}

// Read access, sharing reads and writes: a read-only file, or one another
// program holds open, loads too. A missing file is made empty. The control
// (Wine's at least) streams in past its text limit: plain text is read only
// as far as the limit can use (a CR LF may count as one character), and what
// lies beyond the limit is cut, so a huge file neither fills the memory nor
// takes minutes.
int kt_WordProcLoadFile(HWND editor, const char *path) {
    if (!path || !*path) return kCannotOpen;
    WPARAM format = FormatOf(path);
    DWORD limit = (DWORD)SendMessageA(editor, EM_GETLIMITTEXT, 0, 0);
    DWORD budget = format == SF_TEXT && limit < MAXDWORD / 2 - 2 ? 2 * limit + 2 : MAXDWORD;
    FileStream in = {CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_FLAG_SEQUENTIAL_SCAN, NULL),
                     FALSE, budget, format == SF_RTF, FileStream::kText, 0};
    if (in.file == INVALID_HANDLE_VALUE) return kCannotOpen;
    EDITSTREAM stream = {(DWORD_PTR)&in, 0, ReadFromFile};
    int read = (int)SendMessageA(editor, EM_STREAMIN, format, (LPARAM)&stream);
    CloseHandle(in.file);
    int length = GetWindowTextLengthA(editor);
    if (limit > 0 && (DWORD)length > limit) {
        SendMessageA(editor, EM_SETSEL, (WPARAM)limit, (LPARAM)-1);
        SendMessageA(editor, EM_REPLACESEL, FALSE, (LPARAM)"");
        SendMessageA(editor, EM_SETSEL, 0, 0);
        if (read > (int)limit) read = (int)limit;
    }
    SendMessageA(editor, EM_SETMODIFY, FALSE, 0);
    return read > 0 ? read : kNothingMoved;
}

int kt_WordProcAskSave(HWND editor, const char *caption, const char *text) {
    if (!SendMessageA(editor, EM_GETMODIFY, 0, 0)) return 0;
    switch (MessageBoxA(editor, text, caption, MB_YESNOCANCEL)) {
    case IDYES:
        return 1;
    case IDCANCEL:
        return 2;
    case IDNO:
        return 3;
    default:
        return 0;
    }
}

// ---- Search -----------------------------------------------------------------

struct DirectionKeyword {
    const char *keyword;
    int notFound;
};

static const DirectionKeyword kDirections[] = {{"D", kNotFoundDown}, {"U", kNotFoundUp}};

struct CaseKeyword {
    const char *keyword;
};

static const CaseKeyword kMatchCase[] = {{"M"}};

static LONG Find(HWND editor, LONG first, LONG end, const char *needle, DWORD flags, CHARRANGE *found) {
    FINDTEXTEXA find;
    find.chrg.cpMin = first;
    find.chrg.cpMax = end;
    find.lpstrText = needle;
    find.chrgText.cpMin = find.chrgText.cpMax = -1;
    LONG at = (LONG)SendMessageA(editor, EM_FINDTEXTEX, flags, (LPARAM)&find);
    *found = find.chrgText;
    return at;
}

static void Select(HWND editor, CHARRANGE range) { SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&range); }

// Down starts one past the caret, so a repeated search moves on from a hit
// left selected. Up moves a window of the needle's length towards the
// start: the first hit is the occurrence ending closest before the caret.
static int SearchFrom(HWND editor, LONG caret, LONG length, const char *needle, DWORD flags, int notFound) {
    CHARRANGE found;
    if (notFound == kNotFoundDown) {
        if (caret + 1 > length || Find(editor, caret + 1, length, needle, flags, &found) < 0) return notFound;
        Select(editor, found);
        return 0;
    }
    LONG n = (LONG)strlen(needle);
    for (LONG start = caret - n; start >= 0; --start) {
        if (Find(editor, start, start + n, needle, flags, &found) >= 0 && found.cpMax - found.cpMin >= n) {
            Select(editor, found);
            return 0;
        }
    }
    return notFound;
}

int kt_WordProcSearch(HWND editor, const char *text, int source, const char *direction, const char *caseKeyword) {
    DWORD flags = FR_DOWN;
    if (ktFindKeyword(kMatchCase, caseKeyword, kCompareLstrcmpA)) flags |= FR_MATCHCASE;
    const char *needle = text;
    if (source == 1) {
        // Before any Find message there is no record: nothing to search for.
        const FINDREPLACEA *record = kt_FindRecord;
        needle = record ? record->lpstrFindWhat : NULL;
        flags = FR_DOWN | (record && (record->Flags & FR_MATCHCASE) ? FR_MATCHCASE : 0);
    }
    LONG length = (LONG)SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0);
    if (length < 1) return kEmptyEditor;
    const DirectionKeyword *d = ktFindKeyword(kDirections, direction, kCompareLstrcmpA);
    if (!d) return kUnknownDirection;
    if (!needle || !*needle) return d->notFound;
    // A copy: the record's text may change while the search runs.
    char *own = (char *)malloc(strlen(needle) + 1);
    if (!own) return d->notFound;
    strcpy(own, needle);
    CHARRANGE selection = {0, 0};
    SendMessageA(editor, EM_EXGETSEL, 0, (LPARAM)&selection);
    HCURSOR previous = SetCursor(LoadCursor(NULL, IDC_WAIT));
    int result = SearchFrom(editor, selection.cpMin, length, own, flags, d->notFound);
    SetCursor(previous);
    free(own);
    return result;
}
