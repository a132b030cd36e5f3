#include "toolkit/application.hpp"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSurfaceFormat>

namespace yarvo {

int run_application(int& argc, char** argv, const ApplicationSettings& application,
                    const WindowSettings& window, Program program,
                    const std::function<Theme()>& theme) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(application.multisample_antialiasing ? 4 : 0);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication app(argc, argv);
    QApplication::setApplicationName(application.name);
    QGuiApplication::setDesktopFileName(application.desktop_file_name);
    QFont font(application.default_font);
    font.setPixelSize(application.default_text_size);
    font.setWeight(QFont::Normal);
    font.setStretch(QFont::Unstretched);
    font.setStyle(QFont::StyleNormal);
    QApplication::setFont(font);

    const Theme chosen = theme();
    Runner runner(std::move(program), chosen);
    auto& main_window = runner.window();
    const QImage icon(window.icon.rgba.data(), window.icon.width, window.icon.height,
                      window.icon.width * 4, QImage::Format_RGBA8888);
    main_window.setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    main_window.resize(window.inner_size);
    if (window.decorate) {
        main_window.winId();
        window.decorate(main_window, chosen);
    }
    main_window.show();
    return app.exec();
}

}  // namespace yarvo
