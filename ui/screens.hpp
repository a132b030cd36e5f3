// The whole window as an element tree, built afresh from the state after every
// batch of events.
#pragma once

#include <string>

#include "testflow/test_state.hpp"
#include "toolkit/element/controls.hpp"
#include "toolkit/element/element.hpp"
#include "toolkit/element/menu_words.hpp"
#include "ui/sizes.hpp"

namespace yarvo {

using namespace kit;

// The question screen, or the report screen once the test is complete, with
// the about panel laid over it while it is open.
Element build_screen(const TestState& state);

// A heading at the heading size in a column that spaces what is added after it by 20.
Column title_column(std::string heading);

// The builders of the controls, which send TestEvents.
inline constexpr Controls<TestEvent> controls{};

// A button in the primary look with padding 12 × 24, sending event.
Button labelled_button(std::string label, TestEvent event);

// The words of a selectable text's own menu entries.
TextMenuWords text_menu_words();

}  // namespace yarvo
