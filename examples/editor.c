/* A small text editor on the rich editor: open, save, find, format, print.
 * The window's title is the file's path: the file dialogs write their choice
 * into their owner's text, and the program reads it back from there. Files
 * whose name ends in "rtf" keep their formatting; any other is plain text. */
#include <toolkit.h>

enum { kOpen = 1001, kSave, kPrint, kExit, kFind, kFindDown, kFindUp, kFont };
static HWND gEditor, gFind;
static char gPath[MAX_PATH];

static void BuildMenu(HWND window) {
    HMENU bar = kt_MenuCreate(), file = kt_MenuAddSubmenu(bar, "&File");
    HMENU edit = kt_MenuAddSubmenu(bar, "&Edit"), format = kt_MenuAddSubmenu(bar, "F&ormat");
    kt_MenuAppendText(file, "&Open...", kOpen);
    kt_MenuAppendText(file, "&Save", kSave);
    kt_MenuAppendText(file, "&Print...", kPrint);
    kt_MenuAppendSeparator(file);
    kt_MenuAppendText(file, "E&xit", kExit);
    kt_MenuAppendText(edit, "&Find...", kFind);
    kt_MenuAppendText(format, "&Font of the selection...", kFont);
    kt_MenuAttach(window, bar);
}

static void Open(HWND window) {
    if (kt_CommonDlgOpen(window, "Open", "PATH", "ALL_FILTER", NULL) != 0) {
        kt_WindowSetText(window, gPath[0] ? gPath : "Editor"); /* cancelled */
        return;
    }
    kt_WindowGetText(window, gPath, sizeof gPath - 1);
    if (kt_WordProcLoadFile(gEditor, gPath) < 0)
        kt_MessageBox(window, "Editor", "The file cannot be read.", "STOP", "OK");
}

static void Save(HWND window) {
    if (!gPath[0]) {
        if (kt_CommonDlgSave(window, "Save as", "PATH", "ALL_FILTER", NULL) != 0) return;
        kt_WindowGetText(window, gPath, sizeof gPath - 1);
    }
    /* The old file is replaced only after a whole write. */
    if (kt_WordProcSaveFile(gEditor, gPath) < 0)
        kt_MessageBox(window, "Editor", "The file was not saved.", "STOP", "OK");
}

/* On the printer chosen in the print dialog, 20 mm margins; the "Printing"
 * window (from editor.rc's template) lets the user stop it. */
static void Print(HWND window) {
    static const char *const kWhy[] = {NULL, "Printing was stopped.", "There is nothing to print.",
                                       "The printer failed.", "No printer.", "The text does not fit the page."};
    int result;
    if (kt_CommonDlgPrint(window) != 1) return;
    result = kt_WordProcPrint(gEditor, 20, 20, 0, 0, gPath[0] ? gPath : "Editor", 0, 1);
    if (result > 0 && result <= 5) kt_MessageBox(window, "Print", kWhy[result], "INFORMATION", "OK");
}

static void Command(HWND window, int id) {
    switch (id) {
    case kOpen: Open(window); break;
    case kSave: Save(window); break;
    case kPrint: Print(window); break;
    case kExit: PostMessageA(window, WM_CLOSE, 0, 0); break;
    case kFind: if (!gFind) gFind = kt_CommonDlgFind(window, gEditor); break;
    case kFindDown: case kFindUp:
        if (kt_WordProcSearch(gEditor, NULL, 1, id == kFindDown ? "D" : "U", NULL) != 0)
            kt_MessageBox(window, "Find", "Not found.", "INFORMATION", "OK");
        break;
    case kFont: kt_CommonDlgFont(gEditor, "ON", "RTF_AND_ON", NULL); break;
    }
}

LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static UINT findMessage;
    if (!findMessage) findMessage = RegisterWindowMessageA(FINDMSGSTRINGA);
    if (message == findMessage) {
        /* Find Next becomes kFindDown or kFindUp; closing ends the dialog. */
        if (((FINDREPLACEA *)lParam)->Flags & FR_DIALOGTERM) gFind = NULL;
        else kt_CommonDlgOnFind(window, gFind, gEditor, lParam, message, kFindUp, kFindDown);
        return 0;
    }
    switch (message) {
    case WM_CREATE:
        BuildMenu(window);
        gEditor = kt_WordProcCreate(window, 0, 0, 0, 0, "VHSCROLL", 0);
        return gEditor ? 0 : -1;
    case WM_SIZE:
        kt_WordProcResize(gEditor, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_SETFOCUS:
        kt_WordProcSetFocus(gEditor);
        return 0;
    case WM_COMMAND:
        Command(window, LOWORD(wParam));
        return 0;
    case WM_CLOSE: /* 0 nothing to save, 1 Yes, 2 Cancel, 3 No */
        switch (kt_WordProcAskSave(gEditor, "Editor", "Save the changes?")) {
        case 1: Save(window); break;
        case 2: return 0;
        }
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    MSG msg;
    HWND window = kt_WindowCreate(instance, "Editor", 100, 100, 640, 420, "MIN_MAX_CLO");
    (void)previous, (void)show;
    if (!window) return 1;
    if (commandLine[0] && kt_WordProcLoadFile(gEditor, commandLine) >= 0) {
        lstrcpynA(gPath, commandLine, sizeof gPath);
        kt_WindowSetText(window, gPath);
    }
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (gFind && IsDialogMessageA(gFind, &msg)) continue; /* keys of the Find dialog */
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
