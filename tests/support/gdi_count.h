// Live GDI objects of this process. Wine's GetGuiResources answers 0; its
// handle table is indexed by the low 16 bits of a handle, and a handle whose
// high half is 0 names whatever object sits at that index, so walking the
// indices with GetObjectType counts what is alive.
#ifndef KT_TEST_GDI_COUNT_H
#define KT_TEST_GDI_COUNT_H

#include <windows.h>

inline int CountGdiObjects() {
    int live = 0;
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index)
        if (GetObjectType((HGDIOBJ)index) != 0) ++live;
    return live;
}

// USER objects of this process: its windows and its menus. Windows are
// enumerated (top-level, message-only and every descendant): walking the
// 65,535 handle values with IsWindow asks the server once per value for
// every window that is not this process's. Menus are walked: IsMenu answers
// from the process's own table. Icons and cursors are not counted.
struct UserObjects {
    int windows, menus;
};

inline BOOL CALLBACK CountWindow(HWND, LPARAM count) {
    ++*(int *)count;
    return TRUE;
}

inline BOOL CALLBACK CountOwnWindow(HWND window, LPARAM count) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != GetCurrentProcessId()) return TRUE;
    ++*(int *)count;
    EnumChildWindows(window, CountWindow, count);  // every descendant
    return TRUE;
}

inline UserObjects CountUserObjects() {
    UserObjects count = {0, 0};
    EnumWindows(CountOwnWindow, (LPARAM)&count.windows);
    for (HWND w = NULL; (w = FindWindowExA(HWND_MESSAGE, w, NULL, NULL)) != NULL;)
        CountOwnWindow(w, (LPARAM)&count.windows);
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index)
        if (IsMenu((HMENU)index)) ++count.menus;
    return count;
}

#endif
