// The public header as a programmer's own code meets it: included first, in
// C++ and in C, it leaves <windows.h> whole (common dialogs, shell calls).
#include "toolkit.h"

#include <gtest/gtest.h>

#ifdef WIN32_LEAN_AND_MEAN
#error "toolkit.h must not change what <windows.h> declares for its includer"
#endif

extern "C" int HeaderServesC(void);

TEST(Header, LeavesTheWindowsHeaderWholeForItsIncluder) {
    CHOOSECOLORA choose = {};
    choose.lStructSize = sizeof choose;
    EXPECT_EQ(choose.lStructSize, sizeof(CHOOSECOLORA));
    EXPECT_NE(reinterpret_cast<void *>(&GetOpenFileNameA), nullptr);
    EXPECT_NE(reinterpret_cast<void *>(&ShellExecuteA), nullptr);
    EXPECT_EQ(HeaderServesC(), 1);
}
