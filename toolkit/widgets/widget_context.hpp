// What every widget needs besides its element: the look it paints in, where
// it sends the events its element carries, and the words of its own menus.
#pragma once

#include <functional>

#include "toolkit/element/event.hpp"
#include "toolkit/element/menu_words.hpp"
#include "toolkit/style/style.hpp"

namespace kit {

using EventSink = std::function<void(const Event&)>;

struct WidgetContext {
    Look look;
    EventSink send;
    TextMenuWords menu_words;
};

}  // namespace kit
