// Character formatting of the rich text editor: a given range, or what a
// scan of the text finds (whole words, line tails after a marker, blocks
// between two markers). The rule a reader could miss: the format record
// starts from the selection as it is at the call, so the operations add
// effects to what was there and never take italic, underline or strikeout
// away; and the scans leave the selection on the last range formatted, or
// on the whole text when they formatted nothing.
#include <stdlib.h>
#include <string.h>

#include <richedit.h>

#include "richdraw.h"

static const DWORD kFormatMask =
    CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
static const DWORD kEffectBits = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT;

enum { kTwips = 20 };

// The byte a whole-word test sees before the first character: the start of
// the text bounds a word as a separator does.
static const unsigned char kBeforeText = ' ';

// ---- The format record ----------------------------------------------------------

// dropBoldOnZero: FormatRange's effects 0 means "not bold" rather than
// "keep what the selection had".
static CHARFORMATA BuildFormat(HWND editor, const char *face, int size, int effects, COLORREF colour,
                               bool dropBoldOnZero) {
    CHARFORMATA read;
    memset(&read, 0, sizeof read);
    read.cbSize = sizeof read;
    SendMessageA(editor, EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&read);

    CHARFORMATA format;
    memset(&format, 0, sizeof format);
    format.cbSize = sizeof format;
    format.dwMask = kFormatMask;
    // Only effects uniform over the selection are carried; the argument is
    // cut to the four effects, so no auto-colour bit can cancel the colour.
    DWORD carried = read.dwEffects & read.dwMask & kEffectBits;
    if (dropBoldOnZero && effects == 0) carried &= ~(DWORD)CFE_BOLD;
    format.dwEffects = ((DWORD)effects & kEffectBits) | carried;
    format.yHeight = size > 0 ? (LONG)size * kTwips : read.yHeight;
    format.crTextColor = colour;
    format.bCharSet = read.bCharSet;
    format.bPitchAndFamily = read.bPitchAndFamily;
    // A longer face name is cut to the record's 31 characters.
    lstrcpynA(format.szFaceName, face ? face : read.szFaceName, sizeof format.szFaceName);
    return format;
}

// An empty range formats the word it lies in (SCF_WORD). Only then: Wine's
// control also formats the word at the end of a selection that is not empty.
static void Apply(HWND editor, LONG first, LONG end, const CHARFORMATA *format) {
    kt_WordProcSetSel(editor, (int)first, (int)end);
    WPARAM scope = first == end ? SCF_SELECTION | SCF_WORD : SCF_SELECTION;
    SendMessageA(editor, EM_SETCHARFORMAT, scope, (LPARAM)format);
}

int kt_WordProcFormatRange(HWND editor, int first, int end, const char *face, int size, int effects,
                           COLORREF colour) {
    int caret = kt_WordProcCaretPos(editor, "FORMAT");
    if (kt_WordProcGetLength(editor) < 1) return -1;
    CHARFORMATA format = BuildFormat(editor, face, size, effects, colour, true);
    Apply(editor, first, end, &format);
    return caret;
}

// ---- Scanning -----------------------------------------------------------------

// The whole text as read, which also selects it. Its positions are the
// control's: the 1.0 control counts a line break as the two characters CR LF
// that the read gives.
struct ScanText {
    char *bytes;
    LONG count;
};

struct Scan {
    CHARFORMATA format;
    ScanText text;
    BOOL locked;
};

// Two bytes a character: room for any code page's conversion; the read
// itself stops at the text's length.
static void ReadText(HWND editor, ScanText *text) {
    LONG length = kt_WordProcGetLength(editor);
    int size = length * 2 + 2;
    text->bytes = (char *)calloc((size_t)size, 1);
    text->count = text->bytes ? kt_WordProcGetTextSized(editor, text->bytes, size) : 0;
    if (!text->bytes) kt_WordProcSelectAll(editor);
}

// Builds the record from the selection before the read moves it; false for
// an empty editor, which is left as it was. The editor draws once, at the
// end, instead of at every range formatted.
static bool BeginScan(HWND editor, const char *face, int size, int effects, COLORREF colour, Scan *scan) {
    if (kt_WordProcGetLength(editor) < 1) return false;
    scan->format = BuildFormat(editor, face, size, effects, colour, false);
    scan->locked = ktRichLockRedraw(editor);
    ReadText(editor, &scan->text);
    return true;
}

static void EndScan(HWND editor, Scan *scan) {
    free(scan->text.bytes);
    ktRichUnlockRedraw(editor, scan->locked);
}

// The scan range clamped to the text: a start before it or past it never
// reads outside the copy.
static LONG ScanFirst(int from) { return from > 0 ? from : 0; }
static LONG ScanEnd(const ScanText &text, int to) { return to < text.count ? to : text.count; }

static unsigned char ByteAt(const ScanText &text, LONG p) {
    return p >= 0 && p < text.count ? (unsigned char)text.bytes[p] : 0;
}

// An empty or null marker occurs nowhere.
static bool OccursAt(const ScanText &text, LONG p, const char *marker, LONG n) {
    return n > 0 && p + n <= text.count && memcmp(text.bytes + p, marker, (size_t)n) == 0;
}

static LONG LengthOf(const char *marker) { return marker ? (LONG)strlen(marker) : 0; }

enum ByteClass { kWordByte, kSeparatorByte, kOtherByte };

// Windows-1252: digits, ASCII letters and 0xA2..0xFE (accented letters
// among them) make words; control bytes below Tab and 0xFF are neither.
static ByteClass ClassOf(unsigned char b) {
    if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= 0xA2 && b <= 0xFE))
        return kWordByte;
    if (b < 0x09 || b == 0xFF) return kOtherByte;
    return kSeparatorByte;
}

int kt_WordProcFormatWord(HWND editor, int from, int to, const char *word, const char *face, int size,
                          int effects, COLORREF colour) {
    int result = kt_WordProcCaretPos(editor, "NOFORMAT");
    Scan scan;
    if (!BeginScan(editor, face, size, effects, colour, &scan)) return -1;
    const ScanText &text = scan.text;
    LONG n = LengthOf(word);
    for (LONG p = ScanFirst(from), end = ScanEnd(text, to); p < end && text.bytes[p]; ++p) {
        ByteClass before = ClassOf(p > 0 ? ByteAt(text, p - 1) : kBeforeText);
        ByteClass after = ClassOf(ByteAt(text, p + n));
        if (before == kWordByte || after == kWordByte) continue;
        if (before != kSeparatorByte && after != kSeparatorByte) continue;
        if (OccursAt(text, p, word, n)) {
            Apply(editor, p, p + n, &scan.format);
            result = (int)p;
        }
    }
    EndScan(editor, &scan);
    return result;
}

int kt_WordProcFormatToLineEnd(HWND editor, int from, int to, const char *marker, const char *face, int size,
                               int effects, COLORREF colour) {
    Scan scan;
    if (!BeginScan(editor, face, size, effects, colour, &scan)) return -1;
    const ScanText &text = scan.text;
    LONG n = LengthOf(marker);
    LONG start = 0;
    bool marked = false;
    for (LONG p = ScanFirst(from), end = ScanEnd(text, to); p < end && text.bytes[p]; ++p) {
        if (!marked && OccursAt(text, p, marker, n)) {
            start = p;
            marked = true;
        }
        if (marked && text.bytes[p] == '\n') {
            // A marker that begins with the line feed leaves no tail; an empty
            // range would format the word beside it.
            if (p > start) Apply(editor, start, p, &scan.format);
            marked = false;
        }
    }
    EndScan(editor, &scan);
    return (int)start;
}

int kt_WordProcFormatBlock(HWND editor, int from, int to, const char *opening, const char *closing,
                           const char *face, int size, int effects, COLORREF colour) {
    Scan scan;
    if (!BeginScan(editor, face, size, effects, colour, &scan)) return -1;
    const ScanText &text = scan.text;
    LONG nOpen = LengthOf(opening), k = LengthOf(closing);
    LONG result = 0, start = 0;
    bool open = false;
    for (LONG p = ScanFirst(from), end = ScanEnd(text, to); p < end && text.bytes[p]; ++p) {
        if (OccursAt(text, p, closing, k)) {
            if (open) {
                Apply(editor, start, p + k, &scan.format);
                result = p + k;
                open = false;
            } else {
                result = 0;
            }
        } else if (!open && OccursAt(text, p, opening, nOpen)) {
            start = p;
            open = true;
            result = p + k;
        }
    }
    EndScan(editor, &scan);
    return (int)result;
}
