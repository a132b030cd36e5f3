// Three small programs on the toolkit, written for its tests: a counter, a
// long list that scrolls, and a layer over a screen. Their texts are the
// tests' own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/element/element.hpp"
#include "toolkit/reconcile/program.hpp"

namespace yarvo::toy {

// [SECTION] A counter: a button and an option that add one, on one screen.

struct Add {
    friend bool operator==(Add, Add) = default;
};

inline Button button(std::string label, Event event) {
    return {.label = text(std::move(label)), .padding = Padding::all(8), .event = std::move(event)};
}

inline Program<int, Add, int> counter() {
    return {
        .create_state = [] { return 0; },
        .update = [](int& count, const Add&) { ++count; },
        .view = [](const int& count) -> Element {
            return column({text(std::to_string(count)), button("加一", Add{}),
                           RadioOption{.label = "也加一", .event = Add{}}},
                          {.padding = Padding::all(10), .spacing = 10});
        },
        .title = [](const int& count) { return "计数 " + std::to_string(count); },
        .screen = [](const int&) { return 0; },
    };
}

// [SECTION] A long list: a column of options taller than the window, a
// button above and below, inside a scroll area.

struct Pick {
    int item = 0;
    friend bool operator==(Pick, Pick) = default;
};

inline Program<std::optional<int>, Pick, int> long_list(int items) {
    return {
        .create_state = [] { return std::optional<int>(); },
        .update = [](std::optional<int>& picked, const Pick& pick) { picked = pick.item; },
        .view = [items](const std::optional<int>& picked) -> Element {
            std::vector<Element> options;
            for (int i = 0; i < items; ++i) {
                options.push_back(RadioOption{.label = "第" + std::to_string(i) + "项",
                                              .selected = picked == i,
                                              .event = Pick{i}});
            }
            return Scrollable{
                column({button("上面", Pick{-1}), column(std::move(options), {.spacing = 10}),
                        button("下面", Pick{-2})},
                       {.padding = Padding::all(10), .spacing = 10, .width = Length::fill()})};
        },
        .title = [](const std::optional<int>&) { return std::string("长列表"); },
        .screen = [](const std::optional<int>&) { return 0; },
    };
}

// [SECTION] A layer: a screen with two buttons, one of which opens a modal
// layer with a heading and two buttons of its own.

enum class Layer { Open, Close, Nothing };

inline Program<bool, Layer, bool> layered() {
    return {
        .create_state = [] { return false; },
        .update =
            [](bool& open, const Layer& layer) {
                if (layer != Layer::Nothing) open = layer == Layer::Open;
            },
        .view = [](const bool& open) -> Element {
            Element screen = column({button("别的", Layer::Nothing), button("打开", Layer::Open)},
                                    {.padding = Padding::all(10), .spacing = 10});
            if (!open) return screen;
            return Stack{
                {screen, Modal{
                             .box = Container{.child = column({heading("一层", 20),
                                                               button("关上", Layer::Close),
                                                               button("不动", Layer::Nothing)},
                                                              {.spacing = 10}),
                                              .padding = Padding::all(10),
                                              .look = ContainerLook::Box},
                             .dismiss = Layer::Close,
                             .margin = Padding::all(10),
                         }}};
        },
        .title = [](const bool&) { return std::string("一层"); },
        .screen = [](const bool& open) { return open; },
    };
}

}  // namespace yarvo::toy
