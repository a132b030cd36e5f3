// Turns each new element tree into widgets, keeping the widgets of every
// element that stays the same kind in the same place, so hover, focus and the
// scroll offset survive a rebuild.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "toolkit/event_sink.hpp"
#include "toolkit/layout_widgets.hpp"
#include "ui/element.hpp"

namespace yarvo {

class Renderer {
public:
    // host shows the tree; its layers are the root's, so the screen at the
    // bottom keeps its widgets when the about panel is laid over it.
    Renderer(StackWidget& host, WidgetContext context);

    void render(const Element& tree);

private:
    struct Node {
        QWidget* widget = nullptr;
        std::vector<Node> children;
    };

    Node build(const Element& element);
    Node reconcile(Node node, const Element& old, const Element& next);
    void place_children(Node& node, const Element& element);
    void retire(Node& node);

    StackWidget& host_;
    WidgetContext context_;
    std::optional<Element> previous_;
    std::vector<Node> layers_;
};

}  // namespace yarvo
