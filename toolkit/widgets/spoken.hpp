// How a text is given to assistive tools.
#pragma once

#include <QString>
#include <string>

namespace kit {

// Names are heard, not seen: the line breaks around a text say nothing.
inline QString spoken(const QString& text) {
    return text.trimmed();
}
inline QString spoken(const std::string& text) {
    return spoken(QString::fromStdString(text));
}

}  // namespace kit
