/* A table viewer: opens a CSV file (comma-separated, first line the column
 * titles, no quoting) in a list view, with a status bar that tells the file
 * and its size. The file comes from the command line or from File > Open. */
#include <stdio.h>
#include <string.h>
#include <toolkit.h>

enum { kOpen = 1001, kExit, kMaxColumns = 64 };
static HWND gList, gStatus;
static char gTitles[2000];

/* The first line's cells become the columns; the number of them. */
static int AddColumns(const char *path) {
    int columns = 0;
    char *title = gTitles, *end;
    FILE *file = fopen(path, "r");
    if (!file) return 0;
    if (!fgets(gTitles, sizeof gTitles, file)) gTitles[0] = 0;
    fclose(file);
    gTitles[strcspn(gTitles, "\r\n")] = 0;
    while (kt_ListViewDeleteColumn(gList, 0) == 0) {}
    /* Titles are not copied by the list view: they stay in gTitles. */
    while (title && *title && columns < kMaxColumns) {
        end = strchr(title, ',');
        if (end) *end = 0;
        kt_ListViewAddColumn(gList, 120, "L", title, columns++);
        title = end ? end + 1 : NULL;
    }
    return columns;
}

static void Load(HWND window, const char *path) {
    char text[MAX_PATH + 64], count[12];
    const char *name;
    int columns = AddColumns(path);
    if (columns == 0 || kt_ListViewReadFile(gList, "WRITE", path, columns, "COMMA") != 0) {
        kt_MessageBox(window, "Table", "The file cannot be read.", "STOP", "OK");
        return;
    }
    kt_ListViewDeleteRow(gList, 1); /* the titles' own line */
    lstrcpynA(text, "Table: ", sizeof text);
    name = strrchr(path, '\\') ? strrchr(path, '\\') + 1 : path;
    kt_WindowSetText(window, lstrcatA(text, name));
    lstrcpynA(text, kt_NumToText(count, kt_ListViewGetRowCount(gList)), sizeof text);
    lstrcatA(text, " rows, ");
    lstrcatA(text, kt_NumToText(count, columns));
    lstrcatA(text, " columns");
    kt_StatusBarSetText(gStatus, 1, "SUNKEN", text);
}

LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    char path[MAX_PATH];
    HMENU bar, file;
    switch (message) {
    case WM_CREATE:
        bar = kt_MenuCreate();
        file = kt_MenuAddSubmenu(bar, "&File");
        kt_MenuAppendText(file, "&Open...", kOpen);
        kt_MenuAppendText(file, "E&xit", kExit);
        kt_MenuAttach(window, bar);
        gList = kt_ListViewCreate(window, 0, 0, 0, 0);
        gStatus = kt_StatusBarCreate(window, "BARSIZEGRIP");
        kt_StatusBarSetPart(gStatus, 1, 10000, "SUNKEN", "No file");
        return gList && gStatus ? 0 : -1;
    case WM_SIZE: /* the status bar at the bottom, the table above it */
        if (!gStatus) return 0; /* also sent inside WM_CREATE, as the menu bar grows the window */
        SendMessageA(gStatus, WM_SIZE, 0, 0);
        kt_StatusBarGetPos(gStatus);
        kt_ListViewResize(gList, LOWORD(lParam), kt_LastY > 0 ? kt_LastY : HIWORD(lParam));
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kOpen) {
            GetWindowTextA(window, path, sizeof path);
            if (kt_CommonDlgOpen(window, "Open a table", "PATH", "OWN_FILTER",
                                 "CSV files (*.csv)\0*.csv\0All files (*.*)\0*.*\0") == 0) {
                kt_WindowGetText(window, path, sizeof path - 1);
                Load(window, path);
            } else {
                kt_WindowSetText(window, path); /* a cancel puts the title back */
            }
        } else if (LOWORD(wParam) == kExit) {
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    MSG msg;
    HWND window = kt_WindowCreate(instance, "Table", 100, 100, 600, 400, "MIN_MAX_CLO");
    (void)previous, (void)show;
    if (!window) return 1;
    if (commandLine[0]) Load(window, commandLine);
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
