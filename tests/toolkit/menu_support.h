// What a menu records about an item, read by position, for the menu and
// system-menu tests.
#ifndef KT_TEST_MENU_SUPPORT_H
#define KT_TEST_MENU_SUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

inline std::string TextAt(HMENU menu, int index) {
    char text[64] = "";
    GetMenuStringA(menu, (UINT)index, text, sizeof text, MF_BYPOSITION);
    return text;
}

// The flags the operations set: check mark, gray, bitmap face, separator.
inline UINT StateAt(HMENU menu, int index) {
    return GetMenuState(menu, (UINT)index, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED | MF_BITMAP | MF_SEPARATOR);
}

// The face and check-mark bitmaps.
inline MENUITEMINFOA InfoAt(HMENU menu, int index) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_CHECKMARKS | MIIM_BITMAP;
    GetMenuItemInfoA(menu, (UINT)index, TRUE, &info);
    return info;
}

inline bool IsBitmap(HBITMAP b) { return b && GetObjectType(b) == OBJ_BITMAP; }

// What the platform records for a separator (Wine grays them).
inline UINT SeparatorState() {
    HMENU m = CreatePopupMenu();
    AppendMenuA(m, MF_SEPARATOR, 0, NULL);
    UINT state = StateAt(m, 0);
    DestroyMenu(m);
    return state;
}

// The row's face and check marks at the index: the text "T", or a face
// bitmap, and marks (the same bitmap checked and unchecked) or none. The
// first bitmap of each kind is kept: every later one must be that handle.
enum RowFace { kText, kFace, kNone };
inline void ExpectFaceAndMarks(HMENU menu, int index, RowFace face, bool marks, HBITMAP &sharedFace,
                               HBITMAP &sharedMarks) {
    MENUITEMINFOA info = InfoAt(menu, index);
    if (face == kText) {
        EXPECT_EQ(TextAt(menu, index), "T");
    }
    if (face == kFace) {
        EXPECT_TRUE(IsBitmap(info.hbmpItem));
        if (!sharedFace) sharedFace = info.hbmpItem;
        EXPECT_EQ(info.hbmpItem, sharedFace);
    }
    if (marks) {
        EXPECT_TRUE(IsBitmap(info.hbmpChecked));
        EXPECT_EQ(info.hbmpUnchecked, info.hbmpChecked);
        if (!sharedMarks) sharedMarks = info.hbmpChecked;
        EXPECT_EQ(info.hbmpChecked, sharedMarks);
    } else {
        EXPECT_EQ(info.hbmpChecked, nullptr);
    }
}

#endif
