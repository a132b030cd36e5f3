// One visitor made of several lambdas, for std::visit over an event or an
// element kind: overloaded{[](const A&) {...}, [](const B&) {...}}.
#pragma once

namespace yarvo {

template <class... Handlers>
struct overloaded : Handlers... {
    using Handlers::operator()...;
};
// clang 14 deduces no aggregate's arguments by itself.
template <class... Handlers>
overloaded(Handlers...) -> overloaded<Handlers...>;

}  // namespace yarvo
