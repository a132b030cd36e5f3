// A container's commands: its shortcut from anywhere in the window while it is
// on screen and not beneath a layer, its menu from the keyboard (the Menu key,
// Shift+F10) and the mouse, and the entries they add to a selectable text's
// own menu, whose words are the program's.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include "menus.hpp"
#include "toolkit/widgets/text_widget.hpp"
#include "toy_programs.hpp"
#include "toy_window.hpp"

namespace kit {
namespace {

// A page that scrolls, with a text far taller than the window, two buttons
// and the two commands of a document; one button opens a layer over it, the
// other turns to a page without commands.
enum class Page { Keep, Share, Open, Close, Turn };

struct Pages {
    int kept = 0;
    int shared = 0;
    bool layer = false;
    bool turned = false;
};

inline constexpr Controls<Page> page_controls{};

Button page_button(std::string label, Page page) {
    return page_controls.button(text(std::move(label)), page, Padding::all(8));
}

Program<Pages, Page, int> paged() {
    return {
        .create_state = [] { return Pages{}; },
        .update =
            [](Pages& pages, const Page& page) {
                switch (page) {
                    case Page::Keep:
                        ++pages.kept;
                        break;
                    case Page::Share:
                        ++pages.shared;
                        break;
                    case Page::Open:
                        pages.layer = true;
                        break;
                    case Page::Close:
                        pages.layer = false;
                        break;
                    case Page::Turn:
                        pages.turned = true;
                        break;
                }
            },
        .view = [](const Pages& pages) -> Element {
            std::string lines;
            for (int i = 0; i < 60; ++i) lines += "一行可以选中的字\n";
            Container page{
                .child = Scrollable{column(
                    {page_button("盖上一层", Page::Open), page_button("翻页", Page::Turn),
                     selectable_text(lines)},
                    {.padding = Padding::all(10), .spacing = 10, .width = Length::fill()})},
                .width = Length::fill(),
                .height = Length::fill()};
            if (!pages.turned) {
                page.commands = {page_controls.command("分享", Page::Share),
                                 page_controls.command("留下", Page::Keep, "Ctrl+S")};
            }
            if (!pages.layer) return page;
            return Stack{{page, page_controls.modal(
                                    Container{.child = column({heading("一层", 20),
                                                               page_button("关上", Page::Close)}),
                                              .look = ContainerLook::Box},
                                    Page::Close)}};
        },
        .title = [](const Pages&) { return std::string("页"); },
        .screen = [](const Pages& pages) { return int(pages.layer) + 2 * int(pages.turned); },
        .menu_words = {.copy = "拷贝", .select_all = "选中全部"},
    };
}

using PageWindow = testing::ToyWindow<Pages, Page, int>;

TextWidget* page_text(PageWindow& window) {
    return window.shown<TextWidget>().front();
}

TEST(Commands, ShortcutWorksWhereverTheFocusIsWhileTheirContainerIsOnScreen) {
    PageWindow window(paged());
    ASSERT_EQ(window.focused(), "盖上一层");
    window.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window.state().kept, 1) << "from a button";
    window.click(page_text(window));
    ASSERT_EQ(QApplication::focusWidget(), page_text(window));
    window.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window.state().kept, 2) << "from the text";

    window.click(window.control("盖上一层"));
    ASSERT_TRUE(window.state().layer);
    window.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window.state().kept, 2) << "beneath a layer";
    window.key(Qt::Key_Escape);
    ASSERT_FALSE(window.state().layer);
    window.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window.state().kept, 3) << "the layer gone";

    window.click(window.control("翻页"));
    ASSERT_TRUE(window.state().turned);
    window.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window.state().kept, 3) << "a page without the command";
}

TEST(Commands, TextMenuHoldsItsOwnEntriesInTheProgramsWordsThenTheCommands) {
    PageWindow window(paged());
    TextWidget* text = page_text(window);
    const QStringList own{"拷贝\tCtrl+C", "选中全部\tCtrl+A"};
    const QStringList commands{"分享", "留下\tCtrl+S"};
    const auto right_click = [&] {
        const QPoint at(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, text->mapToGlobal(at));
        QApplication::sendEvent(text, &event);
    };
    EXPECT_EQ(testing::menu_after(right_click), own + QStringList{"-"} + commands);

    // The keyboard reaches the same menu: the Menu key and Shift+F10 on the
    // text, and from a button the page's own menu of its commands.
    window.click(text);
    EXPECT_EQ(testing::menu_after(testing::menu_key), own + QStringList{"-"} + commands);
    EXPECT_EQ(testing::menu_after([&] { QTest::keyClick(text, Qt::Key_F10, Qt::ShiftModifier); }),
              own + QStringList{"-"} + commands);
    window.key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(window.focused(), "翻页");
    EXPECT_EQ(testing::menu_after(testing::menu_key), commands);
    EXPECT_EQ(testing::menu_after([] {
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
              }),
              commands);

    // An entry sends its command's event; beneath a layer and on a page
    // without commands, no menu offers them.
    testing::menu_key();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->trigger();
    menu->close();
    window.window().activateWindow();
    testing::settle();
    EXPECT_EQ(window.state().shared, 1);

    window.click(window.control("盖上一层"));
    ASSERT_TRUE(window.state().layer);
    EXPECT_EQ(testing::menu_after(testing::menu_key), QStringList());
    window.key(Qt::Key_Escape);
    window.click(window.control("翻页"));
    window.click(page_text(window));
    EXPECT_EQ(testing::menu_after(testing::menu_key), own);
}

// A menu the keyboard opens lies in what shows of the text, not at the middle
// of all of it, which lies far below the window, and its first entry that
// works is current.
TEST(Commands, KeyboardOpensTheTextMenuWithinItsVisiblePart) {
    PageWindow window(paged());
    TextWidget* text = page_text(window);
    window.click(text);
    QRect opened;
    QTimer::singleShot(20, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        opened = menu->geometry();
        menu->close();
    });
    testing::menu_key();
    QTest::qWait(40);
    const QRect shown(text->mapToGlobal(text->visibleRegion().boundingRect().topLeft()),
                      text->visibleRegion().boundingRect().size());
    EXPECT_TRUE(shown.contains(opened.topLeft())) << "the menu opened away from the text";
}

}  // namespace
}  // namespace kit
