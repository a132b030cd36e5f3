/*
 * Tests build_screen on question screens: the whole element tree of the first question, the order
 * and marks of the two options, and which navigation buttons appear. It also checks the progress
 * bar and the about panel layered over the unchanged screen. shown_options reads the option column
 * back as label, value and mark. b_then_a and a_then_b give the two orders seen, so a test states
 * which option is on top without spelling out labels. Every state is driven through update from
 * the seeded fixture.
 */
#include "ui/screens.hpp"

#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "screen_parts.hpp"
#include "testflow/update.hpp"
#include "ui/about_panel.hpp"

namespace yarvo {
namespace {

using testing::row_outline;
using testing::screen_parts;
using testing::seeded_state;

// Option labels from top to bottom, with their marks.
struct ShownOption {
    std::string label;
    AnswerValue value;
    bool selected;
    // Defaulted equality lets whole vectors be compared, and PrintTo shows the value, a star when
    // marked, then the label.
    friend bool operator==(const ShownOption&, const ShownOption&) = default;
    friend void PrintTo(const ShownOption& o, std::ostream* out) {
        *out << o.value << (o.selected ? "*" : "") << " " << o.label;
    }
};

std::vector<ShownOption> shown_options(const Column& content) {
    std::vector<ShownOption> shown;
    // The option column is the content's third child, after the heading and the stem.
    for (const auto& child : content.children.at(2).as<Column>().children) {
        const auto& option = child.as<RadioOption>();
        // If the event holds another type, or a TestEvent that is not OptionChosen, the option is
        // reported as a failure and skipped.
        const auto* event = option.event.get<TestEvent>();
        const auto* chosen = event ? std::get_if<OptionChosen>(event) : nullptr;
        if (!chosen) {
            ADD_FAILURE() << option.label << " sends no choice";
            continue;
        }
        shown.push_back({option.label, chosen->value, option.selected});
    }
    return shown;
}

std::vector<ShownOption> b_then_a(const Question& q, std::optional<AnswerValue> mark) {
    // Option B carries value 0 and option A value 1; a nullopt mark selects neither.
    return {{q.option_b, 0, mark == 0u}, {q.option_a, 1, mark == 1u}};
}
std::vector<ShownOption> a_then_b(const Question& q, std::optional<AnswerValue> mark) {
    return {{q.option_a, 1, mark == 1u}, {q.option_b, 0, mark == 0u}};
}

// The first screen, element for element.
TEST(QuestionScreen, FirstQuestionTree) {
    const auto state = seeded_state();
    const auto& q = state.questions[0];
    Button about = labelled_button("关于", OpenAbout{});
    about.look = ButtonLook::Secondary;
    // The outer container fills the window and centres its content vertically. Inside, a
    // scrollable holds a centred container whose column is capped at 580 wide. The content shows
    // option B above option A, each given the heading and stem joined by a comma. Below come
    // progress 0 of 91, a navigation row with only a space, and the secondary About button between
    // two spaces.
    const Element expected = Container{
        .child = Scrollable{Container{
            .child = column(
                {
                    column({heading("第1-91道测试题", 50), text(q.stem),
                            column({controls.option(q.option_b, false, OptionChosen{0},
                                                    "第1-91道测试题，" + q.stem),
                                    controls.option(q.option_a, false, OptionChosen{1},
                                                    "第1-91道测试题，" + q.stem)},
                                   {.spacing = 20})},
                           {.spacing = 20, .align = Alignment::Center, .width = Length::fill()}),
                    ProgressBar{.minimum = 0, .maximum = 91, .value = 0},
                    row({space()}, {.width = Length::fill()}),
                    row({space(), about, space()}, {.width = Length::fill()}),
                },
                {.padding = Padding::all(20),
                 .spacing = 40,
                 .width = Length::fill(),
                 .max_width = 580}),
            .width = Length::fill(),
            .align_x = Alignment::Center,
        }},
        .width = Length::fill(),
        .height = Length::fill(),
        .align_y = Alignment::Center,
    };
    EXPECT_EQ(build_screen(state), expected);
}

TEST(QuestionScreen, LabelledButtonIsPrimaryWithItsPadding) {
    const auto button = labelled_button("确定", CloseAbout{});
    // text with no size given, compared at its default.
    EXPECT_EQ(button.label, text("确定")) << "at the default size";
    EXPECT_EQ(button.padding, (Padding{12, 24, 12, 24}));
    EXPECT_EQ(button.look, ButtonLook::Primary);
    EXPECT_EQ(button.event, controls.event(CloseAbout{}));
}

TEST(QuestionScreen, SecondQuestionShowsBackAndOptionAFirst) {
    auto state = seeded_state();
    // Answering question 0 moves to position 1 with no mark.
    update(state, OptionChosen{1});
    const auto screen = build_screen(state);
    const auto parts = screen_parts(screen);
    // Option A is on top at positions 1 and 3, and option B at 0, 2 and 90.
    EXPECT_EQ(shown_options(*parts.content), a_then_b(state.questions[1], std::nullopt));
    // Back appears from position 1 on, and Continue is absent while nothing is stored here.
    EXPECT_EQ(row_outline(*parts.navigation), "返回|");
    EXPECT_EQ(parts.navigation->children[0].as<Button>().look, ButtonLook::Secondary);
    EXPECT_EQ(parts.navigation->children[0].as<Button>().event, controls.event(PreviousQuestion{}));
    // At position 1 the about row holds only spaces; at position 0 it holds About.
    EXPECT_EQ(row_outline(*parts.about), "||");
    EXPECT_EQ(parts.progress->value, 1);
}

TEST(QuestionScreen, BackOnTheFirstQuestionShowsItsMarkContinueAndAbout) {
    auto state = seeded_state();
    update(state, OptionChosen{1});
    update(state, PreviousQuestion{});
    const auto screen = build_screen(state);
    const auto parts = screen_parts(screen);
    // Back restores the mark for value 1 on question 0.
    EXPECT_EQ(shown_options(*parts.content), b_then_a(state.questions[0], 1u));
    // Question 0 has no Back, only a primary Continue.
    EXPECT_EQ(row_outline(*parts.navigation), "|继续");
    EXPECT_EQ(parts.navigation->children[1].as<Button>().look, ButtonLook::Primary);
    EXPECT_EQ(row_outline(*parts.about), "|关于|");
}

// However a question holding an answer is reached, it shows the mark and Continue.
TEST(QuestionScreen, StoredAnswerShowsWhicheverWayItIsReached) {
    auto state = seeded_state();
    update(state, OptionChosen{0});  // 0
    update(state, OptionChosen{1});  // 1
    update(state, OptionChosen{0});  // 2, now on 3
    update(state, PreviousQuestion{});
    update(state, PreviousQuestion{});  // on 1 by Back
    auto by_back = build_screen(state);
    update(state, NextQuestion{});  // on 2 by Continue
    auto by_continue = build_screen(state);
    update(state, PreviousQuestion{});
    update(state, OptionChosen{1});  // on 2 by answering 1
    auto by_answer = build_screen(state);

    EXPECT_EQ(shown_options(*screen_parts(by_back).content), a_then_b(state.questions[1], 1u));
    EXPECT_EQ(shown_options(*screen_parts(by_continue).content), b_then_a(state.questions[2], 0u));
    // Answering 1 again at position 1 reaches the same state as Continue did, so the screens are
    // equal.
    EXPECT_EQ(by_continue, by_answer);
    for (const auto* screen : {&by_back, &by_continue}) {
        EXPECT_EQ(row_outline(*screen_parts(*screen).navigation), "返回|继续");
    }
    // Position 3 was never answered, so it shows no mark and offers only Back.
    update(state, NextQuestion{});  // on 3, never answered
    const auto fresh = build_screen(state);
    EXPECT_EQ(shown_options(*screen_parts(fresh).content),
              a_then_b(state.questions[3], std::nullopt));
    EXPECT_EQ(row_outline(*screen_parts(fresh).navigation), "返回|");
}

TEST(QuestionScreen, LastQuestion) {
    auto state = seeded_state();
    // 90 answers leave the state on position 90, the last question.
    for (int i = 0; i < 90; ++i) update(state, OptionChosen{1});
    const auto screen = build_screen(state);
    const auto parts = screen_parts(screen);
    EXPECT_EQ(parts.content->children[0], Element(heading("第91-91道测试题", 50)));
    EXPECT_EQ(shown_options(*parts.content), b_then_a(state.questions[90], std::nullopt));
    // The bar's value follows the position: 0 on the first question, 1 on the second and 90 here.
    EXPECT_EQ(parts.progress->value, 90);
    EXPECT_EQ(parts.progress->maximum, 91);
}

TEST(QuestionScreen, AboutPanelLiesOverTheUnchangedScreen) {
    auto state = seeded_state();
    const auto closed = build_screen(state);
    update(state, OpenAbout{});
    const auto open = build_screen(state);
    // Opening the panel wraps the screen in a stack instead of changing it.
    ASSERT_TRUE(open.is<Stack>());
    const auto& layers = open.as<Stack>().layers;
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0], closed);
    // The modal layer matches about_layers built from the same screen and the current picture
    // path.
    EXPECT_EQ(layers[1], Element(about_layers(closed, about_picture_path()).layers[1]));
    update(state, CloseAbout{});
    // Closing the panel gives back exactly the screen from before it opened.
    EXPECT_EQ(build_screen(state), closed);
}

}  // namespace
}  // namespace yarvo
