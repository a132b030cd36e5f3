// The program's own application on the offscreen platform, for the widget
// tests and the latency benchmark.
#pragma once

#include "app/application_settings.hpp"
#include "toolkit/application.hpp"

namespace yarvo::testing {

class TestApplication {
public:
    TestApplication(int& argc, char** argv) : app_(offscreen(argc), argv, application_settings()) {}

private:
    // Before the application exists, which picks its platform once.
    static int& offscreen(int& argc) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    Application app_;
};

}  // namespace yarvo::testing
