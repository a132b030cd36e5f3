/*
 * Tests the report screen built for a completed state. Its content column holds the type titles as
 * a selectable heading, followed by the temperament and profile texts. It has no progress bar, an
 * empty navigation row and an about row holding only the About button. The test runs for one, four
 * and sixteen candidates and checks that the titles text has one line per candidate. screen_parts
 * splits the built screen into these parts.
 */
#include "ui/report_screen.hpp"

#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "screen_parts.hpp"
#include "testflow/update.hpp"
#include "ui/screens.hpp"

namespace yarvo {
namespace {

using testing::row_outline;
using testing::screen_parts;

// The type titles: the report's heading, selectable like its other texts.
Text selectable_heading(std::string content) {
    // Uses size 50, the same size as the question screens' progress heading.
    Text titles = heading(std::move(content), 50);
    titles.selectable = true;
    return titles;
}

struct ReportCase {
    const char* name;
    // A-answers per block, passed to completed.
    testing::ACounts a_counts;
    // The number of newline characters expected in type_titles_text.
    std::size_t title_lines;
};

void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class ReportScreen : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportScreen, ShowsTheThreeTextsThenOnlyAbout) {
    const auto state = testing::completed(GetParam().a_counts);
    const auto screen = build_screen(state);
    const auto parts = screen_parts(screen);
    EXPECT_EQ(parts.progress, nullptr);
    EXPECT_EQ(parts.content->children,
              (std::vector<Element>{selectable_heading(state.report.type_titles_text),
                                    selectable_text(state.report.temperament_text),
                                    selectable_text(state.report.profile_text)}));
    EXPECT_EQ(parts.content->layout.align, Alignment::Start);
    EXPECT_EQ(parts.content->layout.width, Length::fit());
    EXPECT_EQ(parts.content->layout.spacing, 20);
    const auto& titles = state.report.type_titles_text;
    // Each candidate's title line ends in "\n", so the count equals the number of candidates.
    EXPECT_EQ(static_cast<std::size_t>(std::count(titles.begin(), titles.end(), '\n')),
              GetParam().title_lines);
    // "|" means the row holds a single space and no buttons.
    EXPECT_EQ(row_outline(*parts.navigation), "|");
    EXPECT_EQ(row_outline(*parts.about), "|关于|");
    EXPECT_EQ(parts.about->children[1].as<Button>().event, controls.event(OpenAbout{}));
}

// For "four", 10 leaves E/I open and 12 leaves T/F open, while 26 and 23 decide S and J. That
// gives 10, 8, 2 and 0.
INSTANTIATE_TEST_SUITE_P(Candidates, ReportScreen,
                         ::testing::Values(ReportCase{"one", {21, 26, 21, 23}, 1},
                                           ReportCase{"four", {10, 26, 12, 23}, 4},
                                           ReportCase{"sixteen", testing::sixteen_candidates, 16}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ReportScreen, OneCandidateHeading) {
    const auto state = testing::completed({21, 26, 21, 23});
    // With one decided type the heading is exactly that type's title line.
    EXPECT_EQ(screen_parts(build_screen(state)).content->children[0],
              Element(selectable_heading("ISTJ 检查员\n")));
}

}  // namespace
}  // namespace yarvo
