/*
 * Keeps tests from seeing one another's windows, window classes and global variables.
 * BeginTestIsolation snapshots the thread's top-level windows. On its first call it also installs
 * a CBT hook on the thread. The hook records every non-child window created afterwards and the
 * classes of those windows that the executable registered. CleanUpAfterTest must follow each test:
 * it stops modal drivers, destroys every window not in the snapshot, pumps what that posted,
 * unregisters the recorded classes, and then puts the toolkit's and harness's variables back.
 */
#include "isolation.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "modal.h"
#include "services/replace.h"

void ResetToolkitState() {
    kt_LastX = 0;
    kt_LastY = 0;
    kt_AdvancePending = 0;
    kt_WindowNeverFlattened = 1;
    kt_DialogNeverFlattened = 1;
    kt_DrawButtonOldProc = NULL;
    kt_SavedDoubleClickTime = 0;
    kt_ToolbarImageCount = 0;
    kt_EditPrevProc = NULL;
    kt_EditPasswordPrevProc = NULL;
    kt_SelStart = 0;
    kt_SelEnd = 0;
    kt_WordProcSelType = 0;
    kt_WordProcReqLeft = kt_WordProcReqTop = kt_WordProcReqRight = kt_WordProcReqBottom = 0;
    memset(kt_CustomColors, 0, sizeof kt_CustomColors);
    memset(&kt_ChosenFont, 0, sizeof kt_ChosenFont);
    // The print setup's device context and global handles are released before the struct is
    // zeroed, since zeroing first would lose them; each is checked because a fresh setup holds
    // null handles.
    if (kt_PrintSetup.hDC) DeleteDC(kt_PrintSetup.hDC);
    if (kt_PrintSetup.hDevMode) GlobalFree(kt_PrintSetup.hDevMode);
    if (kt_PrintSetup.hDevNames) GlobalFree(kt_PrintSetup.hDevNames);
    memset(&kt_PrintSetup, 0, sizeof kt_PrintSetup);
    kt_FindRecord = NULL;
    kt_PrintDialog = NULL;
    kt_PrintAbort = 0;
    kt_PrintStopped = 0;
    kt_DrawTarget = KT_DRAW_CLIENT;
    kt_DrawMemoryDC = NULL;
    memset(kt_StrDiffSame, 0, sizeof kt_StrDiffSame);
    memset(kt_StrDiffFirst, 0, sizeof kt_StrDiffFirst);
    memset(kt_StrDiffSecond, 0, sizeof kt_StrDiffSecond);
    kt_StrDiffLength = 0;
    memset(&kt_ListViewColumnDesc, 0, sizeof kt_ListViewColumnDesc);
    memset(&kt_ListViewRowDesc, 0, sizeof kt_ListViewRowDesc);
    kt_ListViewLastRow = -1;
    kt_ListViewSortArmed = 0;
    memset(kt_StatusBarEdges, 0, sizeof kt_StatusBarEdges);
    kt_StatusBarWidthSum = 0;
    kt_StatusBarHighestPart = 0;
    kt_StatusBarTop = 0;
    ktReplaceFailAfterBytes = -1;
}

namespace {

HHOOK g_cbtHook;
std::vector<HWND> g_windowsBefore;            // the thread's own at program start (IME and the like)
std::vector<HWND> g_created;                  // top-level, message-only included
std::vector<std::pair<std::string, HINSTANCE>> g_classes;  // of top-level windows, this program's

bool Contains(const std::vector<HWND> &list, HWND w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

// Classes are recorded only for top-level windows: kt_WindowCreate registers
// one per window, while a control family may register its class once per
// process and keep it.
LRESULT CALLBACK OnCbt(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) {
        HWND w = (HWND)wp;
        const CREATESTRUCTA *cs = reinterpret_cast<CBT_CREATEWNDA *>(lp)->lpcs;
        // Child windows are skipped because they go with their parents. A class is recorded only
        // when its module is the executable's, so classes registered by the system or a DLL are
        // never unregistered, and a pair already recorded is not added twice.
        if (!(cs->style & WS_CHILD)) {
            g_created.push_back(w);
            HINSTANCE module = (HINSTANCE)GetClassLongPtrA(w, GCLP_HMODULE);
            std::pair<std::string, HINSTANCE> cls(ClassOf(w), module);
            if (module == GetModuleHandleA(NULL) &&
                std::find(g_classes.begin(), g_classes.end(), cls) == g_classes.end())
                g_classes.push_back(cls);
        }
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

BOOL CALLBACK CollectTopLevel(HWND w, LPARAM list) {
    reinterpret_cast<std::vector<HWND> *>(list)->push_back(w);
    return TRUE;
}

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectTopLevel, (LPARAM)&windows);
    return windows;
}

}  // namespace

void BeginTestIsolation() {
    InstallHarnessHooks();
    g_windowsBefore = ThreadWindows();
    // The hook is installed on the first call only, so repeated calls never stack hooks, while the
    // window snapshot is retaken every time.
    if (!g_cbtHook) g_cbtHook = SetWindowsHookExA(WH_CBT, OnCbt, NULL, GetCurrentThreadId());
}

void CleanUpAfterTest() {
    // Drivers are stopped first so that no timer tick acts on a window during the destruction and
    // pumping below.
    StopModalDrivers();
    if (GetCapture()) ReleaseCapture();
    CloseClipboard();  // fails harmlessly unless this thread left it open
    DestroyCaret();

    std::vector<HWND> doomed = ThreadWindows();
    // Recorded windows are added because enumerating the thread's windows does not list
    // message-only ones. A window can appear twice, or be gone already once its owner was
    // destroyed, so IsWindow guards each DestroyWindow.
    doomed.insert(doomed.end(), g_created.begin(), g_created.end());
    for (HWND w : doomed)
        if (IsWindow(w) && !Contains(g_windowsBefore, w)) DestroyWindow(w);
    g_created.clear();
    // What destruction posted (the calculator's WM_QUIT among it) goes now,
    // not into the next test's loop.
    PumpMessages();
    // Classes are unregistered only after their windows are destroyed, because a class that still
    // has live windows cannot be unregistered.
    for (const auto &cls : g_classes) UnregisterClassA(cls.first.c_str(), cls.second);
    g_classes.clear();

    ResetToolkitState();
    ResetHarnessState();
}
