// Text reads that take no size from the caller: whatever the control's limit,
// they write nothing outside the buffer their header comment asks for. The
// buffers sit between guard bytes, so a write before the start shows as well
// as one past the end.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

#include "harness.h"

namespace {

const char kText[] = "abcdefghij";  // 10 characters

// A buffer of '#' with guard bytes on both sides.
struct Guarded {
    enum { kGuard = 16, kRoom = 64 };
    char bytes[kGuard + kRoom + kGuard];
    Guarded() { memset(bytes, '#', sizeof bytes); }
    char *buffer() { return bytes + kGuard; }
    // Nothing touched outside the first `used` bytes of the buffer.
    ::testing::AssertionResult OnlyFirst(size_t used) const {
        for (size_t i = 0; i < sizeof bytes; ++i) {
            bool inside = i >= kGuard && i < kGuard + used;
            if (!inside && bytes[i] != '#')
                return ::testing::AssertionFailure() << "byte " << (long)i - kGuard << " written";
        }
        return ::testing::AssertionSuccess();
    }
};

struct LimitRow {
    int limit;     // given at creation
    int readable;  // characters of kText the read copies
};
void PrintTo(const LimitRow &row, std::ostream *os) { *os << "limit " << row.limit; }

class Parented : public ::testing::Test {
protected:
    void SetUp() override {
        parent = kt_WindowCreate(GetModuleHandleA(NULL), UniqueTitle("reads").c_str(), 0, 0, 400, 300, "CLO");
        ASSERT_NE(parent, nullptr);
    }
    void TearDown() override { DestroyWindow(parent); }
    HWND parent = nullptr;
};

class LimitReads : public Parented, public ::testing::WithParamInterface<LimitRow> {
protected:
    // Reads kText back through read and checks the copy and the guards.
    void Check(HWND control, int (*read)(HWND, char *)) {
        ASSERT_NE(control, nullptr);
        SetWindowTextA(control, kText);
        const LimitRow &row = GetParam();
        Guarded g;
        EXPECT_EQ(read(control, g.buffer()), row.readable);
        EXPECT_EQ(std::string(g.buffer(), strnlen(g.buffer(), Guarded::kRoom)),
                  std::string(kText, row.readable));
        EXPECT_TRUE(g.OnlyFirst((size_t)row.readable + 1));
    }
};

// The field's limit in bytes, or the text and its terminator when the
// limit is above 65534 (0 and negative limits give the control's maximum).
TEST_P(LimitReads, SpinFieldReadStaysInItsBuffer) {
    Check(kt_SpinEditCreate(parent, 5, 5, 200, 40, "L", GetParam().limit), kt_SpinEditGetText);
}

TEST_P(LimitReads, SimpleEditorReadStaysInItsBuffer) {
    Check(kt_WordProcSimpleCreate(parent, 5, 50, 300, 100, "VSCROLL", GetParam().limit),
          kt_WordProcSimpleGetText);
}

// The step decoder reads what the user typed into the same kind of buffer.
TEST_P(LimitReads, SpinStepReadStaysInItsBuffer) {
    Check(kt_SpinEditCreate(parent, 5, 5, 200, 40, "L", GetParam().limit), [](HWND field, char *buffer) {
        SendMessageA(field, EM_SETMODIFY, TRUE, 0);
        kt_SpinEditStep(field, SB_LINEDOWN, (LPARAM)field, buffer, 0);
        return (int)strnlen(buffer, Guarded::kRoom);
    });
}

INSTANTIATE_TEST_SUITE_P(Table, LimitReads,
                         ::testing::Values(LimitRow{0, 10}, LimitRow{-1, 10}, LimitRow{INT_MAX, 10},
                                           LimitRow{100000, 10}, LimitRow{65534, 10}, LimitRow{11, 10},
                                           LimitRow{6, 5}, LimitRow{1, 0}),
                         [](const ::testing::TestParamInfo<LimitRow> &info) {
                             return "row" + std::to_string(info.index);
                         });

// Sized reads: the text cut to size - 1 characters and terminated, nothing
// written past size, whatever the text's length.
struct SizedRow {
    int size;
    int copied;  // of kText
};
void PrintTo(const SizedRow &row, std::ostream *os) { *os << "size " << row.size; }

class SizedReads : public Parented, public ::testing::WithParamInterface<SizedRow> {
protected:
    void Check(const std::function<int(char *, int)> &read) {
        const SizedRow &row = GetParam();
        Guarded g;
        EXPECT_EQ(read(g.buffer(), row.size), row.copied);
        if (row.size > 0) {
            EXPECT_EQ(std::string(g.buffer()), std::string(kText, row.copied));
        }
        EXPECT_TRUE(g.OnlyFirst(row.size > 0 ? (size_t)row.copied + 1 : 0));
    }
};

TEST_P(SizedReads, ComboItemIsCutToTheSize) {
    HWND box = kt_ComboCreate(parent, 10, 10, 150, 120, "WRITEDROP");
    ASSERT_NE(box, nullptr);
    kt_ComboAdd(box, "x");
    kt_ComboAdd(box, kText);
    SetWindowTextA(box, kText);
    for (int position : {0, 2}) {
        SCOPED_TRACE(position);
        Check([&](char *buffer, int size) { return kt_ComboGetItemSized(box, position, buffer, size); });
    }
}

TEST_P(SizedReads, StatusBarPartIsCutToTheSize) {
    HWND bar = kt_StatusBarCreate(parent, "NOBAR");
    ASSERT_NE(bar, nullptr);
    kt_StatusBarSetPart(bar, 1, 100, "SUNKEN", "x");
    kt_StatusBarSetPart(bar, 2, 100, "FLAT", kText);
    Check([&](char *buffer, int size) { return kt_StatusBarGetTextSized(bar, 2, buffer, size); });
}

INSTANTIATE_TEST_SUITE_P(Table, SizedReads,
                         ::testing::Values(SizedRow{64, 10}, SizedRow{11, 10}, SizedRow{10, 9}, SizedRow{1, 0},
                                           SizedRow{0, 0}, SizedRow{-1, 0}),
                         [](const ::testing::TestParamInfo<SizedRow> &info) {
                             return "row" + std::to_string(info.index);
                         });

// Positions without an item, parts outside 1 to 20 and parts never given a
// text read as nothing; the combo box's missing items answer -1 as the
// unsized read does.
TEST_F(Parented, MissingEntriesReadAsNothing) {
    HWND box = kt_ComboCreate(parent, 10, 10, 150, 120, "READDROP");
    HWND bar = kt_StatusBarCreate(parent, "NOBAR");
    kt_ComboAdd(box, kText);
    for (int position : {-1, 2, 100}) {
        Guarded g;
        EXPECT_EQ(kt_ComboGetItemSized(box, position, g.buffer(), 8), -1) << position;
        EXPECT_TRUE(g.OnlyFirst(1));
    }
    for (int part : {0, 3, 21}) {
        Guarded g;
        EXPECT_EQ(kt_StatusBarGetTextSized(bar, part, g.buffer(), 8), 0) << part;
        EXPECT_STREQ(g.buffer(), "");
        EXPECT_TRUE(g.OnlyFirst(1));
    }
}

}  // namespace
