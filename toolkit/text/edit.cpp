// Single-line edit fields that forward every key-down to their parent as a
// WM_COMMAND carrying the key code, and raise kt_AdvancePending on Tab/Enter.
// The bodies shared with the spin field live in textfield.cpp and take this
// family's own slots, brush and selection buffer.
#include <stdlib.h>
#include <string.h>

#include "../core/keywords.h"
#include "../core/verbs.h"
#include "textfield.h"

// The edit class's original window procedure, stored when the first field is subclassed;
// EditForwardProc passes every message it does not swallow on to it.
WNDPROC kt_EditPrevProc = NULL;
// Kept apart from kt_EditPrevProc so that password fields pass their messages on to their own
// original procedure.
WNDPROC kt_EditPasswordPrevProc = NULL;

static HBRUSH gEditBrush = NULL;
static char *gEditSelection = NULL;

struct StyleKeyword {
    const char *keyword;
    DWORD style;
};

// These number forms are accepted only at creation; "NL" gives a left-aligned field that takes
// digits only.
static const StyleKeyword kNumberAlignments[] = {
    {"NL", ES_NUMBER | ES_LEFT}, {"NC", ES_NUMBER | ES_CENTER}, {"NR", ES_NUMBER | ES_RIGHT},
};

// Creation also offers the number forms; re-creation only "L", "C" and "R".
static DWORD CreateAlignment(const char *keyword) {
    // A keyword outside this table falls back to the plain alignments, so "NC" gives ES_NUMBER |
    // ES_CENTER and "C" only the centred style.
    const StyleKeyword *k = ktFindKeyword(kNumberAlignments, keyword);
    return k ? k->style : ktFieldAlignment(keyword);
}

// Only a Tab or Enter character is kept from the control; it sets kt_AdvancePending instead of
// being typed.
static BOOL SwallowAdvanceChar(UINT m, WPARAM wp) {
    if (m != WM_CHAR || (wp != '\t' && wp != '\r')) return FALSE;
    kt_AdvancePending = 1;
    return TRUE;
}

static LRESULT CALLBACK EditForwardProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Keys that ktFieldIsCaretKey accepts skip the parent and reach the control, and a key is
    // swallowed only when ktFieldForwardKeyDown reports it handled.
    if (m == WM_KEYDOWN && !ktFieldIsCaretKey(wp) && ktFieldForwardKeyDown(w, wp)) return 0;
    if (SwallowAdvanceChar(m, wp)) return 0;
    return ktFieldPassOn(kt_EditPrevProc, w, m, wp, lp);
}

static LRESULT CALLBACK PasswordForwardProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Unlike the plain field, every key-down, caret keys included, is offered to the parent first.
    if (m == WM_KEYDOWN && ktFieldForwardKeyDown(w, wp)) return 0;
    if (SwallowAdvanceChar(m, wp)) return 0;
    return ktFieldPassOn(kt_EditPasswordPrevProc, w, m, wp, lp);
}

HWND kt_EditCreate(HWND parent, int x, int y, int width, int height, const char *align, int limit) {
    DWORD style = CreateAlignment(align) |
                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NOHIDESEL | ES_AUTOHSCROLL | WS_CLIPCHILDREN;
    return ktFieldCreateSubclassed(parent, WS_EX_CLIENTEDGE, style, x, y, width, height, limit,
                                   &kt_EditPrevProc, EditForwardProc);
}

HWND kt_EditCreatePassword(HWND parent, int x, int y, int width, int height, int limit) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_PASSWORD;
    return ktFieldCreateSubclassed(parent, WS_EX_CLIENTEDGE, style, x, y, width, height, limit,
                                   &kt_EditPasswordPrevProc, PasswordForwardProc);
}

HWND kt_EditModify(HWND field, int x, int y, int width, int height, const char *border,
                   const char *align, int limit) {
    DWORD exStyle, frame;
    ktFieldFrame(border, &exStyle, &frame);
    // Re-creation takes only the plain alignments, so a number form such as "NL" has no effect
    // here, and the style carries no ES_PASSWORD.
    DWORD style = ktFieldAlignment(align) | frame | WS_TABSTOP | WS_VISIBLE | WS_CHILD |
                  ES_NOHIDESEL | ES_AUTOHSCROLL;
    HWND successor = ktFieldRecreate(field, exStyle, style, x, y, width, height, limit);
    ktFieldSubclass(successor, &kt_EditPrevProc, EditForwardProc);
    return successor;
}

KT_VERB_SETTEXT_MESSAGE(Edit)
KT_VERB_GETTEXT_LIMITED(Edit)

int kt_EditGetTextSized(HWND field, char *buffer, int size) {
    // A null buffer or a size of zero or less reads nothing and returns 0.
    if (!buffer || size <= 0) return 0;
    // The buffer is emptied first so that it holds a string even when nothing is copied.
    buffer[0] = 0;
    // WM_GETTEXT copies at most size - 1 characters plus a terminator and returns the count, so a
    // size of 10 on a 20-character field returns 9.
    return (int)SendMessageA(field, WM_GETTEXT, (WPARAM)size, (LPARAM)buffer);
}

KT_FIELD_COPIES(Edit, gEditBrush, gEditSelection)

KT_VERB_CREATEFONT(Edit)
KT_VERB_SETFONT(Edit)
KT_VERBS_STANDARD(Edit, SW_SHOW)
