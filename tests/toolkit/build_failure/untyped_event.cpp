// Must not compile: a message put into an element's event by hand, past the
// typed builders, which could hold any type at all.
#include "../toy_programs.hpp"

namespace kit::toy {

#ifdef WELL_FORMED
const RadioOption control{.label = "也加一", .event = counter_controls.event(Add{})};
#else
const RadioOption control{.label = "也加一", .event = Add{}};
#endif

}  // namespace kit::toy
