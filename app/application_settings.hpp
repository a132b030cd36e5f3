// The program's application settings, which the widget tests and the
// benchmarks take as well, so that they draw as the program does; and its theme.
#pragma once

#include "platform/app_colour_preference.hpp"
#include "toolkit/application.hpp"
#include "ui/theme.hpp"

namespace yarvo {

using namespace kit;

inline ApplicationSettings application_settings() {
    return {
        .name = QStringLiteral("yarvo"),
        .desktop_file_name = QStringLiteral("example.yarvo.Yarvo"),
        .default_font = QStringLiteral("Microsoft YaHei"),
        .default_text_size = int(default_text_size),
        .multisample_antialiasing = false,
    };
}

// The theme of this run, from the system's preference as read once.
inline Theme app_theme() {
    return app_colour_preference().prefers_dark() ? Theme::Dark : Theme::Light;
}

}  // namespace yarvo
