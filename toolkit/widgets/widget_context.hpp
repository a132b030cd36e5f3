// What every widget needs besides its element: the look it paints in and
// where it sends the events its element carries.
#pragma once

#include <functional>

#include "toolkit/element/event.hpp"
#include "toolkit/style/style.hpp"

namespace yarvo {

using EventSink = std::function<void(const Event&)>;

struct WidgetContext {
    Look look;
    EventSink send;
};

}  // namespace yarvo
