#include "testflow/completion.hpp"

#include <algorithm>

#include "content/report_texts.hpp"

namespace yarvo {

void complete_test(TestState& state) {
    state.progress_text = completion_text;
    state.position += 1;
    compose_report(state.report, score_answers(state.answers));
}

void compose_report(Report& report, const CandidateTypes& candidates) {
    for (const auto index : candidates) {
        report.type_titles_text += type_title(index);
        report.type_titles_text += '\n';
    }
    // Searched in the titles text, so a temperament shared by several
    // candidates is added once and the order stays SJ, SP, NF, NT.
    const std::string_view titles = report.type_titles_text;
    for (const auto& temperament : temperament_profiles()) {
        const bool selected =
            std::any_of(temperament.selection_keys.begin(), temperament.selection_keys.end(),
                        [&](std::string_view key) { return titles.find(key) != titles.npos; });
        if (selected) {
            report.temperament_text += temperament.text;
        }
    }
    for (const auto index : candidates) {
        report.profile_text += type_profile(index);
    }
}

}  // namespace yarvo
