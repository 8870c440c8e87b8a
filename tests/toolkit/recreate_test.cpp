// Re-creation ("Modify") of the controls that carry something over: the new
// control is made before the old one goes, so a creation that fails returns
// null and leaves the old control, its text and its state as they were.
// Creation is made to fail by a CBT hook that cancels every new window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

HHOOK gRefuse;
LRESULT CALLBACK RefuseCreation(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) return 1;
    return CallNextHookEx(gRefuse, code, wp, lp);
}

std::string Number(LRESULT value) { return std::to_string((long)value); }

std::string StatusText(HWND bar) {
    char text[64];
    kt_StatusBarGetTextSized(bar, 1, text, sizeof text);
    return text;
}

struct Family {
    const char *name;
    HWND (*make)(HWND parent);              // a control holding some state
    HWND (*modify)(HWND control, HWND parent);
    std::string (*state)(HWND control);     // what a failed Modify must keep
};
void PrintTo(const Family &family, std::ostream *os) { *os << family.name; }

const Family kFamilies[] = {
    {"edit",
     [](HWND parent) {
         HWND f = kt_EditCreate(parent, 10, 10, 120, 22, "L", 20);
         kt_EditSetText(f, "1200,5");
         return f;
     },
     [](HWND f, HWND) { return kt_EditModify(f, 10, 40, 150, 24, "SUNKEN", "R", 30); }, TextOf},
    {"spin",
     [](HWND parent) {
         HWND f = kt_SpinEditCreate(parent, 10, 10, 120, 40, "L", 20);
         kt_SpinEditSetText(f, "42");
         return f;
     },
     [](HWND f, HWND) { return kt_SpinEditModify(f, 10, 60, 150, 40, "EDGE", "C", 30); }, TextOf},
    {"button",
     [](HWND parent) { return kt_ButtonCreate(parent, 10, 10, 120, 40, "Ber\xe4kna", "C", "NORMAL", 7); },
     [](HWND, HWND parent) { return kt_ButtonModify(parent, 10, 60, 120, 40, "Ny", "L", "SHADOW", 7); },
     TextOf},
    {"progress",
     [](HWND parent) {
         HWND bar = kt_ProgressCreate(parent, 10, 10, 200, 20, "NORMAL", 100, 10);
         for (int i = 0; i < 3; ++i) kt_ProgressStep(bar);
         return bar;
     },
     [](HWND bar, HWND) { return kt_ProgressModify(bar, 10, 40, 200, 20, "SUNKEN", 50, 5); },
     [](HWND bar) { return Number(SendMessageA(bar, PBM_GETPOS, 0, 0)); }},
    {"trackbar",
     [](HWND parent) { return kt_TrackbarCreate(parent, "H", 10, 10, 200, 40, "NORMAL", 100, 10, 40); },
     [](HWND s, HWND) { return kt_TrackbarModify(s, "V", 10, 60, 40, 150, "EDGE", 200, 20, 120); },
     [](HWND s) { return Number(SendMessageA(s, TBM_GETPOS, 0, 0)); }},
    {"statusbar",
     [](HWND parent) {
         HWND bar = kt_StatusBarCreate(parent, "NOBAR");
         kt_StatusBarSetPart(bar, 1, 200, "SUNKEN", "Klar");
         return bar;
     },
     [](HWND bar, HWND) { return kt_StatusBarModify(bar, "BARSIZEGRIP"); }, StatusText},
};

class Recreate : public ::testing::TestWithParam<Family> {
protected:
    void SetUp() override {
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("recreate").c_str(), 20, 20, 400, 300, "CLO");
        ASSERT_NE(parent, nullptr);
        control = GetParam().make(parent);
        ASSERT_NE(control, nullptr);
        PumpMessages();
    }
    void TearDown() override { DestroyWindow(parent); }
    HWND parent = nullptr, control = nullptr;
};

TEST_P(Recreate, FailedCreationKeepsTheOldControlAndItsState) {
    std::string before = GetParam().state(control);
    size_t children = ChildrenOf(parent).size();
    gRefuse = SetWindowsHookExA(WH_CBT, RefuseCreation, NULL, GetCurrentThreadId());
    HWND successor = GetParam().modify(control, parent);
    UnhookWindowsHookEx(gRefuse);
    EXPECT_EQ(successor, nullptr);
    ASSERT_TRUE(IsWindow(control));
    EXPECT_EQ(GetParam().state(control), before);
    EXPECT_EQ(ChildrenOf(parent).size(), children);
}

// Made first, the new control still takes the old one's place: exactly one
// of them is left, and it is the last child, where a control created after
// the old one's destruction would be.
TEST_P(Recreate, SuccessReplacesTheOldControl) {
    HWND other = kt_ButtonCreate(parent, 300, 10, 60, 30, "Annan", "C", "NORMAL", 99);
    std::vector<HWND> before = ChildrenOf(parent);
    HWND successor = GetParam().modify(control, parent);
    ASSERT_NE(successor, nullptr);
    EXPECT_FALSE(IsWindow(control));
    EXPECT_TRUE(IsWindow(other));
    std::vector<HWND> after = ChildrenOf(parent);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.back(), successor);
}

INSTANTIATE_TEST_SUITE_P(Families, Recreate, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family> &info) { return std::string(info.param.name); });

}  // namespace
