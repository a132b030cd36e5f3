// The program's own application on the offscreen platform, for the widget
// tests and the latency benchmark.
#pragma once

#include "app/application_settings.hpp"
#include "platform/quiet_standard_error.hpp"
#include "toolkit/application.hpp"
#include "toolkit/pictures/picture_file.hpp"

namespace yarvo {
using namespace kit;
}  // namespace yarvo

namespace yarvo::testing {

class TestApplication {
public:
    TestApplication(int& argc, char** argv) : app_(offscreen(argc), argv, application_settings()) {
        set_decode_guard(run_quietly);
    }

private:
    // Before the application exists, which picks its platform once.
    static int& offscreen(int& argc) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    Application app_;
};

}  // namespace yarvo::testing
