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

// USER objects of this process: its windows and its menus. Wine's user
// handles are indexed the same way (the high half 0 matches any generation),
// but the table is shared by every process, so a window is counted only
// when it is this process's. Icons and cursors are not counted.
struct UserObjects {
    int windows, menus;
};

inline UserObjects CountUserObjects() {
    UserObjects count = {0, 0};
    DWORD self = GetCurrentProcessId();
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index) {
        DWORD owner = 0;
        if (IsWindow((HWND)index) && GetWindowThreadProcessId((HWND)index, &owner) && owner == self)
            ++count.windows;
        if (IsMenu((HMENU)index)) ++count.menus;
    }
    return count;
}

#endif
