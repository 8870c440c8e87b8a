// Builds against the installed kt package in C++: a window with a list view
// filled cell by cell and a status bar, both read back, closed through the loop.
#include <cstdio>
#include <cstring>
#include <toolkit.h>

LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int main() {
    HWND window = kt_WindowCreate(GetModuleHandleA(nullptr), "kt consumer in C++", 100, 100, 400,
                                  200, "MIN_MAX_CLO");
    HWND list = window ? kt_ListViewCreate(window, 0, 0, 400, 150) : nullptr;
    HWND bar = window ? kt_StatusBarCreate(window, "BAR") : nullptr;
    if (!list || !bar) return 1;
    kt_ListViewAddColumn(list, 100, "L", "Plate", 0);
    kt_ListViewAddColumn(list, 100, "R", "kg", 1);
    char weight[KT_NUM_TEXT_MAX];
    kt_ListViewAddCell(list, "2000x1000x10", 1, 0);
    kt_ListViewAddCell(list, kt_NumFormat(weight, 2000.0 * 1000 * 10 * 7.85 / 1e6, 1), 1, 1);
    kt_StatusBarSetPart(bar, 1, 200, "SUNKEN", "1 row");
    char cell[255], status[64];
    kt_ListViewGetCell(list, cell, 1, 1);
    kt_StatusBarGetText(bar, 1, status);
    std::printf("cell: %s, status: %s\n", cell, status);
    PostMessageA(window, WM_CLOSE, 0, 0);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    bool read = std::strcmp(cell, "157.0") == 0 && std::strcmp(status, "1 row") == 0;
    return read && !IsWindow(window) ? (int)msg.wParam : 2;
}
