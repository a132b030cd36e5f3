// The words of a selectable text's own menu entries: the program's language,
// handed to the runner as values.
#pragma once

#include <string>

namespace kit {

struct TextMenuWords {
    std::string copy = "Copy";
    std::string select_all = "Select All";

    friend bool operator==(const TextMenuWords&, const TextMenuWords&) = default;
};

}  // namespace kit
