/*
 * Turns a report and a test state into the text, title and file name used when the report leaves
 * the window, and maps a chosen path to a format. Each part is trimmed of outer line breaks before
 * joining. The candidates' label used in the title and the name is recomputed from the answers on
 * each call.
 */
#include "ui/report_document.hpp"

#include <algorithm>
#include <cctype>

namespace yarvo {
namespace {

std::string_view without_outer_line_breaks(std::string_view text) {
    // Only '\n' is trimmed: "\n\nabc\n" becomes "abc", and a text of line breaks alone becomes
    // empty.
    const auto first = text.find_first_not_of('\n');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of('\n') - first + 1);
}

bool ends_with_extension(std::string_view path, std::string_view extension) {
    // The path needs at least one character before the dot: "a.pdf" passes and ".pdf" does not.
    if (path.size() <= extension.size() + 1 || path[path.size() - extension.size() - 1] != '.') {
        return false;
    }
    // Only the path's characters are lowered, so the extension must be given in lower case;
    // "Report.PDF" matches "pdf".
    return std::equal(
        extension.begin(), extension.end(), path.end() - std::ptrdiff_t(extension.size()),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::string_view extension(ReportFormat format) {
    return format == ReportFormat::Pdf ? "pdf" : "txt";
}

std::array<std::string_view, 3> report_parts(const Report& report) {
    return {without_outer_line_breaks(report.type_titles_text),
            without_outer_line_breaks(report.temperament_text),
            without_outer_line_breaks(report.profile_text)};
}

std::string whole_report(const Report& report) {
    std::string whole;
    for (const std::string_view lines : report_parts(report)) {
        // Empty parts are skipped: the parts "A", "" and "C" give "A\n\nC\n".
        if (lines.empty()) {
            continue;
        }
        if (!whole.empty()) {
            whole += '\n';
        }
        whole += lines;
        whole += '\n';
    }
    return whole;
}

std::string candidates_label(const CandidateTypes& candidates) {
    std::string label;
    if (candidates.empty()) {
        return label;
    }
    for (std::size_t axis = 0; axis < 4; ++axis) {
        // Each axis takes the first candidate's letter and keeps it only if every candidate has
        // the same one.
        const char letter = type_codes[*candidates.begin()][axis];
        const bool shared = std::all_of(candidates.begin(), candidates.end(), [&](TypeIndex type) {
            return type_codes[type][axis] == letter;
        });
        label += shared ? letter : 'x';
    }
    return label;
}

std::string report_title(const TestState& state) {
    return "职业性格测试报告 " + candidates_label(score_answers(state.answers));
}

std::string report_file_name(const TestState& state, std::string_view date, ReportFormat format) {
    std::string name = "职业性格测试报告-" + candidates_label(score_answers(state.answers));
    name += '-';
    name += date;
    name += '.';
    name += extension(format);
    return name;
}

ReportFile report_file(std::string path, ReportFormat selected) {
    // Pdf is tried before Text, and a matching path is kept unchanged.
    for (const auto format : {ReportFormat::Pdf, ReportFormat::Text}) {
        if (ends_with_extension(path, extension(format))) {
            return {std::move(path), format};
        }
    }
    // Any other ending gets the selected extension appended: "notes" with Text becomes
    // "notes.txt", and "a.md" with Pdf becomes "a.md.pdf".
    path += '.';
    path += extension(selected);
    return {std::move(path), selected};
}

}  // namespace yarvo
