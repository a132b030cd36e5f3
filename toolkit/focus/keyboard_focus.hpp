// The keyboard and the focus, in one room. Once a key is pressed in the
// window, and until the next mouse press in it, the focus counts as the
// keyboard's (Qt's WA_KeyboardFocusChange on the window, which Qt itself sets
// only at Tab and never clears, and its styles read as
// State_KeyboardFocusChange): the focused
// control wears the ring and comes into view, whatever moved the focus there
// (Tab, Shift+Tab, an arrow, a new screen). Not a control's changing size:
// the ring lies just outside it. Where the focus goes when the screen or its
// top layer changes is here too, the layer's opener included.
//
// The ring is Qt's QFocusFrame, drawn by a proxy style that puts it above the
// control, in the viewport of the scroll area that holds it.
#pragma once

#include <QFocusFrame>
#include <QObject>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <vector>

#include "toolkit/style/style.hpp"

namespace kit {

class KeyboardFocus : public QObject {
public:
    KeyboardFocus(const Look& look, QWidget& window);
    ~KeyboardFocus() override;

    // Before the window's widgets change: where the focus is now, which a
    // layer about to open will give back when it closes.
    void before_change();
    // After they changed. layer: the top layer when it is a modal one;
    // controls: the top layer's, in reading order. A new screen puts the focus
    // on its first reachable control, so that the arrows and Space work it at
    // once; an opened layer takes the focus, and a closed one gives it back to
    // its opener when that can still be reached (is_reachable), in view as it
    // was: the view beneath has not moved since.
    void after_change(QWidget* layer, const std::vector<QWidget*>& controls, bool new_screen);

    // Sees the keys and presses of this window, and of the menus it opens.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool serves(QObject* receiver) const;
    bool keyboards() const { return window_.testAttribute(Qt::WA_KeyboardFocusChange); }
    void set_keyboards(bool keyboard);
    void follow(QWidget* focused);
    void place();

    QWidget& window_;
    QStyle* style_;  // the ring's
    double reveal_margin_;
    QPointer<QWidget> target_;
    // Made again when the scroll area it lay in is gone with its screen.
    QPointer<QFocusFrame> ring_;
    bool giving_back_ = false;  // the control given back stays where it is in view
    QPointer<QWidget> focus_before_;
    QPointer<QWidget> layer_;   // the modal layer on top, if any
    bool layered_ = false;      // there was one, though it may be deleted since
    QPointer<QWidget> opener_;  // had the focus when that layer opened
};

// Tab and Shift+Tab within layer: round its own reachable controls only. Its
// lone control keeps the focus, and still comes into view.
void tab_within(QWidget& layer, bool next, double reveal_margin);

// Tab follows the tree: controls in reading order. Widgets made on later
// rebuilds would otherwise join the end of Qt's focus chain.
void chain_tab_order(const std::vector<QWidget*>& controls);

// The one rule for bringing a control into view: the scroll area around it,
// if any, scrolls until it shows with margin above and below (the style's
// reveal_margin). The scroll areas leave theirs off (scroll_widget.hpp).
void reveal(QWidget& control, double margin);

}  // namespace kit
