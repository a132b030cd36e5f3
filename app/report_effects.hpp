// What the report screen's commands do outside the state: the save dialog and
// the file, the clipboard.
#pragma once

#include <QWidget>

#include "testflow/test_state.hpp"

namespace yarvo {

// The program's effect: SaveReport and CopyReport on a complete test; the
// other events, and these before the end, do nothing here.
void report_effect(const TestState& state, const TestEvent& event, QWidget& window);

// The system's save dialog over window, starting in the Documents folder with
// the proposed name; then the file, or one message box saying why not.
void save_report(const TestState& state, QWidget& window);

}  // namespace yarvo
