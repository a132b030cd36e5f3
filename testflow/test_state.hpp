// The one record of a test run, the events that change it, and the window title.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "content/question.hpp"

namespace yarvo {

// 1 for option A (I, S, T, J), 0 for option B (E, N, F, P).
using AnswerValue = unsigned;

struct Report {
    std::string type_titles_text;
    std::string temperament_text;
    std::string profile_text;

    friend bool operator==(const Report&, const Report&) = default;
};

// "第n-91道测试题": the question at position, counted from 1, of all.
std::string progress_label(std::size_t position);

struct TestState {
    std::string version = "1.0";
    QuestionBank questions;
    std::size_t question_count = 0;
    Question current_question;
    std::size_t position = 0;  // equals question_count once the test is complete
    std::string progress_text = progress_label(0);
    std::map<std::size_t, AnswerValue> answers;
    bool answered = false;
    std::optional<AnswerValue> selected_option;
    bool about_open = false;
    Report report;

    friend bool operator==(const TestState&, const TestState&) = default;
};

struct PreviousQuestion {
    friend bool operator==(PreviousQuestion, PreviousQuestion) = default;
};
struct NextQuestion {
    friend bool operator==(NextQuestion, NextQuestion) = default;
};
struct OpenAbout {
    friend bool operator==(OpenAbout, OpenAbout) = default;
};
struct CloseAbout {
    friend bool operator==(CloseAbout, CloseAbout) = default;
};
struct OptionChosen {
    AnswerValue value = 0;
    friend bool operator==(OptionChosen, OptionChosen) = default;
};
// Asked for on the report screen; what they do lies outside the state, so
// update leaves it as it is and the app carries them out.
struct SaveReport {
    friend bool operator==(SaveReport, SaveReport) = default;
};
struct CopyReport {
    friend bool operator==(CopyReport, CopyReport) = default;
};

using TestEvent = std::variant<PreviousQuestion, NextQuestion, OpenAbout, CloseAbout, OptionChosen,
                               SaveReport, CopyReport>;

// A fresh run over a freshly shuffled bank.
TestState create_test_state();

// The same over a bank the caller built, e.g. with a seeded generator.
TestState create_test_state(QuestionBank questions);

bool is_complete(const TestState& state);

std::string window_title(const TestState& state);

// What of a state makes its screen: two states show the same screen when they
// have the same question with the same marks, and the about panel open in
// both or in neither.
struct ScreenKey {
    std::size_t position = 0;
    std::map<std::size_t, AnswerValue> answers;
    std::optional<AnswerValue> selected_option;
    bool about_open = false;

    friend bool operator==(const ScreenKey&, const ScreenKey&) = default;
};

ScreenKey screen_of(const TestState& state);

}  // namespace yarvo
