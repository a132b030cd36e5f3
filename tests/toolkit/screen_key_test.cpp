// The screen key's two jobs, on the pages program: a change of key drops the
// rest of the batch and puts the focus on the new screen's first control.
#include <gtest/gtest.h>

#include <QTest>

#include "toy_programs.hpp"
#include "toy_window.hpp"

namespace kit {
namespace {

using PagesWindow = testing::ToyWindow<toy::Pages, toy::Turn, int>;

// Two presses before the window takes them in are one batch.
void press_both(PagesWindow& window, const char* first, const char* second) {
    QWidget* a = window.control(first);
    QWidget* b = window.control(second);
    ASSERT_TRUE(a && b);
    QTest::mouseClick(a, Qt::LeftButton, {}, a->rect().center());
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    testing::settle();
}

TEST(ScreenKey, ANewKeyDropsTheRestOfTheBatchAndTheSameKeyKeepsIt) {
    PagesWindow same(toy::pages());
    press_both(same, "加一", "加一");
    EXPECT_EQ(same.state().count, 2);

    PagesWindow turned(toy::pages());
    press_both(turned, "翻页", "加一");
    EXPECT_EQ(turned.state().page, 1);
    EXPECT_EQ(turned.state().count, 0) << "the press aimed at the page just left";
}

TEST(ScreenKey, ANewKeyPutsTheFocusOnTheFirstControlAndTheSameKeyLeavesIt) {
    PagesWindow window(toy::pages());
    window.key(Qt::Key_Tab);
    ASSERT_EQ(window.focused(), "再加一");
    window.key(Qt::Key_Space);
    EXPECT_EQ(window.state().count, 1);
    EXPECT_EQ(window.focused(), "再加一") << "the same page";

    window.key(Qt::Key_Tab);
    ASSERT_EQ(window.focused(), "翻页");
    window.key(Qt::Key_Space);
    ASSERT_EQ(window.state().page, 1);
    EXPECT_EQ(window.focused(), "加一") << "the new page's first control";
}

}  // namespace
}  // namespace kit
