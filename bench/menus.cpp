// Menus: check-mark bitmaps set on an item again and again, and a menu of
// check-mark items built whole, each against the raw calls a program makes
// for the same menu (the active window's module looked up, the bitmap
// loaded once, ModifyMenuA or AppendMenuA, SetMenuItemBitmaps).
//   bench_menus [--rounds N]
#include "bench.h"

#include <stdio.h>

#include "toolkit.h"

// Hands every message to the default procedure; the window here only has to exist and be active,
// so nothing is handled.
LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// Resource name of the check-mark bitmap: the toolkit gets the name on every call, while the raw
// side loads it once in main into gRawMark.
static const char kMark[] = "MARK_BITMAP";
static const int kTogglesPerRound = 200;
static const int kItemsPerMenu = 20;
static const int kMenusPerRound = 10;
// Indexed with i & 1, so successive calls alternate texts: even i takes the first, odd i the
// second, and no call repeats the text the item already has.
static const char *const kTexts[2] = {"Visa rutnät", "Dölj rutnät"};

static HMENU gMenu;
static HBITMAP gRawMark;  // the raw program's bitmap, loaded once
// Volatile, so the compiler must keep the raw side's module lookups even though their results are
// never otherwise used.
static volatile UINT_PTR gSink;

// Reads the instance handle from the active window's data; main confirms its own window is active
// before any caller runs, so this is the program's module.
static HINSTANCE ActiveModule(void) {
    return (HINSTANCE)GetWindowLongPtrA(GetActiveWindow(), GWLP_HINSTANCE);
}

static double ToolkitToggles(void) {
    double start = BenchNow();
    // Each call rewrites item 7 of gMenu by command; any bitmap loading the toolkit does from the
    // name falls inside the timing.
    for (int i = 0; i < kTogglesPerRound; ++i) kt_MenuModifyCheckedMarks(gMenu, kMark, kTexts[i & 1], 7);
    // Seconds turned into nanoseconds per call: 0.0004 s over 200 calls gives 2000 ns.
    return (BenchNow() - start) * 1e9 / kTogglesPerRound;
}

static double RawToggles(void) {
    double start = BenchNow();
    for (int i = 0; i < kTogglesPerRound; ++i) {
        // The raw side pays for the module lookup on every item, as the toolkit call might, but
        // never reloads the bitmap.
        gSink += (UINT_PTR)ActiveModule();
        ModifyMenuA(gMenu, 7, MF_BYCOMMAND | MF_CHECKED, 7, kTexts[i & 1]);
        // The same bitmap for the checked and unchecked states, which CheckSidesAgree requires of
        // both menus.
        SetMenuItemBitmaps(gMenu, 7, MF_BYCOMMAND, gRawMark, gRawMark);
    }
    return (BenchNow() - start) * 1e9 / kTogglesPerRound;
}

static HMENU ToolkitMenu(void) {
    HMENU m = kt_MenuCreate();
    for (int i = 0; i < kItemsPerMenu; ++i) kt_MenuAppendCheckedMarks(m, kMark, kTexts[i & 1], 100 + i);
    return m;
}

static HMENU RawMenu(void) {
    HMENU m = CreateMenu();
    for (int i = 0; i < kItemsPerMenu; ++i) {
        gSink += (UINT_PTR)ActiveModule();
        AppendMenuA(m, MF_CHECKED, 100 + i, kTexts[i & 1]);
        SetMenuItemBitmaps(m, 100 + i, MF_BYCOMMAND, gRawMark, gRawMark);
    }
    return m;
}

static double TimeMenus(HMENU (*build)(void)) {
    double start = BenchNow();
    // Each menu is destroyed as soon as it is built, so teardown is timed too and no menus pile up
    // across rounds.
    for (int i = 0; i < kMenusPerRound; ++i) DestroyMenu(build());
    return (BenchNow() - start) * 1e9 / kMenusPerRound;
}
static double ToolkitMenus(void) { return TimeMenus(ToolkitMenu); }
static double RawMenus(void) { return TimeMenus(RawMenu); }

// Both sides make the same items: identifier, state, text and check marks.
static void CheckSidesAgree(void) {
    HMENU a = ToolkitMenu(), b = RawMenu();
    for (int i = 0; i < kItemsPerMenu; ++i) {
        MENUITEMINFOA x = {};
        x.cbSize = sizeof x;
        x.fMask = MIIM_ID | MIIM_STATE | MIIM_CHECKMARKS | MIIM_STRING;
        MENUITEMINFOA y = x;
        char tx[32], ty[32];
        x.dwTypeData = tx, x.cch = sizeof tx;
        y.dwTypeData = ty, y.cch = sizeof ty;
        // TRUE means by position, so item i of each menu is compared, whatever its identifier.
        GetMenuItemInfoA(a, i, TRUE, &x);
        GetMenuItemInfoA(b, i, TRUE, &y);
        if (x.wID != y.wID || x.fState != y.fState || lstrcmpA(tx, ty) || !x.hbmpChecked ||
            x.hbmpChecked != x.hbmpUnchecked || !(x.fState & MFS_CHECKED))
            BenchFail("the two menus differ");
    }
    DestroyMenu(a);
    DestroyMenu(b);
}

int main(int argc, char **argv) {
    int rounds = BenchRounds(argc, argv, 31);
    HWND window = kt_WindowCreate(GetModuleHandleA(NULL), "BenchMenus", 100, 100, 400, 300, "CLO");
    if (!window) BenchFail("the window");
    // The pump lets activation messages be handled before GetActiveWindow is checked; without it
    // ActiveModule could read a window that is not ours.
    SetForegroundWindow(window);
    BenchPump();
    if (GetActiveWindow() != window) BenchFail("the window is not active");
    gRawMark = LoadBitmapA(ActiveModule(), kMark);
    if (!gRawMark) BenchFail("the bitmap");
    // A popup holding the single item 7 that both toggle loops rewrite; it is attached to no
    // window, so it is destroyed at the end.
    gMenu = CreatePopupMenu();
    AppendMenuA(gMenu, MF_STRING, 7, kTexts[0]);
    // Runs before any timing, so a mismatch stops the run before numbers are reported.
    CheckSidesAgree();
    BenchReport("10a kt_MenuModifyCheckedMarks (200 calls a round)", "ModifyMenuA, SetMenuItemBitmaps",
                BenchCompare(ToolkitToggles, RawToggles, rounds), "ns", 0, 1.10);
    BenchReport("10b A 20-item check-mark menu built and destroyed", "AppendMenuA, SetMenuItemBitmaps",
                BenchCompare(ToolkitMenus, RawMenus, rounds), "ns", 0, 1.10);
    DestroyMenu(gMenu);
    return 0;
}
