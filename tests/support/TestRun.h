#pragma once

#include <gtest/gtest.h>

#include <iostream>

namespace lisvert::test {

// The exit status that ctest counts as a skipped test (SKIP_RETURN_CODE in tests/CMakeLists.txt).
inline constexpr int kSkippedStatus = 77;

// Runs the selected tests and gives the exit status for ctest: 0 when they passed, 1 when one
// failed or when none was selected (a filter that matches nothing is a mistake, not a pass), and
// kSkippedStatus when every one of them was skipped, so that ctest shows the run as skipped.
inline int RunTestsForCtest() {
    int status = RUN_ALL_TESTS();
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    if (GTEST_FLAG_GET(list_tests))
        return status;
    if (unit.test_to_run_count() == 0) {
        std::cerr << "No test matches the filter \"" << GTEST_FLAG_GET(filter) << "\".\n";
        return 1;
    }
    if (status == 0 && unit.skipped_test_count() == unit.test_to_run_count())
        return kSkippedStatus;
    return status;
}

} // namespace lisvert::test
