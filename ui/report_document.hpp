// The report kept outside the window: its whole text, the name and title it is
// saved under, and which format a chosen file name asks for.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "testflow/scoring.hpp"
#include "testflow/test_state.hpp"

namespace yarvo {

enum class ReportFormat { Pdf, Text };

// "pdf" or "txt".
std::string_view extension(ReportFormat format);

// The three texts in order, each without the line breaks that open and close
// it, which the screen shows as its spacing.
std::array<std::string_view, 3> report_parts(const Report& report);

// The parts with one blank line between them; the last line ends with a line
// break.
std::string whole_report(const Report& report);

// The candidates in a few letters: the one type's code, or the letters the
// candidates share with "x" on each undecided axis ("INxJ": INFJ and INTJ).
std::string candidates_label(const CandidateTypes& candidates);

// The document's title: "职业性格测试报告 " and the candidates' label.
std::string report_title(const TestState& state);

// The name the save dialog proposes, date as YYYY-MM-DD:
// "职业性格测试报告-ISTJ-2026-12-17.pdf". It holds none of the characters
// Windows refuses in a name.
std::string report_file_name(const TestState& state, std::string_view date, ReportFormat format);

struct ReportFile {
    std::string path;  // UTF-8
    ReportFormat format = ReportFormat::Pdf;

    friend bool operator==(const ReportFile&, const ReportFile&) = default;
};

// A name ending in .pdf or .txt, in any case, gives that format whatever type
// was selected; any other name takes the selected type and its extension.
ReportFile report_file(std::string path, ReportFormat selected);

}  // namespace yarvo
