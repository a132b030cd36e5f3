// Rows, columns, containers, layered stacks, press areas and guards, and the
// flexible space.
#pragma once

#include <QBoxLayout>
#include <QStackedLayout>
#include <QWidget>

#include "toolkit/composite.hpp"
#include "toolkit/event_sink.hpp"
#include "ui/element.hpp"

namespace yarvo {

// What a row and a column share.
class LinearWidget : public QWidget, public Composite {
    Q_OBJECT

public:
    void apply(const Layout& layout);

    QSize sizeHint() const override;
    void set_children(const std::vector<QWidget*>& children,
                      const std::vector<const Element*>& elements) override;

protected:
    LinearWidget(Qt::Orientation orientation, QWidget* parent);
    const std::vector<QWidget*>& children() const { return children_; }

private:
    Qt::Orientation orientation_;
    QBoxLayout* box_;
    Layout layout_;
    std::vector<QWidget*> children_;
};

class RowWidget : public LinearWidget {
    Q_OBJECT

public:
    explicit RowWidget(QWidget* parent = nullptr) : LinearWidget(Qt::Horizontal, parent) {}
};

// A column of options moves the focus between them on Up and Down, as a list
// of choices does, and keeps those keys at its ends.
class ColumnWidget : public LinearWidget {
    Q_OBJECT

public:
    explicit ColumnWidget(QWidget* parent = nullptr) : LinearWidget(Qt::Vertical, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class ContainerWidget : public QWidget, public Composite {
    Q_OBJECT

public:
    ContainerWidget(const WidgetContext& context, QWidget* parent = nullptr);
    void apply(const Container& container);
    ContainerLook look() const { return look_; }

    QSize sizeHint() const override;
    void set_children(const std::vector<QWidget*>& children,
                      const std::vector<const Element*>& elements) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WidgetContext context_;
    QVBoxLayout* box_;
    ContainerLook look_ = ContainerLook::Plain;
    Qt::Alignment alignment_;
    QWidget* child_ = nullptr;
    bool fixed_width_ = false;
};

// Layers all shown at once, the last on top; the layers beneath it take no
// input, keys and focus included.
class StackWidget : public QWidget, public Composite {
    Q_OBJECT

public:
    explicit StackWidget(QWidget* parent = nullptr);

    void set_children(const std::vector<QWidget*>& children,
                      const std::vector<const Element*>& elements) override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    QStackedLayout* layers_;
    std::vector<QWidget*> children_;
};

// One child filling it; the base of the press area and the press guard.
class SingleChildWidget : public QWidget, public Composite {
    Q_OBJECT

public:
    explicit SingleChildWidget(QWidget* parent = nullptr);

    void set_children(const std::vector<QWidget*>& children,
                      const std::vector<const Element*>& elements) override;

private:
    QWidget* child_ = nullptr;
};

// Raises its event on a primary press that no child took, and on Escape
// that no child took: it is what dismisses the layer it covers.
class PressAreaWidget : public SingleChildWidget {
    Q_OBJECT

public:
    PressAreaWidget(const WidgetContext& context, QWidget* parent = nullptr);
    void apply(const PressArea& area);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WidgetContext context_;
    TestEvent event_;
};

// Takes every press inside it, so none reaches what lies behind.
class PressGuardWidget : public SingleChildWidget {
    Q_OBJECT

public:
    using SingleChildWidget::SingleChildWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class SpaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit SpaceWidget(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {0, 0}; }
};

}  // namespace yarvo
