// Must not compile: a control of the counter built to send the layer
// program's message, which the counter's runner would drop.
#include "../toy_programs.hpp"

namespace kit::toy {

#ifdef WELL_FORMED
const Button control = counter_controls.button(text("加一"), Add{});
#else
const Button control = counter_controls.button(text("加一"), Layer::Open);
#endif

}  // namespace kit::toy
