// The calculator's window opened as the program opens it, its fields found
// as the user sees them, and values typed over the old ones.
#ifndef KT_TEST_CALCULATOR_H
#define KT_TEST_CALCULATOR_H

#include <vector>

#include "harness.h"

struct Fields {
    HWND main, length, width, thickness, weight, vendor, count;
    // 0 length, 1 width, 2 thickness, 3 weight, 4 vendor weight, 5 count.
    std::vector<HWND> All() const { return {length, width, thickness, weight, vendor, count}; }
};

// Opens the window and returns once its first paint is done (nothing left
// to paint); all fields are null when it does not have its six.
inline Fields OpenCalculator() {
    Fields f{};
    f.main = kt_WindowCreate(GetModuleHandleA(NULL), "Arkmeter", 180, 200, 800, 200, "MIN_MAX_CLO");
    if (!f.main) return f;
    std::vector<HWND> children = ChildrenOf(f.main);
    if (children.size() == 6) {
        f.length = children[0]; f.width = children[1]; f.thickness = children[2];
        f.weight = children[3]; f.vendor = children[4]; f.count = children[5];
    }
    UpdateWindow(f.main);
    PumpUntil([&] { return !GetUpdateRect(f.main, NULL, FALSE); });
    return f;
}

// Whatever the field held, as a user clears it: End, then Backspace.
inline void Replace(HWND field, const char *text) {
    SetFocus(field);
    PressKey(field, VK_END);
    for (int i = 0; i < 12; ++i) TypeText(field, "\b");
    TypeText(field, text);
}

// A plate's three dimensions typed in.
inline void TypePlate(const Fields &f, const char *length, const char *width, const char *thickness) {
    Replace(f.length, length);
    Replace(f.width, width);
    Replace(f.thickness, thickness);
}

// Enter pressed in a field, as after clicking into it.
inline void EnterIn(HWND field) {
    SetFocus(field);
    PressKey(field, VK_RETURN);
}

#endif
