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

#endif
