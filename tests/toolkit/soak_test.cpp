// Handle soak: every control family created, restyled and destroyed over and
// over, and every drawing operation called over and over, with the process's
// live GDI objects, windows and menus counted before and after. A family that
// loses one object a cycle shows it as a growth of the cycle count.
// KT_SOAK_CYCLES and KT_SOAK_DRAWS set the counts (scripts/reliability.sh
// --full: 5,000 and 50,000); the defaults are CI's short run. Each case
// prints one "SOAK |" line that the reliability table is made from.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <functional>
#include <string>

#include "gdi_count.h"
#include "harness.h"

namespace {

// Reads a count from the environment. A variable that is unset, not a number, zero or negative
// gives the fallback: "5000" gives 5000, while "abc" and "-3" both make atoi yield a value that is
// not positive, so the fallback is used.
int CountFromEnvironment(const char *name, int fallback) {
    const char *text = getenv(name);
    int value = text ? atoi(text) : 0;
    return value > 0 ? value : fallback;
}

// The measured loop starts again at i = 0, so with three warm-up calls both the odd and the even
// restyle have already run once before the first count is taken.
const int kWarmUp = 3;  // first calls load what a family keeps for the process

// One snapshot of the process's live objects; SoakWithoutGrowth compares two of these field by
// field.
struct Handles {
    int gdi, windows, menus;
};

// GDI objects come from CountGdiObjects and windows and menus from CountUserObjects. The same
// drain before each snapshot means the before and after counts are taken in the same settled
// state.
Handles CountHandles() {
    PumpMessages();  // destroyed windows' last messages, posted redraws
    UserObjects user = CountUserObjects();
    return {CountGdiObjects(), user.windows, user.menus};
}

// One row of the table: what a cycle does, given the parent and the cycle's
// number (odd and even cycles restyle differently).
struct SoakRow {
    // The family's label, printed in the SOAK line and used when gtest prints the parameter.
    const char *family;
    // Must leave behind nothing it created, since anything kept shows up as growth. The parent is
    // shared by every cycle of the run, and the cycle must not destroy it.
    std::function<void(HWND parent, int i)> cycle;
};

// gtest's printing hook for a parameter value, so a failing case names its family instead of
// dumping the row's bytes.
void PrintTo(const SoakRow &row, std::ostream *out) { *out << row.family; }

// Returns 1 only for WM_INITDIALOG, letting the system set the default focus, and 0 for every
// other message, which leaves it to default handling.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Odd i gives red and even i gives blue, so ColourOf(i) and ColourOf(i + 1) always differ. For
// example, i = 3 gives RGB(200, 30, 30), and i + 1 = 4 gives RGB(30, 30, 200).
COLORREF ColourOf(int i) { return i % 2 ? RGB(200, 30, 30) : RGB(30, 30, 200); }

// A control's context for the colour requests a parent answers.
void WithDc(HWND window, const std::function<void(HDC)> &use) {
    // The DC is released right after use, so the context itself is not counted as a lost object.
    HDC dc = GetDC(window);
    use(dc);
    ReleaseDC(window, dc);
}

// Deletes a font the caller owns once the control that used it is gone.
void DeleteFont(HFONT font) {
    // A null font is skipped, so a font creation that failed does not reach DeleteObject.
    if (font) DeleteObject(font);
}

// Each row builds its control, restyles it, then destroys everything within one call. Where a
// Modify call's result is assigned back, the later font, colour and destroy calls go to the
// returned handle.
const SoakRow kFamilies[] = {
    {"Top-level window",
     [](HWND, int i) {
         // The parent argument is ignored here; the row makes and destroys its own top-level
         // window each cycle.
         HWND w = kt_WindowCreate(GetModuleHandleA(NULL), "SoakTopLevel", 30, 30, 300, 150, "MIN_MAX_CLO");
         kt_WindowModify(w, i % 2 ? "TOOLWIN_CLO" : "CLO");
         kt_WindowSetBackColor(w, ColourOf(i));
         kt_WindowSetIcon(w, "SOAK_ICON");
         kt_WindowSetLook(w, i % 2 ? "FLAT" : "FLAT_BORDER");
         kt_WindowDestroy(w);
     }},
    {"Dialog",
     [](HWND parent, int i) {
         // The dialog is closed with kt_DialogEnd as the cycle's last step. QuietDialogProc keeps
         // it from handling anything beyond initialisation.
         HWND d = kt_DialogCreate(parent, "Soak", 20, 20, 240, 120, "CLO", QuietDialogProc);
         kt_DialogModify(d, i % 2 ? "TOOLWIN_CLO" : "MIN_MAX_CLO");
         kt_DialogSetIcon(d, "SOAK_ICON");
         kt_DialogSetLook(d, i % 2 ? "FLAT" : "FLAT_BORDER");
         kt_DialogEnd(d);
     }},
    {"Edit field",
     [](HWND parent, int i) {
         HWND f = kt_EditCreate(parent, 10, 10, 100, 20, "NL", 20);
         kt_EditSetText(f, "soak");
         // f now holds what the modify call returned, and the rest of the cycle uses only that
         // handle.
         f = kt_EditModify(f, 10, 10, 120, 22, i % 2 ? "SUNKEN" : "FLAT", "NR", 30);
         HFONT font = kt_EditCreateFont(f, 10, 700, 1, 0, "Arial");
         kt_EditSetFont(f, font);
         // The colour request gets the field's own DC and window, with different text and back
         // colours on every cycle.
         WithDc(f, [&](HDC dc) { kt_EditColors(f, ColourOf(i), ColourOf(i + 1), dc, f); });
         // A second field of another kind is created and destroyed inside the same cycle.
         HWND password = kt_EditCreatePassword(parent, 10, 40, 100, 20, 8);
         kt_EditDestroy(password);
         kt_EditDestroy(f);
         // The font is deleted only after the field that used it has been destroyed.
         DeleteFont(font);
     }},
    {"Spin edit field",
     [](HWND parent, int i) {
         HWND f = kt_SpinEditCreate(parent, 10, 10, 80, 24, "NR", 6);
         kt_SpinEditSetText(f, "12");
         f = kt_SpinEditModify(f, 10, 10, 90, 24, i % 2 ? "SUNKEN" : "FLAT", "NL", 8);
         HFONT font = kt_SpinEditCreateFont(f, 9, 400, 2, 0, "Arial");
         kt_SpinEditSetFont(f, font);
         WithDc(f, [&](HDC dc) { kt_SpinEditColors(f, ColourOf(i), ColourOf(i + 1), dc, f); });
         kt_SpinEditDestroy(f);
         DeleteFont(font);
     }},
    {"Combo box",
     [](HWND parent, int i) {
         HWND b = kt_ComboCreate(parent, 10, 10, 120, 100, i % 2 ? "READDROPSORT" : "WRITEDROP");
         // The items include a non-ASCII string, and odd cycles use a sorting style, so both
         // insertion paths run.
         for (const char *item : {"ett", "två", "tre"}) kt_ComboAdd(b, item);
         HFONT font = kt_ComboCreateFont(b, 9, 400, 0, 0, "Arial");
         kt_ComboSetFont(b, font);
         kt_ComboDestroy(b);
         DeleteFont(font);
     }},
    {"Multi-line editor",
     [](HWND parent, int i) {
         HWND e = kt_WordProcSimpleCreate(parent, 10, 10, 200, 100, "VSCROLL", 1000);
         kt_WordProcSimpleSetText(e, "rad ett\r\nrad två");
         e = kt_WordProcSimpleModify(e, 10, 10, 220, 110, i % 2 ? "SUNKEN" : "FLAT", "VHSCROLL", 0);
         HFONT font = kt_WordProcSimpleCreateFont(e, 10, 400, 0, 0, "Courier New");
         kt_WordProcSimpleSetFont(e, font);
         WithDc(e, [&](HDC dc) { kt_WordProcSimpleColors(e, ColourOf(i), ColourOf(i + 1), dc, e); });
         kt_WordProcSimpleDestroy(e);
         DeleteFont(font);
     }},
    {"Rich text editor",
     [](HWND parent, int i) {
         HWND e = kt_WordProcCreate(parent, 10, 10, 200, 100, "VSCROLL", 0);
         kt_WordProcSetText(e, "rik text");
         e = kt_WordProcModify(e, 10, 10, 220, 110, i % 2 ? "SUNKEN" : "FLAT", "VHSCROLL", 0);
         HFONT font = kt_WordProcCreateFont(e, 10, 400, 0, 0, "Arial");
         kt_WordProcSetFont(e, font);
         // Unlike the other editors, the rich editor's colours are set without a DC.
         kt_WordProcSetColors(e, ColourOf(i), ColourOf(i + 1));
         kt_WordProcDestroy(e);
         DeleteFont(font);
     }},
    {"Push button and group box",
     [](HWND parent, int i) {
         HWND b = kt_ButtonCreate(parent, 10, 10, 80, 30, "Knapp", "C", "NORMAL", 100);
         b = kt_ButtonModify(parent, 10, 10, 90, 32, "Knapp", i % 2 ? "L" : "R", i % 2 ? "SUNKEN" : "EDGE", 100);
         kt_ButtonSetBitmap(b, "C", "SOAK_BITMAP");
         kt_ButtonSetIcon(b, "C", "SOAK_ICON");
         kt_ButtonDestroy(b);
         HWND box = kt_GroupBoxCreate(parent, 5, 5, 150, 80, "Grupp");
         kt_GroupBoxDestroy(box);
     }},
    {"Owner-drawn button",
     [](HWND parent, int i) {
         HWND b = kt_DrawButtonCreate(parent, 10, 10, 60, 30, i % 2 ? "B" : "", 101);
         kt_DrawButtonPress(b);
         WithDc(b, [&](HDC dc) {
             // The hand-built item uses the control's id, 101, and the 60 by 30 size it was
             // created with. Odd cycles mark it selected, so the paint call sees both states
             // across a run.
             DRAWITEMSTRUCT item = {ODT_BUTTON, 101, 0, ODA_DRAWENTIRE, (UINT)(i % 2 ? ODS_SELECTED : 0), b, dc,
                                    {0, 0, 60, 30}, 0};
             kt_DrawButtonPaint(b, 101, &item, "SOAK_BITMAP", "SOAK_PRESSED");
         });
         kt_DrawButtonShowBitmap(b, "SOAK_PRESSED");
         kt_DrawButtonRelease(b);
         kt_DrawButtonResize(b, 64, 32);
         kt_DrawButtonDestroy(b);
     }},
    {"Check box and radio button",
     [](HWND parent, int i) {
         HWND c = kt_CheckCreate(parent, 10, 10, i % 2 ? "ROUND" : "SQUARE", "Välj", 102);
         kt_CheckSet(c);
         kt_CheckSetText(c, "Vald");
         kt_CheckClear(c);
         kt_CheckDestroy(c);
     }},
    {"Menu",
     [](HWND parent, int i) {
         // A menu bar with one submenu is built, attached to the parent, changed and torn down
         // each cycle, and the menu count checks that teardown.
         HMENU bar = kt_MenuCreate();
         HMENU file = kt_MenuAddSubmenu(bar, "Arkiv");
         kt_MenuAppendText(file, "Öppna", 201);
         kt_MenuAppendCheckedMarks(file, "SOAK_BITMAP", "Markerad", 202);
         kt_MenuAppendBitmap(file, "SOAK_BITMAP", 203);
         kt_MenuAppendSeparator(file);
         kt_MenuAttach(parent, bar);
         kt_MenuModifyText(file, i % 2 ? "Stäng" : "Spara", 201);
         kt_MenuModifyCheckedMarks(file, "SOAK_BITMAP", "Omarkerad", 202);
         kt_MenuModifyGrayedBitmap(file, "SOAK_BITMAP", 203);
         kt_MenuReplaceSubmenu(bar, 1, "Redigera");
         kt_MenuDestroy(parent, bar);
     }},
    {"System menu",
     [](HWND, int i) {
         // The system menu belongs to this row's own window, so its entries go away together with
         // that window.
         HWND w = kt_WindowCreate(GetModuleHandleA(NULL), "SoakSysMenu", 30, 30, 300, 150, "MIN_MAX_CLO");
         kt_SysMenuAppendSeparator(w);
         kt_SysMenuAppendText(w, "Om", 0x100);
         kt_SysMenuAppendCheckedMarks(w, "SOAK_BITMAP", "Markerad", 0x110);
         kt_SysMenuModifyText(w, i % 2 ? "Om programmet" : "Om", 0x100);
         kt_SysMenuModifyBitmap(w, "SOAK_BITMAP", 0x110);
         kt_WindowDestroy(w);
     }},
    {"Toolbar",
     [](HWND parent, int i) {
         HWND t = kt_ToolbarCreate(parent, i % 2 ? "BORDER" : "BAR", 30);
         kt_ToolbarAddButton(t, "PUSH", "ACTIVE", "", "SOAK_BITMAP", 0, 301);
         kt_ToolbarAddSeparator(t, "SPACE", "SIDE", 8);
         kt_ToolbarAddButton(t, "PUSHDOWN", "ACTIVE", "", "SOAK_BITMAP", 0, 302);
         kt_ToolbarSetColor(t, ColourOf(i));
         kt_ToolbarChangeImage(t, 301, 2);
         kt_ToolbarDeleteButton(t, 1);
         kt_ToolbarDestroy(t);
     }},
    {"Up-down controls",
     [](HWND parent, int i) {
         HWND v = kt_UpDownCreate(parent, 10, 10, 20, 40, i % 2 ? "B" : "", 100, 0, 5);
         HWND h = kt_HorzUpDownCreate(parent, 40, 10, 40, 20, "B", 10, -10, 0);
         kt_UpDownDestroy(v);
         kt_HorzUpDownDestroy(h);
     }},
    {"List view",
     [](HWND parent, int i) {
         HWND l = kt_ListViewCreate(parent, 10, 10, 300, 150);
         kt_ListViewAddColumn(l, 80, "L", "Namn", 0);
         kt_ListViewAddColumn(l, 60, i % 2 ? "R" : "C", "Vikt", 1);
         // Five rows of two cells each, so ten cells are added per cycle.
         for (int row = 1; row <= 5; ++row) {
             kt_ListViewAddCell(l, "plåt", row, 0);
             kt_ListViewAddCell(l, "7.85", row, 1);
         }
         HFONT font = kt_ListViewCreateFont(l, 9, 400, 0, 0, "Arial");
         kt_ListViewSetFont(l, font);
         kt_ListViewSetColors(l, ColourOf(i), ColourOf(i + 1));
         kt_ListViewDestroy(l);
         DeleteFont(font);
     }},
    {"Progress bar",
     [](HWND parent, int i) {
         HWND b = kt_ProgressCreate(parent, 10, 10, 200, 20, "NORMAL", 10, 1);
         kt_ProgressStep(b);
         b = kt_ProgressModify(b, 10, 10, 220, 22, i % 2 ? "SUNKEN" : "NORMAL", 20, 2);
         kt_ProgressSetBackColor(b, ColourOf(i));
         kt_ProgressDestroy(b);
     }},
    {"Trackbar",
     [](HWND parent, int i) {
         // The modify call switches orientation on odd cycles, from horizontal to vertical.
         HWND t = kt_TrackbarCreate(parent, "H", 10, 10, 200, 30, "NORMAL", 100, 10, 5);
         t = kt_TrackbarModify(t, i % 2 ? "V" : "H", 10, 10, 40, 150, i % 2 ? "EDGE" : "BAR", 50, 5, 2);
         kt_TrackbarSetPos(t, 7);
         kt_TrackbarDestroy(t);
     }},
    {"Status bar",
     [](HWND parent, int i) {
         HWND b = kt_StatusBarCreate(parent, "BAR");
         kt_StatusBarSetPart(b, 1, 100, "SUNKEN", "Klar");
         kt_StatusBarSetPart(b, 2, 100, "FLAT", "Rad 1");
         // The modify result replaces b, and part 1 is set again on the returned handle.
         b = kt_StatusBarModify(b, i % 2 ? "BARSIZEGRIP" : "NOBAR");
         kt_StatusBarSetPart(b, 1, 120, "BAR", "Klar");
         kt_StatusBarSetBackColor(b, ColourOf(i));
         HFONT font = kt_StatusBarCreateFont(b, 9, 400, 0, 0, "Arial");
         kt_StatusBarSetFont(b, font);
         kt_StatusBarDestroy(b);
         DeleteFont(font);
     }},
};

// The drawing operations, each one call of the row.
struct DrawRow {
    // The operation's name, printed in the SOAK line and used as the parameter's printed value.
    const char *operation;
    // Draws into the shared window. Anything it creates must be released within the same call.
    std::function<void(HWND window, int i)> draw;
};

void PrintTo(const DrawRow &row, std::ostream *out) { *out << row.operation; }

// Globals shared with the kt_IconDraw row; each drawing test fills them before its run.
int gPixels[KT_ICON_PIXELS], gPalette[KT_ICON_PALETTE];

// Rows that create objects release them in the same call: kt_FontCreate's font is deleted, and
// each canvas, including the one kt_DrawGradient returns, is freed.
const DrawRow kDrawing[] = {
    {"kt_DrawText", [](HWND w, int i) { kt_DrawText(w, 5, 5, "Vikt", ColourOf(i), NULL, 0); }},
    {"kt_DrawNumber", [](HWND w, int i) { kt_DrawNumber(w, 5, 25, i * 7.85, 2, ColourOf(i), NULL, 0); }},
    {"kt_DrawTextEmbossed", [](HWND w, int i) { kt_DrawTextEmbossed(w, 5, 45, 1, "Präglad", ColourOf(i), NULL, 0); }},
    {"kt_DrawTextVertical", [](HWND w, int i) { kt_DrawTextVertical(w, 300, 5, 12, "Lodrät", ColourOf(i), NULL, 0); }},
    {"kt_DrawTextVerticalEmbossed",
     [](HWND w, int i) { kt_DrawTextVerticalEmbossed(w, 320, 5, 12, 1, "Lodrät", ColourOf(i), NULL, 0); }},
    {"kt_FontCreate", [](HWND, int i) { DeleteObject(kt_FontCreate(14, 6, 0, 400, i % 4, 0, "verdana")); }},
    {"kt_DrawPixel and kt_DrawGetPixel",
     [](HWND w, int i) {
         // i % 50 moves x through 5..54, so successive calls touch different pixels.
         kt_DrawPixel(w, 5 + i % 50, 70, ColourOf(i));
         kt_DrawGetPixel(w, 5 + i % 50, 70);
     }},
    {"kt_DrawLine", [](HWND w, int i) { kt_DrawLine(w, 5, 80, 200, 80 + i % 10, ColourOf(i)); }},
    {"kt_DrawLineDashed", [](HWND w, int i) { kt_DrawLineDashed(w, 5, 90, 200, 90, ColourOf(i), 0); }},
    {"kt_DrawLineDotted", [](HWND w, int i) { kt_DrawLineDotted(w, 5, 95, 200, 95, ColourOf(i), 0); }},
    {"kt_DrawLineDashDot", [](HWND w, int i) { kt_DrawLineDashDot(w, 5, 100, 200, 100, ColourOf(i), 0); }},
    {"kt_DrawLineDashDotDot", [](HWND w, int i) { kt_DrawLineDashDotDot(w, 5, 105, 200, 105, ColourOf(i), 0); }},
    {"kt_DrawGrid", [](HWND w, int i) { kt_DrawGrid(w, 5, 110, 100, 40, 10, ColourOf(i)); }},
    {"kt_DrawFillRect", [](HWND w, int i) { kt_DrawFillRect(w, 120, 110, 40, 30, ColourOf(i)); }},
    {"kt_DrawRectangle", [](HWND w, int i) { kt_DrawRectangle(w, 170, 110, 220, 150, ColourOf(i), 2, 0); }},
    {"kt_DrawLine3D", [](HWND w, int i) { kt_DrawLine3D(w, 5, 160, 200, i % 2 ? "RIGHT" : "DOWN", "LOWER", 2); }},
    {"kt_DrawFrame3D", [](HWND w, int i) { kt_DrawFrame3D(w, 230, 110, 60, 40, i % 2 ? "LOWER" : "RAISE", 1); }},
    {"kt_DrawIcon", [](HWND w, int) { kt_DrawIcon(w, 300, 110, "SOAK_ICON"); }},
    {"kt_DrawSystemIcon", [](HWND w, int) { kt_DrawSystemIcon(w, 340, 110, (const char *)IDI_ASTERISK); }},
    {"kt_DrawBitmap", [](HWND w, int) { kt_DrawBitmap(w, 380, 110, "SOAK_BITMAP"); }},
    {"kt_DrawBitmapStretched", [](HWND w, int) { kt_DrawBitmapStretched(w, 380, 140, 40, 20, "SOAK_BITMAP"); }},
    {"kt_DrawCreateCanvas, kt_DrawBlit, kt_DrawFreeCanvas",
     [](HWND w, int i) {
         // The canvas is created, drawn from and freed in one step, so it never outlives the call.
         HDC canvas = kt_DrawCreateCanvas(w, 40, 20, ColourOf(i));
         kt_DrawBlit(w, canvas, 430, 110, 40, 20);
         kt_DrawFreeCanvas(canvas);
     }},
    {"kt_DrawGradient",
     [](HWND w, int i) {
         // i % 256 keeps this argument in 0..255 while it changes with every call.
         kt_DrawFreeCanvas(kt_DrawGradient(w, 0, 0, 60, 30, 1.0, 200, 100, i % 256, "LEFT_TO_RIGHT"));
     }},
    {"kt_IconDraw", [](HWND w, int) { kt_IconDraw(w, 480, 5, 64, gPixels, gPalette, RGB(255, 255, 255), "GRID_DOT"); }},
    {"kt_DrawInvalidateRect", [](HWND w, int) { kt_DrawInvalidateRect(w, RECT{0, 0, 50, 50}, "ERASE"); }},
};

// Runs the step count times after a warm-up, with the handles counted
// around the run; prints the row's line and expects nothing to have grown.
void SoakWithoutGrowth(const char *name, const char *unit, int count, const std::function<void(int)> &step) {
    // Warm-up calls run before the first count, so objects a family keeps for the whole process
    // are not counted as growth.
    for (int i = 0; i < kWarmUp; ++i) step(i);
    Handles before = CountHandles();
    // GetTickCount is in milliseconds. The unsigned subtraction in the print stays correct even if
    // the tick count wraps around during the run.
    DWORD start = GetTickCount();
    for (int i = 0; i < count; ++i) {
        step(i);
        // This pumps on steps 0, 50, 100 and so on, which is four times in a 200-call run.
        if (i % 50 == 0) PumpMessages();  // what the steps posted
    }
    Handles after = CountHandles();
    // Elapsed time is rounded to whole seconds: 1499 ms prints 1, and 1500 ms prints 2.
    printf("SOAK | %s | %d %s in %lu s | GDI %d -> %d | windows %d -> %d | menus %d -> %d\n", name, count, unit,
           (GetTickCount() - start + 500) / 1000, before.gdi, after.gdi, before.windows, after.windows,
           before.menus, after.menus);
    // Equality is exact, so a net drop fails as well as a net growth.
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.windows, before.windows);
    EXPECT_EQ(after.menus, before.menus);
}

class FamilySoak : public ::testing::TestWithParam<SoakRow> {};

TEST_P(FamilySoak, CreatedRestyledDestroyedWithoutGrowth) {
    const SoakRow &row = GetParam();
    // The parent is created before the first count, so it is present in both snapshots and does
    // not register as growth.
    HWND parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("soak").c_str(), 10, 10, 600, 400, "MIN_MAX_CLO");
    ASSERT_NE(parent, nullptr);
    // 50 cycles unless KT_SOAK_CYCLES gives a positive number.
    SoakWithoutGrowth(row.family, "cycles", CountFromEnvironment("KT_SOAK_CYCLES", 50),
                      [&](int i) { row.cycle(parent, i); });
}

// One test case per entry of kFamilies.
INSTANTIATE_TEST_SUITE_P(Families, FamilySoak, ::testing::ValuesIn(kFamilies));

class DrawingSoak : public ::testing::TestWithParam<DrawRow> {};

TEST_P(DrawingSoak, CalledOverAndOverWithoutGrowth) {
    const DrawRow &row = GetParam();
    HWND window = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("draw").c_str(), 10, 10, 600, 300, "CLO");
    ASSERT_NE(window, nullptr);
    // The palette is filled first, then the pixels take values that cycle from 0 to 16.
    kt_IconDefaultPalette(gPalette);
    for (int i = 0; i < KT_ICON_PIXELS; ++i) gPixels[i] = i % 17;
    // 200 calls unless KT_SOAK_DRAWS gives a positive number.
    SoakWithoutGrowth(row.operation, "calls", CountFromEnvironment("KT_SOAK_DRAWS", 200),
                      [&](int i) { row.draw(window, i); });
}

// One test case per entry of kDrawing.
INSTANTIATE_TEST_SUITE_P(Operations, DrawingSoak, ::testing::ValuesIn(kDrawing));

}  // namespace
