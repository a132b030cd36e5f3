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

    std::size_t layer_count() const { return layers_.size(); }
    // The controls of the top layer in reading order, which is also their Tab order.
    std::vector<QWidget*> controls() const;

private:
    struct Node {
        QWidget* widget = nullptr;
        std::vector<Node> children;
    };

    Node build(const Element& element);
    Node reconcile(Node node, const Element& old, const Element& next);
    void place_children(Node& node, const Element& element);
    void retire(Node& node);
    static void collect_controls(const Node& node, std::vector<QWidget*>& found);

    StackWidget& host_;
    WidgetContext context_;
    std::optional<Element> previous_;
    std::vector<Node> layers_;
};

}  // namespace yarvo
