// Must not compile: a program that leaves out its screen key.
#include "../toy_programs.hpp"

namespace kit::toy {

const Program<int, Add, int> program{
    .create_state = [] { return 0; },
    .update = [](int& count, const Add&) { ++count; },
    .view = [](const int&) -> Element { return text("0"); },
    .title = [](const int&) { return std::string(); },
#ifdef WELL_FORMED
    .screen = [](const int&) { return 0; },
#endif
};

}  // namespace kit::toy
