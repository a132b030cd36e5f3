// The modal layer over a screen, on the toolkit's small layered program.
#include <gtest/gtest.h>

#include <QAccessible>

#include "toolkit/widgets/modal_widget.hpp"
#include "toy_programs.hpp"
#include "toy_window.hpp"

namespace kit {
namespace {

using testing::ToyWindow;
using LayerWindow = ToyWindow<bool, toy::Layer, bool>;

// Opened, the layer takes the focus to its first control and keeps Tab and
// Shift+Tab among its own; the screen beneath takes no input; closed, by any
// of its ways, it gives the focus back to its opener.
TEST(ModalLayer, TakesTheFocusKeepsTabAndGivesTheFocusBack) {
    struct Close {
        const char* name;
        std::function<void(LayerWindow&)> act;
    };
    const Close closes[] = {
        {"escape", [](LayerWindow& t) { t.key(Qt::Key_Escape); }},
        {"its button", [](LayerWindow& t) { t.key(Qt::Key_Space); }},
        {"a press on the backdrop",
         [](LayerWindow& t) {
             QTest::mouseClick(t.shown<ModalWidget>().front(), Qt::LeftButton, {}, QPoint(2, 2));
         }},
    };
    for (const auto& close : closes) {
        SCOPED_TRACE(close.name);
        LayerWindow toy(toy::layered());
        toy.key(Qt::Key_Tab);
        ASSERT_EQ(toy.focused(), "打开");
        toy.key(Qt::Key_Space);
        ASSERT_TRUE(toy.state());
        EXPECT_EQ(toy.focused(), "关上");
        std::vector<std::string> tabbed;
        for (const auto key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
            toy.key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            tabbed.push_back(toy.focused());
        }
        EXPECT_EQ(tabbed, (std::vector<std::string>{"不动", "关上", "不动"}));
        EXPECT_FALSE(toy.control("别的")->isEnabled()) << "the screen beneath";
        toy.key(Qt::Key_Backtab, Qt::ShiftModifier);  // back on 关上
        close.act(toy);
        testing::settle();
        EXPECT_FALSE(toy.state());
        EXPECT_EQ(toy.focused(), "打开");
        EXPECT_TRUE(toy.control("别的")->isEnabled());
    }
}

// Presses inside the box stay there; a held Escape closes once, and other
// presses on the backdrop than the primary one close nothing.
TEST(ModalLayer, OnlyAPrimaryPressBesideTheBoxOrEscapeCloses) {
    LayerWindow toy(toy::layered());
    toy.click(toy.control("打开"));
    ASSERT_TRUE(toy.state());
    auto* modal = toy.shown<ModalWidget>().front();
    QWidget* box = modal->box();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(modal, Qt::RightButton, {}, QPoint(2, 2));
    toy.key(Qt::Key_Escape, {}, true);
    testing::settle();
    EXPECT_TRUE(toy.state());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(modal)->text(QAccessible::Name), "一层");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(modal)->state().modal);
}

}  // namespace
}  // namespace kit
