// The main of every test program: GoogleTest's, plus a listener that puts the
// process back after each test, so that tests pass alone, whole and shuffled.
#include <gtest/gtest.h>

#include "isolation.h"

namespace {

class AfterEveryTest : public ::testing::EmptyTestEventListener {
    // After the fixture's own TearDown and destructor.
    void OnTestEnd(const ::testing::TestInfo &) override { CleanUpAfterTest(); }
};

}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    BeginTestIsolation();
    ::testing::UnitTest::GetInstance()->listeners().Append(new AfterEveryTest);
    return RUN_ALL_TESTS();
}
