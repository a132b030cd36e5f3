// Runs the toolkit's tests in one application on the offscreen platform.
#include <gtest/gtest.h>

#include "toolkit/application.hpp"

int main(int argc, char** argv) {
    // Before the application exists, which picks its platform once.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const kit::Application app(argc, argv, {.name = QStringLiteral("toolkit-tests")});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
