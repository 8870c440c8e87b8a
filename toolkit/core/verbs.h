// The common window verbs, written once. Each control family exposes its own
// copies (kt_EditMove, kt_ButtonMove, ...) through the KT_VERB_* macros below,
// which define thin C functions that call these bodies. The macros give each
// copy C linkage themselves; the library is built with
// -Werror=missing-declarations, so a copy that toolkit.h does not declare
// fails to build.
#ifndef KT_CORE_VERBS_H
#define KT_CORE_VERBS_H

#include "../toolkit.h"

#ifdef __cplusplus
extern "C" {
#endif

int ktVerbDestroy(HWND w);
int ktVerbHide(HWND w);
int ktVerbShow(HWND w, int showCommand);
int ktVerbMove(HWND w, int x, int y);
int ktVerbCenter(HWND w);
int ktVerbGetPos(HWND w);
int ktVerbResize(HWND w, int width, int height);
int ktVerbGetSize(HWND w);
int ktVerbFitParent(HWND w, int x, int y, int widthDiff, int heightDiff);
int ktVerbDisable(HWND w);
int ktVerbEnable(HWND w);
int ktVerbRedraw(HWND w);
int ktVerbRedrawKeyword(HWND w, const char *erase);
// "ERASED" or "UNERASED"; 1 for any other keyword. A null rectangle is the whole window.
int ktInvalidateByKeyword(HWND w, const RECT *rect, const char *erase);
HWND ktVerbSetFocus(HWND w);
HWND ktVerbClearFocus(void);
int ktVerbHasFocus(HWND w);
int ktVerbSetTextMessage(HWND w, const char *text);
int ktVerbSetWindowText(HWND w, const char *text);
// WM_GETTEXT with the control's limit + slack as the size, or, for a limit
// above 65534, no more than the whole text and its terminator.
int ktVerbGetTextLimited(HWND w, char *buffer, int slack);
HFONT ktVerbCreateFont(HWND w, int points, int weight, int style, int unused, const char *face);
int ktVerbSetFont(HWND w, HFONT font);
int ktVerbSetBackColor(HWND w, COLORREF color);
// Makes a solid brush of the colour the class background of the window,
// deletes the brush it replaces when this toolkit made it, and repaints.
void ktReplaceBackgroundBrush(HWND w, COLORREF color);
// Deletes a brush that the toolkit made and that no class holds any more;
// any other brush is left alone.
void ktReleaseBackgroundBrush(HBRUSH brush);
int ktVerbPress(HWND w);
int ktVerbRelease(HWND w);
int ktVerbGetState(HWND w);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#define KT_VERB_LINKAGE extern "C"
#else
#define KT_VERB_LINKAGE
#endif

#define KT_VERB_DESTROY(F) KT_VERB_LINKAGE int kt_##F##Destroy(HWND w) { return ktVerbDestroy(w); }
#define KT_VERB_HIDE(F) KT_VERB_LINKAGE int kt_##F##Hide(HWND w) { return ktVerbHide(w); }
#define KT_VERB_SHOW(F, command) KT_VERB_LINKAGE int kt_##F##Show(HWND w) { return ktVerbShow(w, command); }
#define KT_VERB_MOVE(F) KT_VERB_LINKAGE int kt_##F##Move(HWND w, int x, int y) { return ktVerbMove(w, x, y); }
#define KT_VERB_CENTER(F) KT_VERB_LINKAGE int kt_##F##Center(HWND w) { return ktVerbCenter(w); }
#define KT_VERB_GETPOS(F) KT_VERB_LINKAGE int kt_##F##GetPos(HWND w) { return ktVerbGetPos(w); }
#define KT_VERB_RESIZE(F) \
    KT_VERB_LINKAGE int kt_##F##Resize(HWND w, int width, int height) { return ktVerbResize(w, width, height); }
#define KT_VERB_GETSIZE(F) KT_VERB_LINKAGE int kt_##F##GetSize(HWND w) { return ktVerbGetSize(w); }
#define KT_VERB_FITPARENT(F)                                             \
    KT_VERB_LINKAGE int kt_##F##FitParent(HWND w, int x, int y, int dw, int dh) {      \
        return ktVerbFitParent(w, x, y, dw, dh);                         \
    }
#define KT_VERB_DISABLE(F) KT_VERB_LINKAGE int kt_##F##Disable(HWND w) { return ktVerbDisable(w); }
#define KT_VERB_ENABLE(F) KT_VERB_LINKAGE int kt_##F##Enable(HWND w) { return ktVerbEnable(w); }
#define KT_VERB_REDRAW(F) KT_VERB_LINKAGE int kt_##F##Redraw(HWND w) { return ktVerbRedraw(w); }
#define KT_VERB_REDRAW_KEYWORD(F) \
    KT_VERB_LINKAGE int kt_##F##Redraw(HWND w, const char *erase) { return ktVerbRedrawKeyword(w, erase); }
#define KT_VERB_SETFOCUS(F) KT_VERB_LINKAGE HWND kt_##F##SetFocus(HWND w) { return ktVerbSetFocus(w); }
#define KT_VERB_CLEARFOCUS(F) KT_VERB_LINKAGE HWND kt_##F##ClearFocus(void) { return ktVerbClearFocus(); }
#define KT_VERB_HASFOCUS(F) KT_VERB_LINKAGE int kt_##F##HasFocus(HWND w) { return ktVerbHasFocus(w); }
#define KT_VERB_SETTEXT_MESSAGE(F) \
    KT_VERB_LINKAGE int kt_##F##SetText(HWND w, const char *text) { return ktVerbSetTextMessage(w, text); }
#define KT_VERB_SETTEXT_WINDOW(F) \
    KT_VERB_LINKAGE int kt_##F##SetText(HWND w, const char *text) { return ktVerbSetWindowText(w, text); }
#define KT_VERB_GETTEXT_LIMITED(F) \
    KT_VERB_LINKAGE int kt_##F##GetText(HWND w, char *buffer) { return ktVerbGetTextLimited(w, buffer, 2); }
#define KT_VERB_CREATEFONT(F)                                                               \
    KT_VERB_LINKAGE HFONT kt_##F##CreateFont(HWND w, int points, int weight, int style, int unused,       \
                             const char *face) {                                          \
        return ktVerbCreateFont(w, points, weight, style, unused, face);                  \
    }
#define KT_VERB_SETFONT(F) KT_VERB_LINKAGE int kt_##F##SetFont(HWND w, HFONT font) { return ktVerbSetFont(w, font); }
#define KT_VERB_SETBACKCOLOR(F) \
    KT_VERB_LINKAGE int kt_##F##SetBackColor(HWND w, COLORREF color) { return ktVerbSetBackColor(w, color); }
#define KT_VERB_PRESS(F) KT_VERB_LINKAGE int kt_##F##Press(HWND w) { return ktVerbPress(w); }
#define KT_VERB_RELEASE(F) KT_VERB_LINKAGE int kt_##F##Release(HWND w) { return ktVerbRelease(w); }
#define KT_VERB_GETSTATE(F) KT_VERB_LINKAGE int kt_##F##GetState(HWND w) { return ktVerbGetState(w); }

// The full verb set, for a family whose copies all behave as defined here.
#define KT_VERBS_STANDARD(F, showCommand)                                                   \
    KT_VERB_DESTROY(F) KT_VERB_HIDE(F) KT_VERB_SHOW(F, showCommand) KT_VERB_MOVE(F)      \
    KT_VERB_CENTER(F) KT_VERB_GETPOS(F) KT_VERB_RESIZE(F) KT_VERB_GETSIZE(F)              \
    KT_VERB_FITPARENT(F) KT_VERB_DISABLE(F) KT_VERB_ENABLE(F) KT_VERB_REDRAW(F)           \
    KT_VERB_SETFOCUS(F) KT_VERB_HASFOCUS(F)

#endif
