// The calculator run long: Enter pressed in random fields holding random
// values, through the real message loop, KT_SOAK_ENTERS times (CI's short
// default below; scripts/reliability.sh --full: 100,000). After every Enter
// the weights the window shows must be the formula's for the values it
// shows, and the focus where the chain puts it; over the run the process's
// handles must not grow and its private memory must stay flat. Prints one
// "SOAK |" line for the reliability table.
#include <gtest/gtest.h>
#include <math.h>
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

#include <random>
#include <string>

#include "calculator.h"
#include "gdi_count.h"

namespace {

struct Handles {
    int gdi, windows, menus;
};

// Committed private memory of the process (heaps, stacks, private
// mappings), by walking its address space: Wine's GetProcessMemoryInfo
// answers 0 for PrivateUsage.
SIZE_T PrivateBytes() {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char *at = NULL; VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = (const char *)region.BaseAddress + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
        if ((const char *)region.BaseAddress + region.RegionSize <= at) break;  // the top of the space
    }
    return total;
}

// A value as a user might type it into a field of that many characters:
// digits, sometimes a point or a comma, sometimes nothing at all.
std::string RandomValue(std::mt19937 &random, int limit) {
    std::uniform_int_distribution<int> length(0, limit), digit(0, 9), mark(0, 19);
    int n = length(random);
    std::string text;
    for (int i = 0; i < n; ++i) {
        int m = mark(random);
        text += m == 0 ? '.' : m == 1 ? ',' : char('0' + digit(random));
    }
    return text;
}

int DecimalsShown(const std::string &text) {
    size_t point = text.find('.');
    if (point == std::string::npos) return 0;
    size_t end = text.find_first_not_of("0123456789", point + 1);
    return (int)((end == std::string::npos ? text.size() : end) - point - 1);
}

// Whether a field shows the value, to within the decimals it shows (the
// program's x87 intermediates may round the last bit differently from ours).
bool Shows(const std::string &text, double value) {
    double shown = kt_NumParse(text.c_str());
    if (!isfinite(value)) return isnan(value) ? text == "nan" : shown == value;
    double step = pow(10.0, -DecimalsShown(text));
    if (text.find('e') != std::string::npos) return fabs(shown - value) <= 0.5 * step * fabs(value) * 1.000001;
    return fabs(shown - value) <= 0.5 * step * 1.000001 + fabs(value) * 1e-15;
}

double Read(HWND field) { return kt_NumParse(TextOf(field).c_str()); }

double Weight(double factor, double l, double w, double t, double n) {
    return factor * ((l / 1000 * w / 1000) * t) * n;
}

TEST(CalculatorSoak, RandomEntersKeepTheFormulaHandlesAndMemory) {
    const char *asked = getenv("KT_SOAK_ENTERS");
    int enters = asked && atoi(asked) > 0 ? atoi(asked) : 1000;
    const char *seedText = getenv("KT_SOAK_SEED");
    unsigned seed = seedText ? (unsigned)strtoul(seedText, NULL, 10) : 20261212u;
    std::mt19937 random(seed);

    Fields f = OpenCalculator();
    ASSERT_NE(f.count, nullptr);
    // Typed into, Enter pressed in; the disabled vendor weight never has the focus.
    struct Input {
        HWND field;
        int limit;
        HWND focusAfter;
    } inputs[] = {{f.length, 6, f.width}, {f.width, 6, f.thickness}, {f.thickness, 4, f.length},
                  {f.weight, 6, f.weight}, {f.count, 4, f.count}};
    std::uniform_int_distribution<int> pick(0, 4), typed(0, 99);

    int warmUp = enters / 10 < 200 ? enters / 10 : 200;
    Handles before{};
    SIZE_T memoryBefore = 0, memoryPeak = 0;
    DWORD start = GetTickCount();
    int wrong = 0;
    std::string firstWrong;
    for (int i = 0; i < enters; ++i) {
        if (i == warmUp) {
            UserObjects user = CountUserObjects();
            before = {CountGdiObjects(), user.windows, user.menus};
            memoryBefore = PrivateBytes();
        }
        const Input &in = inputs[pick(random)];
        std::string value = RandomValue(random, in.limit);
        // Mostly pasted (WM_SETTEXT); every hundredth or so typed key by key.
        if (typed(random) == 0) Replace(in.field, value.c_str());
        else SetWindowTextA(in.field, value.c_str());
        EnterIn(in.field);

        double l = Read(f.length), w = Read(f.width), t = Read(f.thickness), n = Read(f.count);
        bool right = Shows(TextOf(f.weight), Weight(7.85, l, w, t, n)) &&
                     Shows(TextOf(f.vendor), Weight(8.0, l, w, t, n)) && GetFocus() == in.focusAfter;
        if (!right && wrong++ == 0)
            firstWrong = "Enter " + std::to_string(i) + ": " + TextOf(f.length) + " x " + TextOf(f.width) + " x " +
                         TextOf(f.thickness) + " x " + TextOf(f.count) + " shows " + TextOf(f.weight) + " / " +
                         TextOf(f.vendor);
        if (i % 1000 == 0 && i >= warmUp) {
            SIZE_T now = PrivateBytes();
            if (now > memoryPeak) memoryPeak = now;
        }
    }
    PumpMessages();
    UserObjects user = CountUserObjects();
    Handles after = {CountGdiObjects(), user.windows, user.menus};
    SIZE_T memoryAfter = PrivateBytes();
    if (memoryAfter > memoryPeak) memoryPeak = memoryAfter;

    printf("SOAK | Calculator | %d Enters in %lu s | GDI %d -> %d | windows %d -> %d | menus %d -> %d"
           " | private KiB %lu -> %lu (peak %lu) | results wrong %d\n",
           enters, (GetTickCount() - start + 500) / 1000, before.gdi, after.gdi, before.windows, after.windows, before.menus, after.menus,
           (unsigned long)(memoryBefore / 1024), (unsigned long)(memoryAfter / 1024),
           (unsigned long)(memoryPeak / 1024), wrong);
    EXPECT_EQ(wrong, 0) << firstWrong << " (seed " << seed << ")";
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.windows, before.windows);
    EXPECT_EQ(after.menus, before.menus);
    // Flat: what the run may have added is noise of the allocator, not a
    // per-Enter cost (100,000 Enters losing 8 bytes each would be 800 KiB).
    EXPECT_LE(memoryPeak, memoryBefore + 256 * 1024) << "private bytes grew";
}

}  // namespace
