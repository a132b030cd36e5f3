// Turns each new element tree into widgets, keeping the widgets of every
// element that stays the same kind in the same place, so hover, focus and the
// scroll offset survive a rebuild.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "toolkit/element/element.hpp"
#include "toolkit/widgets/stack_widget.hpp"
#include "toolkit/widgets/widget_context.hpp"

namespace kit {

class Renderer {
public:
    // host shows the tree; its layers are the root's, so the screen at the
    // bottom keeps its widgets when a layer is laid over it.
    Renderer(StackWidget& host, WidgetContext context);

    // Keeps the tree, to compare the next one with.
    void render(Element tree);

    // The controls of the top layer in reading order, which is also their Tab order.
    std::vector<QWidget*> controls() const;
    // The top layer's widget when it is a modal one.
    QWidget* modal_layer() const;

private:
    struct Node {
        QWidget* widget = nullptr;
        std::vector<Node> children;
    };

    Node build(const Element& element);
    Node reconcile(Node node, const Element& old, const Element& next);
    static void place(Node& node, const Element& element);
    void retire(Node& node);
    static void collect_controls(const Node& node, std::vector<QWidget*>& found);

    StackWidget& host_;
    WidgetContext context_;
    std::optional<Element> previous_;
    std::vector<Node> layers_;
};

}  // namespace kit
