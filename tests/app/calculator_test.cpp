// The calculator through the real message loop and real keystrokes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "calculator.h"

namespace {

TEST(Calculator, FirstPaintFocusesLengthAndSetsCountOne) {
    Fields f = OpenCalculator();
    ASSERT_NE(f.count, nullptr);
    EXPECT_EQ(GetFocus(), f.length);
    EXPECT_EQ(TextOf(f.count), "1");
    EXPECT_FALSE(IsWindowEnabled(f.vendor));
}

struct Row {
    const char *length, *width, *thickness, *count, *weightTyped;
    int enterIn;  // 0 length .. 5 count
    const char *weight, *vendor, *countAfter;
    int focusAfter;
};

class CalculatorRows : public ::testing::TestWithParam<Row> {};

TEST_P(CalculatorRows, EnterComputes) {
    const Row &r = GetParam();
    Fields f = OpenCalculator();
    HWND fields[] = {f.length, f.width, f.thickness, f.weight, f.vendor, f.count};
    Replace(f.length, r.length);
    Replace(f.width, r.width);
    Replace(f.thickness, r.thickness);
    if (r.count) Replace(f.count, r.count);
    if (r.weightTyped) Replace(f.weight, r.weightTyped);
    SetFocus(fields[r.enterIn]);
    PressKey(fields[r.enterIn], VK_RETURN);
    EXPECT_EQ(TextOf(f.weight), r.weight);
    EXPECT_EQ(TextOf(f.vendor), r.vendor);
    EXPECT_EQ(TextOf(f.count), r.countAfter);
    EXPECT_EQ(GetFocus(), fields[r.focusAfter]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculatorRows,
    ::testing::Values(Row{"1000", "1000", "1", "1", nullptr, 5, "7.85", "8.00", "1", 5},
                      Row{"2000", "1000", "10", "3", nullptr, 2, "471.00", "480.00", "3", 0},
                      Row{"1000", "1000", "1", nullptr, "20", 3, "23.55", "24.00", "3", 3},
                      Row{"1000", "1000", "1", nullptr, "3", 3, "7.85", "8.00", "1", 3},
                      Row{"", "", "", "1", nullptr, 0, "0.00", "0.00", "1", 1},
                      // A decimal comma ends the number: 2,5 reads as 2.
                      Row{"2,5", "1000", "1", "1", nullptr, 5, "0.02", "0.02", "1", 5},
                      // Weight 0 with nothing else: 0 / 0 is no count, so 1.
                      Row{"", "", "", nullptr, "0", 3, "0.00", "0.00", "1", 3},
                      // A plate of no size cannot make up a weight: the count
                      // would be infinite; it becomes 1 like a count of 0.
                      Row{"", "1000", "1", nullptr, "50", 3, "0.00", "0.00", "1", 3},
                      Row{"1000", "1000", "0", nullptr, "50", 3, "0.00", "0.00", "1", 3},
                      // An eight-character result is shown whole, and read whole.
                      Row{"1000", "1000", "1", "9999", nullptr, 5, "78492.15", "79992.00", "9999", 5},
                      Row{"1000", "1000", "1", nullptr, "78492.15", 3, "78492.15", "79992.00", "9999", 3}),
    [](const ::testing::TestParamInfo<Row> &info) { return "row" + std::to_string(info.index); });

// Results too long for the 20-byte value buffer are written in exponent
// notation, never cut into a wrong-looking number.
TEST(Calculator, HugeResultsFitTheirBufferInExponentNotation) {
    Fields f = OpenCalculator();
    TypePlate(f, "9e99", "1000", "1");
    Replace(f.count, "1");
    EnterIn(f.count);
    std::string weight = TextOf(f.weight), vendor = TextOf(f.vendor);
    EXPECT_LE(weight.size(), 19u);
    EXPECT_NE(weight.find('e'), std::string::npos) << weight;
    EXPECT_NEAR(atof(weight.c_str()) / 7.065e97, 1.0, 0.01) << weight;
    EXPECT_NEAR(atof(vendor.c_str()) / 7.2e97, 1.0, 0.01) << vendor;
}

// The count is read back whole, not cut at the count field's limit, so the
// weight belongs to the count shown.
TEST(Calculator, LargeCountsKeepTheirWeight) {
    Fields f = OpenCalculator();
    Replace(f.length, "10");
    Replace(f.width, "10");
    Replace(f.thickness, "1");
    Replace(f.weight, "999999");
    SetFocus(f.weight);
    PressKey(f.weight, VK_RETURN);
    double count = atof(TextOf(f.count).c_str());
    EXPECT_NEAR(count, 999999 / 0.000785, 1.0) << TextOf(f.count);
    EXPECT_NEAR(atof(TextOf(f.weight).c_str()), 999999, 0.5) << TextOf(f.weight);
}

TEST(Calculator, TabDoesNothingVisibleAndRepaintKeepsFieldsAndFocus) {
    Fields f = OpenCalculator();
    Replace(f.width, "12");
    SetFocus(f.width);
    PressKey(f.width, VK_TAB);
    EXPECT_EQ(TextOf(f.width), "12");
    EXPECT_EQ(GetFocus(), f.width);
    InvalidateRect(f.main, NULL, TRUE);
    UpdateWindow(f.main);
    ASSERT_TRUE(PumpUntil([&] { return !GetUpdateRect(f.main, NULL, FALSE); }));
    EXPECT_EQ(TextOf(f.width), "12");
    EXPECT_EQ(TextOf(f.count), "1");
    EXPECT_EQ(GetFocus(), f.width);
}

TEST(Calculator, ClosingTheWindowPostsQuitWithZero) {
    Fields f = OpenCalculator();
    DestroyWindow(f.main);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
}

// A computation reads each value as the field shows it, whole, whatever
// the field's typing limit: results written into the count (limit 4) and
// weight (limit 6) fields are longer than a user could type there.
TEST(Calculator, ResultsAreReadBackWholeWhateverTheFieldLimit) {
    Fields f = OpenCalculator();
    TypePlate(f, "20", "20", "2");
    Replace(f.weight, "1000");
    EnterIn(f.weight);
    ASSERT_EQ(TextOf(f.count), "159236");
    ASSERT_EQ(TextOf(f.weight), "1000.00");
    EnterIn(f.count);
    EXPECT_EQ(TextOf(f.weight), "1000.00");
    EXPECT_EQ(TextOf(f.vendor), "1019.11");
    EXPECT_EQ(TextOf(f.count), "159236");

    TypePlate(f, "100000", "100000", "10");
    Replace(f.count, "9999");
    EnterIn(f.count);
    ASSERT_EQ(TextOf(f.weight), "7849215000.00");
    EnterIn(f.weight);
    EXPECT_EQ(TextOf(f.count), "9999");
    EXPECT_EQ(TextOf(f.weight), "7849215000.00");
}

// Real input, as the display server delivers it: to whatever has the focus.
void SendKey(WORD vk) {
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

struct Deactivation {
    const char *name;
    void (*away)(HWND main, HWND other);
    void (*back)(HWND main, HWND other);
};

const Deactivation kDeactivations[] = {
    {"another window activated, then the calculator again",
     [](HWND, HWND other) { SetActiveWindow(other); },
     [](HWND main, HWND) { SetActiveWindow(main); }},
    {"minimised and restored",
     [](HWND main, HWND) { SendMessageA(main, WM_SYSCOMMAND, SC_MINIMIZE, 0); },
     [](HWND main, HWND) { SendMessageA(main, WM_SYSCOMMAND, SC_RESTORE, 0); }},
};

// The field that had the focus has it again when the window is active
// again, so that typing and Enter reach it.
TEST(Calculator, FocusReturnsToItsFieldWhenTheWindowIsActivatedAgain) {
    for (const Deactivation &d : kDeactivations) {
        SCOPED_TRACE(d.name);
        Fields f = OpenCalculator();
        HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 450,
                                     300, 150, NULL, NULL, GetModuleHandleA(NULL), NULL);
        TypePlate(f, "1000", "1000", "1");
        SetForegroundWindow(f.main);
        SetFocus(f.thickness);
        ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == f.main; }))
            << GetActiveWindow() << " " << f.main << " " << other << " " << GetForegroundWindow();
        d.away(f.main, other);
        EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() != f.main || IsIconic(f.main); }));
        d.back(f.main, other);
        EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == f.main && !IsIconic(f.main); }));
        EXPECT_TRUE(PumpUntil([&] { return GetFocus() == f.thickness; }));
        SendKey('2');
        EXPECT_TRUE(PumpUntil([&] { return TextOf(f.thickness) == "12"; })) << TextOf(f.thickness);
        SendKey(VK_RETURN);
        EXPECT_TRUE(PumpUntil([&] { return TextOf(f.weight) == "94.20"; })) << TextOf(f.weight);
        EXPECT_EQ(GetFocus(), f.length);
        DestroyWindow(other);
        DestroyWindow(f.main);
        PumpMessages();
    }
}

}  // namespace
