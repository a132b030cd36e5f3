/*
 * Renderer keeps the last element tree and a matching tree of Nodes that hold the widgets. render
 * matches the new tree against them by position, layer by layer. An element of the same kind at
 * the same index keeps its widget and is updated. A change of kind rebuilds that subtree, and
 * surplus old nodes are retired. The layers then go to the host, and the top layer's controls are
 * chained in Tab order.
 */
#include "toolkit/reconcile/renderer.hpp"

#include "toolkit/focus/keyboard_focus.hpp"
#include "toolkit/focus/keys.hpp"
#include "toolkit/reconcile/kinds.hpp"

namespace kit {

Renderer::Renderer(StackWidget& host, WidgetContext context)
    : host_(host), context_(std::move(context)) {}

void Renderer::render(Element tree) {
    const auto next_layers = layers_of(tree);
    std::vector<const Element*> old_layers;
    if (previous_) {
        // old_layers matches layers_ in count, since both came from previous_.
        old_layers = layers_of(*previous_);
    }
    std::vector<Node> nodes;
    for (std::size_t i = 0; i < next_layers.size(); ++i) {
        if (i < layers_.size()) {
            // The first min(old, new) layers are reconciled; any further new layers are built.
            nodes.push_back(reconcile(std::move(layers_[i]), *old_layers[i], *next_layers[i]));
        } else {
            nodes.push_back(build(*next_layers[i]));
        }
    }
    for (std::size_t i = next_layers.size(); i < layers_.size(); ++i) {
        retire(layers_[i]);
    }
    Children placed;
    // Layers go to the host with only their widget set.
    for (const auto& node : nodes) placed.push_back({.widget = node.widget});
    host_.set_children(placed);
    layers_ = std::move(nodes);
    // Replaced only after old_layers, which point into it, are no longer used.
    previous_ = std::move(tree);
    chain_tab_order(controls());
}

QWidget* Renderer::modal_layer() const {
    // The top layer counts as modal only when the root's last layer is of a modal kind.
    if (layers_.empty() || !previous_ || !is_modal(*layers_of(*previous_).back())) {
        return nullptr;
    }
    return layers_.back().widget;
}

std::vector<QWidget*> Renderer::controls() const {
    std::vector<QWidget*> found;
    if (!layers_.empty()) {
        // Only the top layer is searched, so controls under a modal one are left out of the Tab
        // order.
        collect_controls(layers_.back(), found);
    }
    return found;
}

void Renderer::collect_controls(const Node& node, std::vector<QWidget*>& found) {
    // A parent comes before its children, which gives reading order.
    if (is_control(*node.widget)) {
        found.push_back(node.widget);
    }
    for (const auto& child : node.children) collect_controls(child, found);
}

Renderer::Node Renderer::build(const Element& element) {
    Node node{make_widget(element, context_), {}};
    apply_element(*node.widget, element);
    for (const auto* child : children_of(element)) {
        node.children.push_back(build(*child));
    }
    // Placed after the children are built, so their widgets exist.
    place(node, element);
    return node;
}

Renderer::Node Renderer::reconcile(Node node, const Element& old, const Element& next) {
    // A different variant alternative is a different kind: the old subtree is retired whole,
    // grandchildren included.
    if (old.kind.index() != next.kind.index()) {
        retire(node);
        return build(next);
    }
    apply_element(*node.widget, next);
    const auto old_children = children_of(old);
    const auto next_children = children_of(next);
    std::vector<Node> children;
    for (std::size_t i = 0; i < next_children.size(); ++i) {
        // Example: 3 old children and 2 new ones reconcile two and retire the third; 4 new ones
        // reconcile three and build the fourth.
        if (i < node.children.size()) {
            children.push_back(
                reconcile(std::move(node.children[i]), *old_children[i], *next_children[i]));
        } else {
            children.push_back(build(*next_children[i]));
        }
    }
    for (std::size_t i = next_children.size(); i < node.children.size(); ++i) {
        retire(node.children[i]);
    }
    node.children = std::move(children);
    place(node, next);
    return node;
}

void Renderer::place(Node& node, const Element& element) {
    // Leaf widgets have nothing to place.
    if (node.children.empty()) {
        return;
    }
    std::vector<QWidget*> widgets;
    for (const auto& child : node.children) widgets.push_back(child.widget);
    place_children(*node.widget, element, widgets);
}

// The widget may be the one whose input raised this rebuild: hide it now,
// delete it once control is back in the event loop.
void Renderer::retire(Node& node) {
    node.widget->hide();
    // Detached at once, so the parent's children and layouts no longer include it before deletion.
    node.widget->setParent(nullptr);
    node.widget->deleteLater();
    node.widget = nullptr;
}

}  // namespace kit
