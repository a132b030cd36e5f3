// Reads the parts of a built screen, so tests can look at one part at a time.
#pragma once

#include <gtest/gtest.h>

#include "toolkit/element/element.hpp"

namespace yarvo {
using namespace kit;
}  // namespace yarvo

namespace yarvo::testing {

struct ScreenParts {
    const Column* content = nullptr;
    const ProgressBar* progress = nullptr;
    const Row* navigation = nullptr;
    const Row* about = nullptr;
};

inline const Column& screen_column(const Element& outer) {
    const auto& scroll = outer.as<Container>().child->as<Scrollable>();
    return scroll.child->as<Container>().child->as<Column>();
}

inline ScreenParts screen_parts(const Element& outer) {
    const auto& children = screen_column(outer).children;
    ScreenParts parts;
    std::size_t i = 0;
    parts.content = &children.at(i++).as<Column>();
    if (children.at(i).is<ProgressBar>()) {
        parts.progress = &children.at(i++).as<ProgressBar>();
    }
    parts.navigation = &children.at(i++).as<Row>();
    parts.about = &children.at(i++).as<Row>();
    EXPECT_EQ(i, children.size());
    return parts;
}

// Button labels of a row, with "|" for a flexible space.
inline std::string row_outline(const Row& row) {
    std::string outline;
    for (const auto& child : row.children) {
        outline += child.is<Space>() ? "|" : child.as<Button>().label.content;
    }
    return outline;
}

}  // namespace yarvo::testing
