/*
 * Gives Child value semantics over a heap-held Element: copying clones the element, and comparing
 * compares the pointed-to elements. Rows, columns and stacks compare their children element by
 * element, which recurses through the tree.
 */
#include "toolkit/element/element.hpp"

namespace kit {

Child::Child(Element element) : element_(std::make_unique<Element>(std::move(element))) {}

// A copy makes a new Element, so the two children never share a subtree.
Child::Child(const Child& other) : element_(std::make_unique<Element>(*other.element_)) {}

Child& Child::operator=(const Child& other) {
    // Self-assignment keeps the existing element.
    if (this != &other) {
        element_ = std::make_unique<Element>(*other.element_);
    }
    return *this;
}

Child::~Child() = default;

bool operator==(const Child& a, const Child& b) {
    return *a.element_ == *b.element_;
}

bool operator==(const Row& a, const Row& b) {
    return a.children == b.children && a.layout == b.layout;
}

bool operator==(const Column& a, const Column& b) {
    return a.children == b.children && a.layout == b.layout;
}

bool operator==(const Stack& a, const Stack& b) {
    return a.layers == b.layers;
}

}  // namespace kit
