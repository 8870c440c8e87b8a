// Internal: what windows standing on the screen share, top-level windows and
// dialogs alike: the restyle, look, sizing and show keywords, the steps of a
// restyle, and the verbs that work in screen coordinates. A family passes
// its own state (its never-flattened flag) and says how its restyle differs.
#ifndef KT_CORE_TOPLEVEL_H
#define KT_CORE_TOPLEVEL_H

#include "../toolkit.h"

struct KtTopFamily {
    int *neverFlattened;  // the family's own flag, cleared by a flattening look
    BOOL clearsLast;      // a restyle leaves kt_LastX and kt_LastY at 0
    // The frame is recomputed by the move to its own rectangle; without it
    // the platform keeps the old client area until the size changes.
    BOOL framesChanged;
};

typedef void (*KtTopApply)(HWND w, const char *keyword, const KtTopFamily *family);

// The three restyle keyword kinds; an unlisted keyword writes nothing.
void ktTopApplyFrame(HWND w, const char *frame, const KtTopFamily *family);
void ktTopApplyLook(HWND w, const char *look, const KtTopFamily *family);
void ktTopApplySizable(HWND w, const char *onOff, const KtTopFamily *family);
// Applies the keyword, keeps the outer rectangle and always leaves the window shown.
int ktTopRestyle(HWND w, const KtTopFamily *family, KtTopApply apply, const char *keyword);

// 0 when the window was visible before, 1 when hidden (the opposite of Show).
int ktTopShowAs(HWND w, const char *show);
int ktTopShowReportingHidden(HWND w, int command);
int ktTopHide(HWND w);
int ktTopMove(HWND w, int x, int y);
int ktTopCenter(HWND w);
int ktTopGetPos(HWND w);
int ktTopResize(HWND w, int width, int height);
int ktTopGetText(HWND w, char *buffer, int limit);
HWND ktTopHasFocus(HWND w);
int ktTopSetIcon(HWND w, const char *iconName);
int ktTopSetSystemIcon(HWND w, const char *systemIcon);

#endif
