// Runs the tests inside the programs' own application object, so that events
// go through its error route.
#include <gtest/gtest.h>

#include "qtshared/app/calc_application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (at build time, without a display) needs no application.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    qtshared::CalcApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
