/* Every control family on six pages: pick one in the box at the top or name
 * it on the command line ("gallery bars"). Each page is a function that makes
 * its controls; leaving it destroys the window's children but the page box.
 * Images come from gallery.rc by name: the toolkit carries none of its own. */
#include <string.h>
#include <toolkit.h>

static HWND gWindow, gPages, gSpin, gUpDown, gTrack, gDrawButton;
/* The pixels and palette are filled once in WinMain and only read by Paint. */
static int gPage, gSpinValue, gPixels[KT_ICON_PIXELS], gPalette[KT_ICON_PALETTE];

/* Returns nonzero only when every control was made; the check box and the drawn button are made
   first because they are used before the test, and 121 is the ID that WM_DRAWITEM paints. */
static int Buttons(HWND w) {
    HWND check = kt_CheckCreate(w, 20, 115, "SQUARE", "A check box", 111);
    kt_CheckSet(check);
    gDrawButton = kt_DrawButtonCreate(w, 300, 115, 40, 20, "B", 121); /* painted on WM_DRAWITEM */
    return kt_ButtonCreate(w, 10, 50, 100, 28, "Normal", "C", "NORMAL", 101) &&
           kt_ButtonCreate(w, 120, 50, 100, 28, "Default", "C", "SHADOW", 102) &&
           kt_ButtonCreate(w, 230, 50, 100, 28, "Sunken", "C", "SUNKEN", 103) &&
           kt_GroupBoxCreate(w, 10, 90, 260, 100, "Check and radio boxes") && check &&
           kt_CheckCreate(w, 20, 140, "ROUND", "One radio button", 112) &&
           kt_CheckCreate(w, 20, 162, "ROUND", "Another", 113) && gDrawButton;
}
static int Text(HWND w) {
    HWND box = kt_ComboCreate(w, 10, 50, 160, 120, "READDROPSORT");
    HWND simple = kt_WordProcSimpleCreate(w, 10, 85, 245, 150, "VSCROLL", 0);
    HWND rich = kt_WordProcCreate(w, 265, 85, 245, 150, "VSCROLL", 0);
    kt_ComboAdd(box, "Steel");
    kt_ComboAdd(box, "Copper");
    kt_ComboSelect(box, "st");
    /* Its value lives in gSpinValue and changes only through WM_VSCROLL. */
    gSpin = kt_SpinEditCreate(w, 190, 50, 60, 22, "R", 6); /* steps on WM_VSCROLL */
    kt_SpinEditSetText(gSpin, "0");
    kt_WordProcSimpleSetText(simple, "The multi-line editor.");
    kt_WordProcSetText(rich, "The rich text editor.");
    return box && gSpin && simple && rich;
}
static int Values(HWND w) {
    HWND progress = kt_ProgressCreate(w, 60, 50, 300, 20, "SUNKEN", 10, 1);
    for (int i = 0; i < 6; i++) kt_ProgressStep(progress);
    gUpDown = kt_UpDownCreate(w, 10, 50, 20, 40, "B", 100, 0, 50);
    gTrack = kt_TrackbarCreate(w, "H", 60, 90, 300, 30, "NORMAL", 100, 10, 40);
    return progress && gUpDown && gTrack;
}
static int Bars(HWND w) {
    HWND status = kt_StatusBarCreate(w, "BARSIZEGRIP"), tools = kt_ToolbarCreate(w, "BORDER", 0);
    HMENU menu = kt_MenuCreate(), sub = kt_MenuAddSubmenu(menu, "&Plate");
    kt_MenuAppendText(sub, "&Weigh", 141);
    kt_MenuAppendChecked(sub, "&Metric", 142);
    kt_MenuAppendSeparator(sub);
    kt_MenuAppendGrayed(sub, "&Imperial", 143);
    kt_ToolbarAddButton(tools, "PUSH", "ACTIVE", "", "TOOL_RED", 0, 131);
    kt_ToolbarAddButton(tools, "PUSHDOWN", "ACTIVEDOWN", "", "TOOL_GREEN", 0, 132);
    kt_ToolbarAddSeparator(tools, "SPACE", "SIDE", 8);
    kt_ToolbarAddButton(tools, "PUSH", "NONACTIVE", "", "TOOL_BLUE", 0, 133);
    kt_StatusBarSetPart(status, 1, 150, "SUNKEN", "Sunken part");
    kt_StatusBarSetPart(status, 2, 150, "FLAT", "Flat part");
    if (kt_StatusBarWidthSum) kt_StatusBarSetPart(status, 2, 0, "FLAT", "Flat part"); /* closes a first layout */
    /* Succeeds only if the menu attaches and the toolbar is placed, both reporting 0. */
    return status && tools && sub && kt_MenuAttach(w, menu) == 0 &&
           kt_ToolbarPlace(tools, "B", 30, 0, -22, 0) == 0; /* above the status bar */
}
static int Table(HWND w) {
    static const char *const titles[] = {"Length", "Width", "Thickness", "kg"};
    static const char *const cells[] = {"2000", "1000", "10", "157.00", "3000", "1500", "8", "282.60"};
    HWND list = kt_ListViewCreate(w, 10, 45, 500, 200);
    for (int i = 0; i < 4; i++) kt_ListViewAddColumn(list, 90, "R", titles[i], i); /* titles not copied */
    /* Eight cells fill two rows of four: i = 5 gives row 2, column 1, "1500". */
    for (int i = 0; i < 8; i++) kt_ListViewAddCell(list, cells[i], i / 4 + 1, i % 4); /* rows from 1 */
    return list != NULL;
}
static void Paint(HWND w) { /* the drawing page: no controls, drawn on WM_PAINT */
    kt_DrawFrame3D(w, 10, 50, 200, 90, "LOWER", 0);
    kt_DrawText(w, 30, 85, "Text in a frame", RGB(0, 0, 128), NULL, 0);
    kt_DrawRectangle(w, 230, 55, 310, 135, RGB(200, 220, 255), 2, RGB(0, 0, 128));
    kt_DrawLine(w, 10, 150, 310, 150, RGB(200, 0, 0));
    kt_DrawGrid(w, 10, 160, 200, 60, 10, RGB(160, 160, 160));
    kt_DrawIcon(w, 230, 170, "ARKMETER");
    kt_DrawSystemIcon(w, 270, 170, IDI_QUESTION); /* an IDI_ value, not a keyword */
    kt_IconDraw(w, 350, 55, 128, gPixels, gPalette, RGB(255, 255, 255), "GRID");
}

/* ShowPage takes the page box's selection index as an index here, and WinMain adds the titles in
   this order; a NULL build marks the drawing page, which WM_PAINT draws. */
static const struct { const char *name, *title; int (*build)(HWND); } kPages[] = {
    {"buttons", "Buttons", Buttons}, {"text", "Text fields and editors", Text},
    {"values", "Up-down, progress, trackbar", Values}, {"bars", "Menu, toolbar, status bar", Bars},
    {"table", "List view", Table},   {"drawing", "Drawing and icons", NULL},
};

/* The title names the page, and says when a control could not be made. */
static void ShowPage(int page) {
    /* The longest title fits: 9 + 27 + 9 characters for "Gallery: ", "Up-down, progress, trackbar"
       and " (failed)". */
    char title[64] = "Gallery: ";
    for (HWND child = GetWindow(gWindow, GW_CHILD), next; child; child = next) {
        next = GetWindow(child, GW_HWNDNEXT); /* read before the child goes */
        if (child != gPages) DestroyWindow(child);
    }
    kt_MenuDestroy(gWindow, GetMenu(gWindow)); /* the bars page's; none: does nothing */
    /* Clearing the handles makes the message handlers ignore controls of the page just destroyed. */
    gSpin = gUpDown = gTrack = gDrawButton = NULL;
    gSpinValue = 0;
    gPage = page;
    lstrcatA(title, kPages[page].title);
    if (kPages[page].build && !kPages[page].build(gWindow)) lstrcatA(title, " (failed)");
    kt_WindowSetText(gWindow, title);
    /* Keeps the box in step when the page was named on the command line. */
    kt_ComboSelect(gPages, kPages[page].title);
    /* The whole client area is erased, so the drawing page appears or disappears. */
    InvalidateRect(gWindow, NULL, TRUE);
}

LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    char number[12];
    int i;
    switch (message) {
    case WM_PAINT:
        if (!kPages[gPage].build) Paint(window);
        /* After drawing, the message still goes to DefWindowProcA. */
        break;
    case WM_COMMAND: /* the page box's choice */
        if ((HWND)lParam == gPages && HIWORD(wParam) == CBN_SELCHANGE)
            ShowPage((int)SendMessageA(gPages, CB_GETCURSEL, 0, 0));
        return 0;
    case WM_DRAWITEM:
        kt_DrawButtonPaint(gDrawButton, 121, (const DRAWITEMSTRUCT *)lParam, "NORMAL_BITMAP", "PRESSED_BITMAP");
        return TRUE;
    case WM_VSCROLL: /* from the spin field or the up-down control */
        if (gSpin && (HWND)lParam == gSpin) {
            /* The step starts from gSpinValue, which ShowPage resets to 0 on every page. */
            gSpinValue = kt_SpinEditStep(gSpin, wParam, lParam, NULL, gSpinValue);
            kt_SpinEditSetText(gSpin, kt_NumToText(number, gSpinValue));
        } else if (gUpDown && (i = kt_UpDownPosition((HWND)lParam, wParam, gUpDown)) >= 0) {
            kt_DrawText(window, 35, 60, kt_NumToText(number, i), 0, NULL, GetSysColor(COLOR_BTNFACE));
        }
        return 0;
    case WM_HSCROLL:
        if (gTrack && (HWND)lParam == gTrack)
            kt_DrawNumber(window, 370, 95, kt_TrackbarScrollPos(NULL, wParam, gTrack), 0, 0, NULL,
                          GetSysColor(COLOR_BTNFACE));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    MSG msg;
    int page = 0;
    (void)previous, (void)show;
    if (!(gWindow = kt_WindowCreate(instance, "Gallery", 100, 100, 520, 280, "MIN_MAX_CLO"))) return 1;
    gPages = kt_ComboCreate(gWindow, 10, 10, 220, 200, "READDROP");
    kt_IconDefaultPalette(gPalette);
    /* With 32 pixels per row, (row + column) / 4 % 16 draws diagonal bands: i = 100 is row 3,
       column 4, giving 7 / 4 = index 1. */
    for (int i = 0; i < KT_ICON_PIXELS; i++) gPixels[i] = (i / 32 + i % 32) / 4 % 16; /* the icon drawn */
    for (int i = 0; i < (int)(sizeof kPages / sizeof kPages[0]); i++) {
        kt_ComboAdd(gPages, kPages[i].title);
        /* Only a command line equal to a page's whole name picks it; anything else keeps page 0. */
        if (strcmp(commandLine, kPages[i].name) == 0) page = i;
    }
    ShowPage(page);
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
