// Lays the window out now, in as many passes as its changes need.
#pragma once

namespace kit {

// Handles the layout requests the last changes posted, and those that handling
// them posted in turn (each level of nesting whose size changed asks its
// parent's layout once more), until none is left; then hands in the repaints
// the shown widgets asked for. Run before the frame already asked for is
// painted, so that it shows the new widgets placed, in one frame.
void flush_layout();

}  // namespace kit
