// Runs the widget tests in one application on the offscreen platform.
#include <gtest/gtest.h>

#include "test_application.hpp"

int main(int argc, char** argv) {
    const yarvo::testing::TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
