// The one place that says what a layer over the screen does. It dims what
// lies beneath and centres its box; a primary press on the backdrop or Escape
// that no child took sends the dismissing event; presses inside the box stay
// in it; the layers beneath take no input while it is shown, and Tab and
// Shift+Tab go round its own controls only; assistive tools hear of a modal
// dialog named by its heading. Where the focus goes as it opens and closes is
// the keyboard's room's (keyboard_focus.hpp).
#pragma once

#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "toolkit/element/element.hpp"
#include "toolkit/layout/child_layout.hpp"
#include "toolkit/widgets/accessible_of.hpp"
#include "toolkit/widgets/widget_context.hpp"

namespace kit {

class ModalWidget : public QWidget {
    Q_OBJECT

public:
    ModalWidget(const WidgetContext& context, QWidget* parent = nullptr);
    // name: the heading that names the dialog.
    void apply(const Modal& modal, const std::string& name);
    void set_children(const Children& children);

    QWidget* box() const { return box_; }
    const std::string& name() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void block_beneath(bool blocked);

    WidgetContext context_;
    QVBoxLayout* layout_;
    Event dismiss_;
    std::string name_;
    QWidget* box_ = nullptr;
};

class ModalAccessible : public AccessibleOf<ModalWidget> {
public:
    explicit ModalAccessible(ModalWidget* modal) : AccessibleOf(modal, QAccessible::Dialog) {}

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
};

}  // namespace kit
