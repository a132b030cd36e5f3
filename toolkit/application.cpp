/*
 * Makes the Qt application from the settings and runs the program's window. The default surface
 * format is set before the QApplication is built, because the member that sets it is declared
 * ahead of the application member; then the name, desktop file name and default font follow.
 * run_application then makes the runner, gives the window its icon, size and optional decoration,
 * shows it and enters the event loop.
 */
#include "toolkit/application.hpp"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSurfaceFormat>

namespace kit {

Application::SurfaceFormat::SurfaceFormat(const ApplicationSettings& settings) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // Four samples per pixel with antialiasing on, none with it off.
    format.setSamples(settings.multisample_antialiasing ? 4 : 0);
    QSurfaceFormat::setDefaultFormat(format);
}

Application::Application(int& argc, char** argv, const ApplicationSettings& settings)
    : format_(settings), app_(argc, argv) {
    QApplication::setApplicationName(settings.name);
    QGuiApplication::setDesktopFileName(settings.desktop_file_name);
    QFont font(settings.default_font);
    font.setPixelSize(settings.default_text_size);
    // Weight, stretch and style are reset, so only the family and pixel size come from the
    // settings.
    font.setWeight(QFont::Normal);
    font.setStretch(QFont::Unstretched);
    font.setStyle(QFont::StyleNormal);
    QApplication::setFont(font);
}

int run_application(int& argc, char** argv, const ApplicationSettings& application,
                    const WindowSettings& window, const MakeRunner& make_runner,
                    const std::function<Style()>& style) {
    Application app(argc, argv, application);

    // The style and the runner are asked for only here, with the application already built.
    const auto runner = make_runner(style());
    auto& main_window = runner->window();
    // The icon bytes are read as RGBA rows of width * 4 bytes each.
    const QImage icon(window.icon.rgba.data(), window.icon.width, window.icon.height,
                      window.icon.width * 4, QImage::Format_RGBA8888);
    main_window.setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    main_window.resize(window.inner_size);
    if (window.decorate) {
        // winId() makes the native window now, so decorate gets one before the window is shown.
        main_window.winId();
        window.decorate(main_window);
    }
    main_window.show();
    return app.exec();
}

}  // namespace kit
