// Paths as UTF-8 text, both ways, on every system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace yarvo {

// On Windows a path's narrow string() is in the ANSI code page, which spells
// Chinese folder names as '?' under most locales; UTF-8 spells every name.
inline std::string utf8_of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

inline std::filesystem::path path_of_utf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace yarvo
