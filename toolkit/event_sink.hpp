// Where widgets send the events their elements carry.
#pragma once

#include <functional>

#include "testflow/test_state.hpp"
#include "ui/style.hpp"

namespace yarvo {

using EventSink = std::function<void(const TestEvent&)>;

// What every widget needs besides its element.
struct WidgetContext {
    Theme theme = Theme::Light;
    EventSink raise;
};

}  // namespace yarvo
