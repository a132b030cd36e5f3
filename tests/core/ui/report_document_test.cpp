/*
 * Tests the text functions behind saving and copying a report. whole_report joins the report's
 * three texts. candidates_label, report_title and report_file_name name a report by its
 * candidates. report_file settles a typed save path and its format. build_screen must attach the
 * copy and save commands only to the report screen. Reports come from literal texts or from
 * compose_report, and completed states from the fixture's completed helper.
 */
#include "ui/report_document.hpp"

#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "screen_parts.hpp"
#include "testflow/completion.hpp"
#include "testflow/update.hpp"
#include "ui/screens.hpp"

namespace yarvo {
namespace {

// The texts' own opening and closing line breaks give way to one blank line
// between them; those inside stay.
TEST(WholeReport, JoinsTheThreeTextsWithOneBlankLine) {
    // The first text ends in "\n" and the second starts with one, so their boundary becomes a
    // single blank line. The second and third join the same way, while the third's inner "\n\n"
    // stays.
    const Report report{"ISTJ 检查员\nISFJ 抚育者\n", "\n气质\n特征\n", "\n第一\n\n第二\n"};
    EXPECT_EQ(whole_report(report), "ISTJ 检查员\nISFJ 抚育者\n\n气质\n特征\n\n第一\n\n第二\n");
    // An empty report joins to an empty string.
    EXPECT_EQ(whole_report({}), "");

    Report real;
    compose_report(real, {4});  // INTJ
    const auto whole = whole_report(real);
    // A composed report must never stack line breaks into two blank lines.
    EXPECT_EQ(whole.find("\n\n\n"), std::string::npos) << "never two blank lines";
    EXPECT_TRUE(whole.starts_with("INTJ 科学家\n\n气质特征：")) << whole;
    EXPECT_EQ(whole.back(), '\n');
}

TEST(ReportName, NamesTheCandidatesWithXOnEachUndecidedAxis) {
    struct Case {
        CandidateTypes candidates;
        const char* label;
    };
    // An x marks each axis where the candidates differ. 6 and 4 differ only on T/F, giving INxJ;
    // 14, 12, 6 and 4 differ on E/I and T/F, giving xNxJ.
    const Case cases[] = {
        {{0}, "ISTJ"},
        {{6, 4}, "INxJ"},
        {{14, 12, 6, 4}, "xNxJ"},
        {{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, "xxxx"},
    };
    for (const auto& c : cases) EXPECT_EQ(candidates_label(c.candidates), c.label);

    // These counts decide every axis on its A-letter, which is index 0.
    const auto state = testing::completed({21, 26, 21, 23});  // ISTJ
    EXPECT_EQ(report_title(state), "职业性格测试报告 ISTJ");
    // The name is the title, the label and the given date joined by hyphens, with the extension
    // taken from the format.
    EXPECT_EQ(report_file_name(state, "2026-12-17", ReportFormat::Pdf),
              "职业性格测试报告-ISTJ-2026-12-17.pdf");
    const auto sixteen = report_file_name(testing::completed(testing::sixteen_candidates),
                                          "2026-01-02", ReportFormat::Text);
    EXPECT_EQ(sixteen, "职业性格测试报告-xxxx-2026-01-02.txt");
    // None of the characters Windows forbids in file names may appear; the label uses x, which is
    // allowed.
    EXPECT_EQ(sixteen.find_first_of("\\/:*?\"<>|"), std::string::npos) << "valid on Windows";
}

TEST(ReportFile, TheExtensionTypedDecidesElseTheTypeSelectedAddsItsOwn) {
    struct Case {
        const char* typed;
        ReportFormat selected;
        ReportFile file;
    };
    // A typed .pdf or .txt, in either case, sets the format whatever is selected. Otherwise the
    // selected format's extension is appended, even after another extension such as .docx, a bare
    // "pdf" with no dot, or a dot inside the name as in 1.2.
    const Case cases[] = {
        {"C:/文档/报告.pdf", ReportFormat::Text, {"C:/文档/报告.pdf", ReportFormat::Pdf}},
        {"C:/文档/报告.TXT", ReportFormat::Pdf, {"C:/文档/报告.TXT", ReportFormat::Text}},
        {"C:/文档/报告", ReportFormat::Text, {"C:/文档/报告.txt", ReportFormat::Text}},
        {"C:/文档/报告", ReportFormat::Pdf, {"C:/文档/报告.pdf", ReportFormat::Pdf}},
        {"C:/文档/报告.docx", ReportFormat::Pdf, {"C:/文档/报告.docx.pdf", ReportFormat::Pdf}},
        {"C:/文档/报告pdf", ReportFormat::Text, {"C:/文档/报告pdf.txt", ReportFormat::Text}},
        {"C:/文档/报告 1.2", ReportFormat::Pdf, {"C:/文档/报告 1.2.pdf", ReportFormat::Pdf}},
    };
    for (const auto& c : cases) {
        const auto file = report_file(c.typed, c.selected);
        EXPECT_EQ(file.path, c.file.path) << c.typed;
        EXPECT_EQ(file.format, c.file.format) << c.typed;
    }
}

// Saving and copying are offered where the report is, over the whole screen,
// and nowhere else; the about panel leaves them on the screen beneath, where
// the toolkit rests them.
TEST(ReportCommands, OnlyTheReportScreenOffersThem) {
    const auto question = build_screen(testing::seeded_state());
    // The question screen's outer container carries no commands.
    EXPECT_TRUE(question.as<Container>().commands.empty());

    auto state = testing::completed({21, 26, 21, 23});
    const std::vector<Command> expected{
        controls.command("复制整份报告", CopyReport{}),
        controls.command("保存报告…", SaveReport{}, "Ctrl+S"),
    };
    // Copy comes first, then Save with Ctrl+S, and the order is part of the check.
    EXPECT_EQ(build_screen(state).as<Container>().commands, expected);
    state.about_open = true;
    const auto layers = build_screen(state).as<Stack>().layers;
    // With the panel open the screen becomes a stack, and the commands stay on the bottom layer's
    // container.
    EXPECT_EQ(layers.front().as<Container>().commands, expected);
}

}  // namespace
}  // namespace yarvo
