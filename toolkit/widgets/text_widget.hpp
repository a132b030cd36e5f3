// A block of text that wraps within the width it is given, lines the style's
// line height × size apart; a selectable one is selected as Qt's own
// selectable text is (a drag, a double click a word, a triple click a
// paragraph, Ctrl+A; Escape clears)
// and copied with Ctrl+C or its menu (a right click, the Menu key, Shift+F10):
// copy and select all in the program's words, then the commands of the
// container around it.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QList>
#include <QMenu>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "toolkit/element/element.hpp"
#include "toolkit/widgets/accessible_of.hpp"
#include "toolkit/widgets/widget_context.hpp"
#include "toolkit/widgets/wrapped_text.hpp"

namespace kit {

class TextWidget : public QWidget {
    Q_OBJECT

public:
    TextWidget(const WidgetContext& context, QWidget* parent = nullptr);
    void apply(const Text& text);
    const Text& text() const { return *text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TextRange selection() const;
    void select(int anchor, int cursor);
    void copy() const;
    QList<QAction*> surrounding_commands() const;
    bool selecting(const QMouseEvent& event) const;

    WidgetContext context_;
    std::optional<Text> text_;
    mutable WrappedText wrapped_;
    int anchor_ = 0;  // where the selection began
    int cursor_ = 0;  // where it ends now
    // The last double click, for telling a triple click, as Qt's text
    // controls do: a press within the double-click interval, near it.
    QElapsedTimer double_clicked_;
    QPointF double_click_at_;
    QMenu* menu_ = nullptr;  // made at its first opening
    QAction* copying_ = nullptr;
    QAction* separator_ = nullptr;  // before the commands, when there are any
    QList<QAction*> own_entries_;   // copy and select all
};

// A heading or static text, as its element says.
class TextAccessible : public AccessibleOf<TextWidget> {
public:
    explicit TextAccessible(TextWidget* text) : AccessibleOf(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
};

}  // namespace kit
