// Buttons and dialogs: a message through the toolkit's owner-drawn button
// against a plain owner-drawn button, and a dialog restyle against the raw
// calls it makes (the style writes, the move onto its own rectangle with
// the frame recomputed, the show).
//   bench_buttons [--rounds N] [--round-ms T]
#include "bench.h"

#include <stdlib.h>

#include "toolkit.h"

// Every message goes straight to DefWindowProcA, so nothing in this program reacts to the buttons
// or to the dialog.
LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// Returns TRUE only for WM_INITDIALOG and FALSE for every other message, so the dialog's messages
// all get the default dialog handling.
static INT_PTR CALLBACK QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

static HWND gFamilyButton, gPlainButton, gDialog;
// Shared by both restyle loops and never reset: its low bit picks the frame, so successive calls
// alternate between the two frames and each style write changes something.
static unsigned gTurn;
// Collects every BM_GETSTATE answer; being volatile, the sends cannot be dropped as unused.
static volatile LRESULT gSink;
static const int kMessagesPerRound = 5000;

static double SendMessages(HWND button) {
    double start = BenchNow();
    for (int i = 0; i < kMessagesPerRound; ++i) gSink += SendMessageA(button, BM_GETSTATE, 0, 0);
    return BenchNow() - start;
}
// Seconds per round become nanoseconds per message: 5000 messages in 0.001 s give 0.001 * 1e9 /
// 5000 = 200 ns.
static double FamilyMessages(void) { return SendMessages(gFamilyButton) * 1e9 / kMessagesPerRound; }
static double PlainMessages(void) { return SendMessages(gPlainButton) * 1e9 / kMessagesPerRound; }

static const char *const kFrames[2] = {"CLO", "TOOLWIN_CLO"};
static void ToolkitRestyle(int calls) {
    // An even gTurn gives "CLO" and an odd one gives "TOOLWIN_CLO".
    for (int i = 0; i < calls; ++i, ++gTurn) kt_DialogModify(gDialog, kFrames[gTurn & 1]);
}

// What kt_DialogModify writes for the two frames.
static const DWORD kRedrawClass = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
// Indexed like kFrames: entry 0 goes with "CLO" and entry 1 with "TOOLWIN_CLO".
static const DWORD kExStyles[2] = {WS_EX_WINDOWEDGE, WS_EX_TOOLWINDOW};
static void RawRestyle(int calls) {
    for (int i = 0; i < calls; ++i, ++gTurn) {
        SetWindowLongPtrA(gDialog, GWL_EXSTYLE, (LONG_PTR)kExStyles[gTurn & 1]);
        SetWindowLongPtrA(gDialog, GWL_STYLE, (LONG_PTR)(WS_CAPTION | WS_SYSMENU));
        SetClassLongPtrA(gDialog, GCL_STYLE, (LONG_PTR)kRedrawClass);
        RECT r;
        // The dialog's own rectangle, so SetWindowPos neither moves nor resizes it;
        // SWP_FRAMECHANGED makes the frame follow the new styles.
        GetWindowRect(gDialog, &r);
        SetWindowPos(gDialog, NULL, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        ShowWindow(gDialog, SW_SHOWNORMAL);
    }
}

int main(int argc, char **argv) {
    // 31 rounds unless given otherwise; --round-ms defaults to 100, which is 0.1 s per timed
    // block.
    int rounds = BenchRounds(argc, argv, 31);
    const char *roundMs = BenchOption(argc, argv, "--round-ms");
    double roundSeconds = (roundMs ? atof(roundMs) : 100) / 1000.0;
    HWND window = kt_WindowCreate(GetModuleHandleA(NULL), "BenchButtons", 100, 100, 600, 300, "CLO");
    if (!window) BenchFail("the window");
    gFamilyButton = kt_DrawButtonCreate(window, 10, 10, 80, 30, "", 11);
    gPlainButton = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 100, 10, 80, 30, window,
                                   (HMENU)12, NULL, NULL);
    gDialog = kt_DialogCreate(window, "Bench", 200, 100, 300, 150, "CLO", QuietProc);
    if (!gFamilyButton || !gPlainButton || !gDialog) BenchFail("the buttons or the dialog");
    BenchPump();
    // Both buttons must report the same state, so each side answers the same question.
    if (SendMessageA(gFamilyButton, BM_GETSTATE, 0, 0) != SendMessageA(gPlainButton, BM_GETSTATE, 0, 0))
        BenchFail("the two buttons' states differ");
    BenchReport("9a Message through an owner-drawn button", "plain owner-drawn button",
                BenchCompare(FamilyMessages, PlainMessages, rounds), "ns", 0, 1.5);
    BenchReport("9b kt_DialogModify on a visible dialog", "style writes, SetWindowPos, ShowWindow",
                BenchCompareBlocks(ToolkitRestyle, RawRestyle, rounds, roundSeconds), "ns", 0, 1.05);
    kt_DialogEnd(gDialog);
    return 0;
}
