// Starts the toolkit: application and window settings, then the event loop.
#pragma once

#include <QApplication>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/reconcile/runner.hpp"

namespace kit {

struct ApplicationSettings {
    // The X11 window class; the desktop entry's StartupWMClass matches it. No
    // display name: Qt would append it to the window title.
    QString name;
    // The desktop entry's name without ".desktop": the Wayland app id, which
    // ties the window to the entry's icon.
    QString desktop_file_name;
    QString default_font;
    int default_text_size = 16;
    bool multisample_antialiasing = false;
};

// The Qt application made with the settings: the program's, and the widget
// tests' and benchmarks', so that they draw as the program does.
class Application {
public:
    Application(int& argc, char** argv, const ApplicationSettings& settings);

    int exec() { return QApplication::exec(); }

private:
    // Set before the QApplication exists, which reads it once.
    struct SurfaceFormat {
        explicit SurfaceFormat(const ApplicationSettings& settings);
    };

    SurfaceFormat format_;
    QApplication app_;
};

// 8-bit RGBA rows, top to bottom.
struct IconPixels {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

struct WindowSettings {
    QSize inner_size;
    IconPixels icon;
    // Called with the native window made and not yet shown, for what the
    // platform draws around it (the title bar).
    std::function<void(QWidget& window)> decorate;
};

// Makes the program's runner once the application exists.
using MakeRunner = std::function<std::unique_ptr<RunnerBase>(const Style&)>;

// Runs until the window is closed; gives the loop's exit status. style gives
// the program's look, asked for once the application exists.
int run_application(int& argc, char** argv, const ApplicationSettings& application,
                    const WindowSettings& window, const MakeRunner& make_runner,
                    const std::function<Style()>& style);

template <class State, class Message, class Screen>
int run_application(int& argc, char** argv, const ApplicationSettings& application,
                    const WindowSettings& window, Program<State, Message, Screen> program,
                    const std::function<Style()>& style) {
    const MakeRunner make_runner = [&](const Style& chosen) {
        return std::make_unique<Runner<State, Message, Screen>>(std::move(program), chosen);
    };
    return run_application(argc, argv, application, window, make_runner, style);
}

}  // namespace kit
