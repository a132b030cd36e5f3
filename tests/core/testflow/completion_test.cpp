/*
 * Checks that compose_report joins the titles, the temperaments they select and the profiles. It
 * does so by rebuilding the expected texts straight from the lookups for several candidate sets.
 * Each case lists its expected temperaments in the fixed SJ, SP, NF, NT order, whatever the order
 * of its candidates. A last test checks that complete_test marks the run complete, fills its
 * report and leaves the current question in place.
 */
#include "testflow/completion.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content/report_texts.hpp"
#include "fixtures.hpp"

namespace yarvo {
namespace {

// Returns an empty text for a group not found, which would make a case expect no temperament text.
std::string temperament(std::string_view group) {
    for (const auto& t : temperament_profiles()) {
        if (t.group == group) return std::string(t.text);
    }
    return {};
}

struct ComposeCase {
    const char* name;
    CandidateTypes candidates;
    std::vector<std::string_view> groups;
};

// gtest uses this to print a parameter in failure messages, showing the case name instead of raw
// bytes.
void PrintTo(const ComposeCase& c, std::ostream* out) {
    *out << c.name;
}

// {13, 9} puts an NT type before an SP type, yet the report must still follow the temperament
// order. "none" expects all three texts empty.
const ComposeCase compose_cases[] = {
    {"istj_alone", {0}, {"SJ"}},
    {"istj_isfj_one_temperament", {0, 2}, {"SJ"}},
    {"infj_intj_two_temperaments", {6, 4}, {"NF", "NT"}},
    {"nt_before_sp_in_candidates_still_sp_first", {13, 9}, {"SP", "NT"}},
    {"all_sixteen",
     {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
     {"SJ", "SP", "NF", "NT"}},
    {"none", {}, {}},
};

class ComposeReport : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeReport, JoinsTitlesTemperamentsAndProfiles) {
    const auto& c = GetParam();
    std::string titles, temperaments, profiles;
    for (const auto index : c.candidates) {
        titles += std::string(type_title(index)) + "\n";
        profiles += type_profile(index);
    }
    for (const auto group : c.groups) temperaments += temperament(group);

    Report report;
    compose_report(report, c.candidates);
    EXPECT_EQ(report.type_titles_text, titles);
    EXPECT_EQ(report.temperament_text, temperaments);
    EXPECT_EQ(report.profile_text, profiles);
}

// The name generator makes each case name the test's suffix; gtest requires such names to hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Candidates, ComposeReport, ::testing::ValuesIn(compose_cases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ComposeReport, OneCandidateReadsAsWritten) {
    Report report;
    compose_report(report, {0});
    EXPECT_EQ(report.type_titles_text, "ISTJ 检查员\n");
    EXPECT_TRUE(report.temperament_text.starts_with("\n气质特征：脚踏实地"));
    EXPECT_TRUE(report.profile_text.starts_with("\nISTJ的您"));
}

// Joined texts stand one empty line apart, since each begins and ends with a
// line break.
TEST(ComposeReport, JoinedTextsAreSeparatedByOneEmptyLine) {
    Report report;
    compose_report(report, {6, 4});
    // joint is the line break that opens the INTJ profile; the byte before it ends the INFJ
    // profile.
    const auto joint = report.profile_text.find("\nINTJ的");
    ASSERT_NE(joint, std::string::npos);
    EXPECT_EQ(report.profile_text.substr(joint - 1, 2), "\n\n");
    // A third break before the joint would mean two empty lines between the profiles.
    EXPECT_NE(report.profile_text.substr(joint - 2, 1), "\n");
    EXPECT_NE(report.temperament_text.find("\n\n气质特征："), std::string::npos);
}

TEST(CompleteTest, MarksCompleteAndFillsTheReport) {
    auto state = testing::seeded_state();
    // Enough A-answers in every block to decide each axis for its A-letter, so ISTJ is the only
    // candidate.
    state.answers = testing::answers_with_counts({21, 26, 21, 23});
    state.position = 90;
    state.current_question = state.questions[90];
    complete_test(state);
    EXPECT_EQ(state.position, 91u);
    EXPECT_TRUE(is_complete(state));
    EXPECT_EQ(state.progress_text, "恭喜您，已经完成测试");
    EXPECT_EQ(state.report.type_titles_text, "ISTJ 检查员\n");
    // complete_test leaves the current question on the last one answered.
    EXPECT_EQ(state.current_question, state.questions[90]);
}

}  // namespace
}  // namespace yarvo
