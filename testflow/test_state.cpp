/*
 * Builds a run's state from a question bank and derives what the screen shows from it: the
 * completion check, the progress label, the screen key and the window title.
 */
#include "testflow/test_state.hpp"

#include <utility>

#include "content/question_bank.hpp"

namespace yarvo {

TestState create_test_state() {
    return create_test_state(build_question_bank());
}

TestState create_test_state(QuestionBank questions) {
    TestState state;
    state.question_count = questions.size();
    // Both the size and the first question are read before the bank is moved away. at(0) throws on
    // an empty bank.
    state.current_question = questions.at(0);
    state.questions = std::move(questions);
    return state;
}

bool is_complete(const TestState& state) {
    return state.position == state.question_count;
}

std::string progress_label(std::size_t position) {
    // Position 0 gives the label for question 1, e.g. "第1-91道测试题".
    return "第" + std::to_string(position + 1) + "-" + std::to_string(question_total) + "道测试题";
}

ScreenKey screen_of(const TestState& state) {
    return {state.position, state.answers, state.selected_option, state.about_open};
}

std::string window_title(const TestState& state) {
    return "yarvo职业性格测试 " + state.version + "  " + state.progress_text;
}

}  // namespace yarvo
