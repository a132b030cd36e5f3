/*
 * Builds each screen from the test state: the question screen with its progress bar, or the report
 * once the test is complete, followed in both cases by the navigation row and the about row. The
 * column is capped in width and centred inside a scrollable that fills the window and centres it
 * vertically. The report's commands are attached to that outer container, and an open about panel
 * is stacked over it. These builders only read the state; buttons and options send TestEvents
 * back.
 */
#include "ui/screens.hpp"

#include <algorithm>

#include "testflow/navigation.hpp"
#include "ui/about_panel.hpp"
#include "ui/report_screen.hpp"

namespace yarvo {
namespace {

// The bar always counts to all the questions, whatever the bank holds.
constexpr std::size_t progress_end = question_total;

Column question_content(const TestState& state) {
    const auto& q = state.current_question;
    Column content = title_column(state.progress_text);
    content.children.push_back(text(q.stem));

    // Described by the question and its place, which a screen reader then
    // speaks with the option the focus lands on.
    const std::string described = state.progress_text + "，" + q.stem;
    auto option = [&](const std::string& label, AnswerValue value) -> Element {
        // An option shows as selected when its value equals the state's selected_option.
        return controls.option(label, state.selected_option == value, OptionChosen{value},
                               described);
    };
    // Option A answers 1 and option B answers 0, whichever is shown first.
    Element a = option(q.option_a, 1);
    Element b = option(q.option_b, 0);
    // Even positions show option B first, so the sides alternate down the test.
    const bool b_first = state.position % 2 == 0;
    // At position 0 the order is B then A, and at position 1 it is A then B.
    content.children.push_back(column(b_first ? std::vector{b, a} : std::vector{a, b},
                                      {.spacing = sizes.option_list_spacing}));
    content.layout.width = Length::fill();
    content.layout.align = Alignment::Center;
    return content;
}

Row navigation_row(const TestState& state) {
    std::vector<Element> children;
    // The back button appears only when previous_question yields a question to return to.
    if (previous_question(state)) {
        Button back = labelled_button("返回", PreviousQuestion{});
        back.look = ButtonLook::Secondary;
        children.push_back(back);
    }
    // The space is always there, pushing 继续 to the right edge and leaving 返回 at the left.
    children.push_back(space());
    // 继续 waits for an answer and is left out once the test is complete.
    if (!is_complete(state) && state.answered) {
        children.push_back(labelled_button("继续", NextQuestion{}));
    }
    return row(std::move(children), {.width = Length::fill()});
}

Row about_row(const TestState& state) {
    // 关于 shows only on the first question and on the report; otherwise a row of two spaces takes
    // its place, so the screen keeps the same parts.
    if (state.position != 0 && !is_complete(state)) {
        return row({space(), space()}, {.width = Length::fill()});
    }
    Button about = labelled_button("关于", OpenAbout{});
    about.look = ButtonLook::Secondary;
    return row({space(), std::move(about), space()}, {.width = Length::fill()});
}

}  // namespace

Column title_column(std::string heading) {
    return column({yarvo::heading(std::move(heading), sizes.heading_text_size)},
                  {.spacing = sizes.heading_column_spacing});
}

Button labelled_button(std::string label, TestEvent event) {
    return controls.button(
        text(std::move(label)), std::move(event),
        Padding::symmetric(sizes.button_padding_vertical, sizes.button_padding_horizontal));
}

TextMenuWords text_menu_words() {
    return {.copy = "复制", .select_all = "全选"};
}

Element build_screen(const TestState& state) {
    std::vector<Element> screen;
    if (is_complete(state)) {
        screen.push_back(report_content(state.report));
    } else {
        screen.push_back(question_content(state));
        screen.push_back(ProgressBar{
            .minimum = 0,
            .maximum = double(progress_end),
            .value = double(std::min(state.position, progress_end)),
        });
    }
    screen.push_back(navigation_row(state));
    screen.push_back(about_row(state));

    Column screen_column =
        column(std::move(screen), {
                                      .padding = Padding::all(sizes.screen_padding),
                                      .spacing = sizes.screen_spacing,
                                      .align = Alignment::Start,
                                      .width = Length::fill(),
                                      .max_width = sizes.screen_max_width,
                                  });
    Container inner{
        .child = std::move(screen_column),
        .width = Length::fill(),
        .align_x = Alignment::Center,
    };
    Container outer{
        .child = Scrollable{std::move(inner)},
        .width = Length::fill(),
        .height = Length::fill(),
        .align_y = Alignment::Center,
    };
    // Offered over the whole screen, so that the Menu key and Ctrl+S reach
    // them wherever the focus is; beneath the about panel they rest.
    if (is_complete(state)) {
        outer.commands = report_commands();
    }
    if (state.about_open) {
        // The screen built above stays underneath the panel, with its commands still attached.
        return about_layers(std::move(outer), about_picture_path());
    }
    return outer;
}

}  // namespace yarvo
