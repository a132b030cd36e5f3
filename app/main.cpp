// Yarvo: loads the window icon, then hands the test to the toolkit.
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "app/application_settings.hpp"
#include "app/report_effects.hpp"
#include "app/running_mark.hpp"
#include "app/title_bar.hpp"
#include "app/window_icon.hpp"
#include "platform/quiet_standard_error.hpp"
#include "testflow/update.hpp"
#include "toolkit/application.hpp"
#include "toolkit/pictures/picture_file.hpp"
#include "ui/screens.hpp"

namespace yarvo {
using namespace kit;
}  // namespace yarvo

namespace {

// The toolkit's last warning. A display lost mid-run is no fatal message: Qt's
// platform plugin warns why, then calls exit(1) from inside the loop.
std::mutex last_warning_lock;
std::string last_warning;
std::atomic<bool> toolkit_running = false;

// The toolkit's fatal errors (no display, no graphics back end) end the
// program with status 1; its other messages are not the user's concern. The
// image decoders' complaints are not the toolkit's failure: a broken icon says
// so in its own message, and a broken about picture shows nothing.
void on_toolkit_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Error: %s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const bool decoder = context.category && std::strcmp(context.category, "qt.gui.imageio") == 0;
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !decoder) {
        const std::scoped_lock lock(last_warning_lock);
        last_warning = message.toLocal8Bit().toStdString();
    }
}

// An exit while the toolkit runs is the toolkit's failure: said in one line,
// as a fatal message is.
void on_exit_inside_toolkit() {
    if (!toolkit_running) {
        return;
    }
    const std::scoped_lock lock(last_warning_lock);
    std::fprintf(stderr, "Error: %s\n",
                 last_warning.empty() ? "the toolkit ended the program" : last_warning.c_str());
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(on_toolkit_message);
    yarvo::set_decode_guard(yarvo::run_quietly);
    auto icon = yarvo::load_window_icon();
    if (const auto* error = std::get_if<yarvo::IconError>(&icon)) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 2;
    }

    const auto application = yarvo::application_settings();
    const yarvo::WindowSettings window{
        .inner_size = {1024, 768},
        .icon = std::get<yarvo::IconPixels>(std::move(icon)),
        .decorate = [](QWidget& shown) { yarvo::match_title_bar(shown, yarvo::app_theme()); },
    };
    const yarvo::Program<yarvo::TestState, yarvo::TestEvent, yarvo::ScreenKey> program{
        .create_state = [] { return yarvo::create_test_state(); },
        .update = yarvo::update,
        .view = yarvo::build_screen,
        .title = yarvo::window_title,
        .screen = yarvo::screen_of,
        .menu_words = yarvo::text_menu_words(),
        .effect = yarvo::report_effect,
    };
    const yarvo::RunningMark running;
    std::atexit(on_exit_inside_toolkit);
    toolkit_running = true;
    const int status = yarvo::run_application(argc, argv, application, window, program,
                                              [] { return yarvo::style_of(yarvo::app_theme()); });
    toolkit_running = false;
    return status;
}
