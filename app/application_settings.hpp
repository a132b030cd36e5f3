// The program's application settings, which the widget tests and the
// benchmarks take as well, so that they draw as the program does.
#pragma once

#include "toolkit/application.hpp"
#include "ui/style.hpp"

namespace yarvo {

inline ApplicationSettings application_settings() {
    return {
        .name = QStringLiteral("yarvo"),
        .desktop_file_name = QStringLiteral("example.yarvo.Yarvo"),
        .default_font = QStringLiteral("Microsoft YaHei"),
        .default_text_size = int(metrics.default_text_size),
        .multisample_antialiasing = false,
    };
}

}  // namespace yarvo
