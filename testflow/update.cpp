/*
 * Applies each event to the state with std::visit over the event variant. Answering stores the
 * value at the current position and moves on. Continue moves on only when the current question is
 * answered. Back moves to the prior question. Every move goes through move_to_question, which
 * keeps position, progress text and marks in step with the new question. Moving past the last
 * question calls complete_test instead.
 */
#include "testflow/update.hpp"

#include <utility>

#include "base/overloaded.hpp"
#include "testflow/completion.hpp"
#include "testflow/navigation.hpp"

namespace yarvo {
namespace {

void go_forward(TestState& state) {
    if (auto next = next_question(state)) {
        move_to_question(state, std::move(*next), state.position + 1);
    } else {
        complete_test(state);
    }
}

}  // namespace

void update(TestState& state, const TestEvent& event) {
    // Read once before the event, so each branch judges the state as it was when the event
    // arrived.
    const bool complete = is_complete(state);
    std::visit(overloaded{
                   [&](const OptionChosen& chosen) {
                       if (complete) {
                           return;
                       }
                       // The map keeps one value per position, so answering a question again
                       // replaces its earlier answer.
                       state.answers[state.position] = chosen.value;
                       state.answered = true;
                       state.selected_option = chosen.value;
                       // go_forward replaces these marks with the next question's stored answer,
                       // or keeps them when the test completes.
                       go_forward(state);
                   },
                   [&](NextQuestion) {
                       if (!complete && state.answered) {
                           go_forward(state);
                       }
                   },
                   [&](PreviousQuestion) {
                       if (auto previous = previous_question(state)) {
                           // position - 1 cannot wrap: previous_question yields a value only when
                           // position equals a found index of at least 1.
                           move_to_question(state, std::move(*previous), state.position - 1);
                       }
                   },
                   [&](OpenAbout) { state.about_open = true; },
                   [&](CloseAbout) { state.about_open = false; },
                   // The test itself is never saved: the file and the
                   // clipboard are the app's.
                   [](SaveReport) {},
                   [](CopyReport) {},
               },
               event);
}

void move_to_question(TestState& state, Question q, std::size_t p) {
    state.current_question = std::move(q);
    state.position = p;
    state.progress_text = progress_label(p);
    // Runs after position is set, since it looks up the answer stored at the new position.
    restore_answer_marks(state);
}

void restore_answer_marks(TestState& state) {
    if (const auto found = state.answers.find(state.position); found != state.answers.end()) {
        state.answered = true;
        state.selected_option = found->second;
    } else {
        state.answered = false;
        state.selected_option = std::nullopt;
    }
}

}  // namespace yarvo
