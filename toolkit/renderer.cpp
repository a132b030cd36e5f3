/*
 * Turns each element tree into Qt widgets by matching it, position by position, against the tree
 * shown before. An element of the same kind at the same index keeps its widget and only gets its
 * new properties; a changed kind gets a fresh subtree, and surplus widgets are retired with
 * deferred deletion. render treats the root's stack layers apart so that each layer is matched
 * with its own earlier counterpart, then hands the layer widgets to the host. It keeps a copy of
 * the tree for the next comparison and resets Tab order to the top layer's tree order.
 */
#include "toolkit/renderer.hpp"

#include "toolkit/button_widget.hpp"
#include "toolkit/image_widget.hpp"
#include "toolkit/progress_widget.hpp"
#include "toolkit/radio_widget.hpp"
#include "toolkit/scroll_widget.hpp"
#include "toolkit/text_widget.hpp"

namespace yarvo {
namespace {

// Lets std::visit take a set of lambdas, one per element kind, as a single visitor.
template <class... Handlers>
struct overloaded : Handlers... {
    using Handlers::operator()...;
};
// clang 14 deduces no aggregate's arguments by itself.
template <class... Handlers>
overloaded(Handlers...) -> overloaded<Handlers...>;

// Returns pointers into element itself, in layout order, so they stay valid only while that
// element lives. Leaf kinds give an empty list, and the single-child kinds give exactly one entry.
std::vector<const Element*> children_of(const Element& element) {
    return std::visit(
        [](const auto& kind) -> std::vector<const Element*> {
            using Kind = std::decay_t<decltype(kind)>;
            std::vector<const Element*> children;
            if constexpr (std::is_same_v<Kind, Row> || std::is_same_v<Kind, Column>) {
                for (const auto& child : kind.children) children.push_back(&child);
            } else if constexpr (std::is_same_v<Kind, Stack>) {
                for (const auto& layer : kind.layers) children.push_back(&layer);
            } else if constexpr (std::is_same_v<Kind, Container> ||
                                 std::is_same_v<Kind, Scrollable> ||
                                 std::is_same_v<Kind, PressArea> ||
                                 std::is_same_v<Kind, PressGuard>) {
                children.push_back(&*kind.child);
            }
            return children;
        },
        element.kind);
}

// The root's layers: a stack's own, or the root alone.
std::vector<const Element*> layers_of(const Element& root) {
    if (root.is<Stack>()) {
        return children_of(root);
    }
    return {&root};
}

// The new widget has no parent here; place_children or the host's set_children puts it in place.
QWidget* create_widget(const Element& element, const WidgetContext& context) {
    return std::visit(
        overloaded{
            [&](const Text&) -> QWidget* { return new TextWidget(context); },
            [&](const Button&) -> QWidget* { return new ButtonWidget(context); },
            [&](const RadioOption&) -> QWidget* { return new RadioWidget(context); },
            [&](const ProgressBar&) -> QWidget* { return new ProgressWidget(context); },
            [&](const Space&) -> QWidget* { return new SpaceWidget; },
            [&](const Row&) -> QWidget* { return new LinearWidget(Qt::Horizontal); },
            [&](const Column&) -> QWidget* { return new LinearWidget(Qt::Vertical); },
            [&](const Container&) -> QWidget* { return new ContainerWidget(context); },
            [&](const Scrollable&) -> QWidget* { return new ScrollWidget(context); },
            [&](const Image&) -> QWidget* { return new ImageWidget; },
            [&](const Stack&) -> QWidget* { return new StackWidget; },
            [&](const PressArea&) -> QWidget* { return new PressAreaWidget(context); },
            [&](const PressGuard&) -> QWidget* { return new PressGuardWidget; },
        },
        element.kind);
}

// Each widget was made for its element's kind, so the casts hold.
void apply_element(QWidget* widget, const Element& element) {
    // Kinds without a case of their own (Space, Scrollable, Stack, PressGuard) carry nothing to
    // apply and fall through to the empty catch-all.
    std::visit(overloaded{
                   [&](const Text& k) { static_cast<TextWidget*>(widget)->apply(k); },
                   [&](const Button& k) { static_cast<ButtonWidget*>(widget)->apply(k); },
                   [&](const RadioOption& k) { static_cast<RadioWidget*>(widget)->apply(k); },
                   [&](const ProgressBar& k) { static_cast<ProgressWidget*>(widget)->apply(k); },
                   [&](const Row& k) { static_cast<LinearWidget*>(widget)->apply(k.layout); },
                   [&](const Column& k) { static_cast<LinearWidget*>(widget)->apply(k.layout); },
                   [&](const Container& k) { static_cast<ContainerWidget*>(widget)->apply(k); },
                   [&](const Image& k) { static_cast<ImageWidget*>(widget)->apply(k); },
                   [&](const PressArea& k) { static_cast<PressAreaWidget*>(widget)->apply(k); },
                   [](const auto&) {},
               },
               element.kind);
}

// Null for leaf widgets, which is how place_children knows to skip them.
Composite* composite(QWidget* widget) {
    return dynamic_cast<Composite*>(widget);
}

}  // namespace

Renderer::Renderer(StackWidget& host, WidgetContext context)
    : host_(host), context_(std::move(context)) {}

void Renderer::render(const Element& tree) {
    // old_layers comes from previous_, the same tree layers_ was built from, so for every i below
    // layers_.size() an old element exists. For example, going from a single screen to a stack of
    // screen and panel reconciles layer 0 and builds layer 1; going back retires layer 1.
    const auto next_layers = layers_of(tree);
    std::vector<const Element*> old_layers;
    if (previous_) {
        old_layers = layers_of(*previous_);
    }
    std::vector<Node> nodes;
    for (std::size_t i = 0; i < next_layers.size(); ++i) {
        if (i < layers_.size()) {
            nodes.push_back(reconcile(std::move(layers_[i]), *old_layers[i], *next_layers[i]));
        } else {
            nodes.push_back(build(*next_layers[i]));
        }
    }
    for (std::size_t i = next_layers.size(); i < layers_.size(); ++i) {
        retire(layers_[i]);
    }
    std::vector<QWidget*> widgets;
    for (const auto& node : nodes) widgets.push_back(node.widget);
    // Layers that keep the same widget at the same index let the host leave them where they are.
    host_.set_children(widgets, next_layers);
    layers_ = std::move(nodes);
    // Done last, because reconcile above still read the old elements through pointers into
    // previous_; the copy keeps the next render's old_layers valid.
    previous_ = tree;
    // Widgets made on later rebuilds join the end of Qt's focus chain; Tab
    // follows the tree instead.
    const auto order = controls();
    // With fewer than two controls the loop does nothing and the order is left as it was.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

std::vector<QWidget*> Renderer::controls() const {
    std::vector<QWidget*> found;
    if (!layers_.empty()) {
        // Only the last layer counts, since set_children enables only the top layer.
        collect_controls(layers_.back(), found);
    }
    return found;
}

void Renderer::collect_controls(const Node& node, std::vector<QWidget*>& found) {
    // A pre-order walk visits a parent before its children and the children in tree order, which
    // yields reading order.
    if (node.widget->focusPolicy() & Qt::TabFocus) {
        found.push_back(node.widget);
    }
    for (const auto& child : node.children) collect_controls(child, found);
}

Renderer::Node Renderer::build(const Element& element) {
    // Properties are applied before the children are built, and the children are placed only after
    // all of them exist.
    Node node{create_widget(element, context_), {}};
    apply_element(node.widget, element);
    for (const auto* child : children_of(element)) {
        node.children.push_back(build(*child));
    }
    place_children(node, element);
    return node;
}

Renderer::Node Renderer::reconcile(Node node, const Element& old, const Element& next) {
    // Row and Column are separate alternatives, so turning a Row into a Column rebuilds the whole
    // subtree, even when its children would match.
    if (old.kind.index() != next.kind.index()) {
        retire(node);
        return build(next);
    }
    apply_element(node.widget, next);
    const auto old_children = children_of(old);
    const auto next_children = children_of(next);
    std::vector<Node> children;
    // Children are matched by index, not by identity: inserting one child at the front pairs each
    // later widget with the element that used to come before it, and hover or focus moves along
    // with the position.
    for (std::size_t i = 0; i < next_children.size(); ++i) {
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
    // Runs again after every reconcile, because the list of child widgets may have changed.
    place_children(node, next);
    return node;
}

void Renderer::place_children(Node& node, const Element& element) {
    auto* parent = composite(node.widget);
    if (!parent) {
        return;
    }
    std::vector<QWidget*> widgets;
    for (const auto& child : node.children) widgets.push_back(child.widget);
    parent->set_children(widgets, children_of(element));
}

// The widget may be the one whose input raised this rebuild: hide it now,
// delete it once control is back in the event loop.
void Renderer::retire(Node& node) {
    node.widget->hide();
    node.widget->setParent(nullptr);
    node.widget->deleteLater();
    // Nulled so the Node no longer points at a widget that is about to be deleted.
    node.widget = nullptr;
}

}  // namespace yarvo
