// The scripts and the window tests find the first title and the style's colours
// through scripts/lib/window-facts; this holds that file to what the core gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "testflow/test_state.hpp"
#include "toolkit/style/style.hpp"
#include "ui/theme.hpp"

namespace yarvo {

using namespace kit;

namespace {

// Reads YARVO_WINDOW_FACTS as key=value lines, splitting at the first '=' so a value may itself
// hold '='. Lines that start with '#' or have no '=' are skipped, and a later duplicate key
// overwrites an earlier one. A file that cannot be opened gives an empty map, which the test's
// first assertion catches.
std::map<std::string, std::string> read_window_facts() {
    std::ifstream file(YARVO_WINDOW_FACTS);
    std::map<std::string, std::string> facts;
    for (std::string line; std::getline(file, line);) {
        const auto equals = line.find('=');
        if (!line.starts_with('#') && equals != std::string::npos) {
            facts[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return facts;
}

std::string rrggbb(Colour c) {
    const auto byte = [](double channel) {
        return static_cast<unsigned>(std::lround(channel * 255));
    };
    // Six hex digits and the null, with no '#' and no alpha, in the form the facts file uses.
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

TEST(WindowFacts, HoldTheFirstTitleAndTheStylesColours) {
    const auto facts = read_window_facts();
    ASSERT_FALSE(facts.empty()) << "no facts in " << YARVO_WINDOW_FACTS;
    const auto fact = [&](const std::string& name) {
        const auto found = facts.find(name);
        // A missing key gives "no <name>", which cannot equal a six-digit hex value, so the check
        // fails and names the key.
        return found == facts.end() ? "no " + name : found->second;
    };
    EXPECT_EQ(fact("first_title"), window_title(create_test_state()));

    const Roles light = theme_roles(Theme::Light);
    const Roles dark = theme_roles(Theme::Dark);
    const struct {
        const char* name;
        Colour colour;
    } rows[] = {
        {"background_base_light", light.background_base.colour},
        {"background_base_dark", dark.background_base.colour},
        {"background_strong_light", light.background_strong.colour},
        {"primary_base", light.primary_base.colour},
        {"primary_base", dark.primary_base.colour},
        {"primary_weak_light", light.primary_weak.colour},
        {"primary_strong", light.primary_strong.colour},
        {"primary_strong", dark.primary_strong.colour},
        {"secondary_base_light", light.secondary_base.colour},
        {"secondary_base_dark", dark.secondary_base.colour},
    };
    std::set<std::string> checked{"first_title"};
    for (const auto& row : rows) {
        EXPECT_EQ(fact(row.name), rrggbb(row.colour)) << row.name;
        checked.insert(row.name);
    }
    // Every key in the file must be one checked above, so a fact added to the file without a check
    // here makes the test fail.
    for (const auto& [name, value] : facts) {
        EXPECT_TRUE(checked.contains(name)) << name << " is not held to the core here";
    }
}

}  // namespace
}  // namespace yarvo
