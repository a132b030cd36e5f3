// Yarvo: loads the window icon, then hands the test to the toolkit.
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "app/application_settings.hpp"
#include "app/running_mark.hpp"
#include "app/title_bar.hpp"
#include "app/window_icon.hpp"
#include "testflow/update.hpp"
#include "toolkit/application.hpp"
#include "ui/screens.hpp"

namespace {

// The toolkit's fatal errors (no display, no graphics back end) end the
// program with status 1; its other messages are not the user's concern.
void on_toolkit_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Error: %s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(on_toolkit_message);
    auto icon = yarvo::load_window_icon();
    if (const auto* error = std::get_if<yarvo::IconError>(&icon)) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 2;
    }

    const auto application = yarvo::application_settings();
    const yarvo::WindowSettings window{
        .inner_size = {1024, 768},
        .icon = std::get<yarvo::IconPixels>(std::move(icon)),
        .decorate = yarvo::match_title_bar,
    };
    const yarvo::Program<yarvo::TestState, yarvo::TestEvent, yarvo::ScreenKey> program{
        .create_state = [] { return yarvo::create_test_state(); },
        .update = yarvo::update,
        .view = yarvo::build_screen,
        .title = yarvo::window_title,
        .screen = yarvo::screen_of,
    };
    const yarvo::RunningMark running;
    return yarvo::run_application(argc, argv, application, window, program, yarvo::app_theme);
}
