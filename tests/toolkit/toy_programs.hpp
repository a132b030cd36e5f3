// Four small programs on the toolkit, written for its tests: a counter, a
// long list that scrolls, a layer over a screen, and pages that turn. Their
// texts are the tests' own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/element/controls.hpp"
#include "toolkit/element/element.hpp"
#include "toolkit/reconcile/program.hpp"

namespace kit::toy {

// [SECTION] A counter: a button and an option that add one, on one screen.

struct Add {
    friend bool operator==(Add, Add) = default;
};
inline constexpr Controls<Add> counter_controls{};

inline Program<int, Add, int> counter() {
    return {
        .create_state = [] { return 0; },
        .update = [](int& count, const Add&) { ++count; },
        .view = [](const int& count) -> Element {
            return column({text(std::to_string(count)),
                           counter_controls.button(text("加一"), Add{}, Padding::all(8)),
                           counter_controls.option("也加一", false, Add{})},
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
inline constexpr Controls<Pick> list_controls{};

inline Program<std::optional<int>, Pick, int> long_list(int items) {
    return {
        .create_state = [] { return std::optional<int>(); },
        .update = [](std::optional<int>& picked, const Pick& pick) { picked = pick.item; },
        .view = [items](const std::optional<int>& picked) -> Element {
            std::vector<Element> options;
            for (int i = 0; i < items; ++i) {
                options.push_back(
                    list_controls.option("第" + std::to_string(i) + "项", picked == i, Pick{i}));
            }
            return Scrollable{
                column({list_controls.button(text("上面"), Pick{-1}, Padding::all(8)),
                        column(std::move(options), {.spacing = 10}),
                        list_controls.button(text("下面"), Pick{-2}, Padding::all(8))},
                       {.padding = Padding::all(10), .spacing = 10, .width = Length::fill()})};
        },
        .title = [](const std::optional<int>&) { return std::string("长列表"); },
        .screen = [](const std::optional<int>&) { return 0; },
    };
}

// [SECTION] A layer: a screen with two buttons, one of which opens a modal
// layer with a heading and two buttons of its own.

enum class Layer { Open, Close, Nothing };
inline constexpr Controls<Layer> layer_controls{};

// The key is whether the layer is open: opening it is a new screen, so a
// press that shared its batch cannot reach the screen beneath.
inline Program<bool, Layer, bool> layered() {
    return {
        .create_state = [] { return false; },
        .update =
            [](bool& open, const Layer& layer) {
                if (layer != Layer::Nothing) open = layer == Layer::Open;
            },
        .view = [](const bool& open) -> Element {
            const auto button = [](std::string label, Layer layer) {
                return layer_controls.button(text(std::move(label)), layer, Padding::all(8));
            };
            Element screen = column({button("别的", Layer::Nothing), button("打开", Layer::Open)},
                                    {.padding = Padding::all(10), .spacing = 10});
            if (!open) return screen;
            const Container box{.child = column({heading("一层", 20), button("关上", Layer::Close),
                                                 button("不动", Layer::Nothing)},
                                                {.spacing = 10}),
                                .padding = Padding::all(10),
                                .look = ContainerLook::Box};
            return Stack{{screen, layer_controls.modal(box, Layer::Close, Padding::all(10))}};
        },
        .title = [](const bool&) { return std::string("一层"); },
        .screen = [](const bool& open) { return open; },
    };
}

// [SECTION] Pages: a count and a page number. The page is the screen key, so
// turning it drops the rest of the batch and puts the focus on the new page's
// first control; adding one keeps the page, and the focus stays.

struct Pages {
    int page = 0;
    int count = 0;
};

enum class Turn { Add, Next };
inline constexpr Controls<Turn> page_controls{};

inline Program<Pages, Turn, int> pages() {
    return {
        .create_state = [] { return Pages{}; },
        .update =
            [](Pages& pages, const Turn& turn) {
                if (turn == Turn::Add) ++pages.count;
                if (turn == Turn::Next) ++pages.page;
            },
        .view = [](const Pages& pages) -> Element {
            return column({heading("第" + std::to_string(pages.page + 1) + "页", 20),
                           page_controls.button(text("加一"), Turn::Add, Padding::all(8)),
                           page_controls.button(text("再加一"), Turn::Add, Padding::all(8)),
                           page_controls.button(text("翻页"), Turn::Next, Padding::all(8))},
                          {.padding = Padding::all(10), .spacing = 10});
        },
        .title = [](const Pages& pages) { return std::to_string(pages.count); },
        .screen = [](const Pages& pages) { return pages.page; },
    };
}

}  // namespace kit::toy
