/*
 * Checks the layout at several window sizes. In a 500-pixel-high window the about box stays 20
 * pixels from top and bottom and scrolls, so its 确定 comes into view by Tab or by the scroll bar.
 * In a 768-pixel-high window the box fits, shows no scroll bar and is centred. At widths of 360,
 * 420 and 589, every widget stays within the window through a question, the about panel and the
 * report.
 */
#include <gtest/gtest.h>

#include "shown_window.hpp"
#include "toolkit/paint/qt_colour.hpp"

namespace yarvo {

using namespace kit;

namespace {

using testing::ShownWindow;

// The box's first ScrollWidget descendant, or null when it has none.
ScrollWidget* box_scroll(QWidget* box) {
    return box->findChild<ScrollWidget*>();
}

// Whether widget shows whole inside the visible part of its scroll area.
bool in_view(ScrollWidget* area, QWidget* widget) {
    // The widget's rectangle in viewport coordinates; contains needs all of it inside, so a widget
    // that shows only in part counts as out of view.
    const QRect shown(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return area->viewport()->rect().contains(shown);
}

TEST(ShortWindow, AboutBoxStaysInsideAndScrollsToOk) {
    ShownWindow shown(Theme::Light, {1024, 500});
    shown.click("关于");
    auto* box = guarded_box(shown);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 400);
    EXPECT_EQ(shown.top_left(box).y(), 20);
    // A 500-high window with 20 above and 20 below gives top 20, bottom 480 and a box 460 high.
    EXPECT_EQ(shown.top_left(box).y() + box->height(), 480);
    auto* area = box_scroll(box);
    ASSERT_NE(area, nullptr);
    auto* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    auto* ok = shown.button("确定");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(in_view(area, ok)) << "the content is taller than the box";

    // By keyboard: Tab brings the focused 确定 into view.
    shown.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window()));
    shown.settle();
    // The panel opens with 确定 focused.
    ASSERT_EQ(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    shown.settle();
    EXPECT_TRUE(in_view(area, ok));
    EXPECT_EQ(bar->value(), bar->maximum());

    // By scrolling, and pressed with the pointer.
    bar->setValue(0);
    // Back at the top, 确定 leaves the view again: the scroll position alone decides whether it
    // shows.
    EXPECT_FALSE(in_view(area, ok));
    bar->setValue(bar->maximum());
    EXPECT_TRUE(in_view(area, ok));
    shown.click("确定");
    EXPECT_FALSE(shown.state().about_open);
}

TEST(ShortWindow, AboutBoxThatFitsDoesNotScroll) {
    ShownWindow shown(Theme::Light, {1024, 768});
    shown.click("关于");
    auto* box = guarded_box(shown);
    ASSERT_NE(box, nullptr);
    auto* bar = box_scroll(box)->verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_GT(shown.top_left(box).y(), 20);
    // Equal margins above and below make top × 2 + height equal the window height, e.g. top 134
    // with a 500-high box; the 1 pixel allows for an odd remainder.
    EXPECT_NEAR(shown.top_left(box).y() * 2 + box->height(), 768, 1) << "centred";
    // Beside the heading, inside the scrolled content: the box's own fill.
    const QColor inside = shown.pixel(box, {15, 15});
    const QColor fill = to_qcolor(box_fill(theme_roles(Theme::Light)));
    EXPECT_NEAR(inside.red(), fill.red(), 1);
    EXPECT_NEAR(inside.green(), fill.green(), 1);
    EXPECT_NEAR(inside.blue(), fill.blue(), 1);
}

// Every widget shown lies within the window's width, and every wrapped text
// has the height its lines need.
void expect_within_width(ShownWindow& shown, const char* where) {
    const int width = shown.window().width();
    for (auto* widget : shown.shown<QWidget>()) {
        const int left = shown.top_left(widget).x();
        EXPECT_GE(left, 0) << where;
        EXPECT_LE(left + widget->width(), width) << where;
    }
    shown.expect_nothing_cut_off();
}

class NarrowWindow : public ::testing::TestWithParam<int> {};

TEST_P(NarrowWindow, NothingIsCutOffHorizontally) {
    ShownWindow shown(Theme::Light, {GetParam(), 768});
    // The window must take the asked width, or the bounds checked below would be measured against
    // another width.
    ASSERT_EQ(shown.window().width(), GetParam());
    expect_within_width(shown, "first question");
    shown.click("关于");
    expect_within_width(shown, "about panel");
    shown.click("确定");
    shown.choose(1);
    expect_within_width(shown, "second question");
    while (!is_complete(shown.state())) shown.choose(1);
    expect_within_width(shown, "report");
}

// Each instance is named by its width, e.g. Widths/NarrowWindow.NothingIsCutOffHorizontally/360.
INSTANTIATE_TEST_SUITE_P(Widths, NarrowWindow, ::testing::Values(360, 420, 589),
                         [](const auto& test) { return std::to_string(test.param); });

}  // namespace
}  // namespace yarvo
