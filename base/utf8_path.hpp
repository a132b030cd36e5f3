// Paths as UTF-8 text, both ways, on every system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace yarvo {

// On Windows a std::string given to std::filesystem is read in the ANSI code
// page (and MSVC's string() writes it), which cannot spell Chinese names under
// most locales and reads UTF-8 bytes wrongly under all; u8 strings are exact.
inline std::string utf8_of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

inline std::filesystem::path path_of_utf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace yarvo
