// The registry reader against the real registry, the value set with reg.exe
// (Wine's own under Wine).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app_colour_preference.hpp"

namespace yarvo {
namespace {

using Kind = PreferenceReading::Kind;

// The key path sits in double quotes inside the raw string, so the shell hands it to reg.exe as
// one argument even with spaces; value adds the /v switch naming the value under that key.
const std::string key = R"("HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize")";
const std::string value = key + " /v AppsUseLightTheme";

// Runs reg.exe through the shell with its output and error text discarded, and returns
// std::system's result, which the rows require to be 0 before reading.
int reg(const std::string& arguments) {
    return std::system(("reg " + arguments + " >nul 2>&1").c_str());
}

// All rows share the one registry value, so each row sets it from scratch; the two delete rows add
// the value first so the delete has something to remove.
TEST(RegistryPreference, ReadsAppsUseLightTheme) {
    const struct {
        const char* name;
        std::vector<std::string> reg_commands;
        Kind kind;
        std::uint32_t number;
        // Only the 32-bit 0 row expects dark: 1, 2, a missing value and the other types all read
        // as not dark.
        bool dark;
    } rows[] = {
        {"0", {"add " + value + " /t REG_DWORD /d 0 /f"}, Kind::Number32, 0, true},
        {"1", {"add " + value + " /t REG_DWORD /d 1 /f"}, Kind::Number32, 1, false},
        {"2", {"add " + value + " /t REG_DWORD /d 2 /f"}, Kind::Number32, 2, false},
        {"value deleted",
         {"add " + value + " /t REG_DWORD /d 0 /f", "delete " + value + " /f"},
         Kind::Missing,
         0,
         false},
        {"key deleted",
         {"add " + value + " /t REG_DWORD /d 0 /f", "delete " + key + " /f"},
         Kind::Missing,
         0,
         false},
        // Four bytes, like a 32-bit number: only the type tells them apart.
        {"string \"0\"", {"add " + value + " /t REG_SZ /d 0 /f"}, Kind::OtherType, 0, false},
        {"64-bit 0", {"add " + value + " /t REG_QWORD /d 0 /f"}, Kind::OtherType, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& command : row.reg_commands) {
            ASSERT_EQ(reg(command), 0) << command;
        }
        const PreferenceReading reading = read_app_colour_preference();
        EXPECT_EQ(reading.kind, row.kind);
        // The number is checked only for Number32 readings; other rows carry 0 unchecked.
        if (row.kind == Kind::Number32) {
            EXPECT_EQ(reading.value, row.number);
        }
        EXPECT_EQ(reading.prefers_dark(), row.dark);
    }
}

}  // namespace
}  // namespace yarvo
