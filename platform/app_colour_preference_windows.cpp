// The current user's "apps use light theme" setting from the registry.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/app_colour_preference.hpp"

namespace yarvo {

PreferenceReading read_app_colour_preference() {
    using Kind = PreferenceReading::Kind;
    // The key is opened only for querying values, and it is closed before any value is examined.
    HKEY key = nullptr;
    const LSTATUS opened = RegOpenKeyExW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
        KEY_QUERY_VALUE, &key);
    if (opened != ERROR_SUCCESS) {
        // A missing key reads the same as a missing value; any other open failure is reported as
        // an error.
        return {opened == ERROR_FILE_NOT_FOUND ? Kind::Missing : Kind::Error};
    }
    DWORD type = REG_NONE;
    DWORD value = 0;
    // The size is passed in as the buffer's capacity of four bytes and comes back as the stored
    // data's size, which the success case checks.
    DWORD size = sizeof value;
    const LSTATUS read = RegQueryValueExW(key, L"AppsUseLightTheme", nullptr, &type,
                                          reinterpret_cast<BYTE*>(&value), &size);
    // The key is closed before the switch, so every return path has already released the handle.
    RegCloseKey(key);
    switch (read) {
        case ERROR_SUCCESS:
            // Only a REG_DWORD of exactly four bytes counts as a number; a four-byte REG_BINARY,
            // for example, gives OtherType.
            return type == REG_DWORD && size == sizeof value
                       ? PreferenceReading{Kind::Number32, value}
                       : PreferenceReading{Kind::OtherType};
        case ERROR_MORE_DATA:  // larger than any 32-bit number
            return {Kind::OtherType};
        // The key exists but has no such value, which reads the same as an absent key.
        case ERROR_FILE_NOT_FOUND:
            return {Kind::Missing};
        default:
            return {Kind::Error};
    }
}

}  // namespace yarvo
