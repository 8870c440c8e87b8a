/* Builds against the installed kt package in C: a window with a field, a
 * number written into it and read back, then closed through the loop. */
#include <stdio.h>
#include <string.h>
#include <toolkit.h>

LRESULT CALLBACK AppWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int main(void) {
    char number[KT_NUM_TEXT_MAX];
    char text[32];
    MSG msg;
    HWND window = kt_WindowCreate(GetModuleHandleA(NULL), "kt consumer in C", 100, 100, 300, 80,
                                  "MIN_MAX_CLO");
    HWND field = window ? kt_EditCreate(window, 10, 10, 200, 24, "RIGHT", 20) : NULL;
    if (!field) {
        puts("no window");
        return 1;
    }
    kt_EditSetText(field, kt_NumFormat(number, 1570.0 * 7.85 / 1000, 2));
    kt_EditGetTextSized(field, text, sizeof text);
    PostMessageA(window, WM_CLOSE, 0, 0);
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    printf("field: %s\n", text);
    return strcmp(text, "12.32") == 0 && !IsWindow(window) ? (int)msg.wParam : 2;
}
