// A selectable text as a desktop user expects it: a double click selects a
// word, a triple click a paragraph, Escape clears, and a right click offers
// copy and select all in the program's words; none of it sends an event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QTest>

#include "toolkit/widgets/text_widget.hpp"
#include "toy_window.hpp"

namespace kit {
namespace {

// Two paragraphs, Chinese words without blanks between them and a Latin one.
const std::string content = "Word 一二三四五六\n甲乙丙，丁戊己。";

// A selectable text on its own, as the report shows one, counting what it
// sends to the program.
class SelectableText : public ::testing::Test {
protected:
    SelectableText()
        : text_(WidgetContext{look_of(testing::light_toy),
                              [this](const Event&) { ++sent_; },
                              {.copy = "拷贝", .select_all = "选中全部"}}) {
        text_.apply(Text{.content = content, .selectable = true});
        text_.resize(540, text_.heightForWidth(540));
        text_.show();
        text_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&text_));
        text_.setFocus();
        QGuiApplication::clipboard()->clear();
    }

    ~SelectableText() override { EXPECT_EQ(sent_, 0) << "selecting sent events to update"; }

    // The middle of character `index` of paragraph `paragraph`.
    QPoint on_character(int paragraph, int index) const {
        const QString line = QString::fromStdString(content).split('\n')[paragraph];
        const QFontMetricsF measure(QApplication::font());
        const double x = measure.horizontalAdvance(line.left(index)) +
                         measure.horizontalAdvance(line.mid(index, 1)) / 2;
        const double line_height =
            QApplication::font().pixelSize() * testing::light_toy.metrics.line_height;
        return QPointF(x, line_height * (paragraph + 0.5)).toPoint();
    }

    // What Ctrl+C puts on the clipboard now; nothing copied reads "".
    QString copied() {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&text_, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    void double_click(QPoint at) {
        QTest::mouseClick(&text_, Qt::LeftButton, {}, at);
        QTest::mouseDClick(&text_, Qt::LeftButton, {}, at);
    }

    // The menu a right click opens, or null.
    QMenu* right_click(QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, text_.mapToGlobal(at));
        QApplication::sendEvent(&text_, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    TextWidget text_;
    int sent_ = 0;
};

TEST_F(SelectableText, DoubleClickSelectsTheWordByQtsBoundariesAndTripleClickTheParagraph) {
    const QStringList lines = QString::fromStdString(content).split('\n');
    struct Case {
        int paragraph;
        int index;
        QString expected;
    };
    const Case cases[] = {
        {0, 1, "Word"},  // a Latin word, up to the blank
        // Qt's boundary finder, knowing no Chinese dictionary, makes each Han
        // character a word, as in Qt's own text widgets.
        {0, 6, "二"},
        {1, 1, "乙"},
    };
    for (const auto& c : cases) {
        double_click(on_character(c.paragraph, c.index));
        EXPECT_EQ(copied(), c.expected) << "at " << c.paragraph << ", " << c.index;
        EXPECT_FALSE(c.expected.isEmpty());
        EXPECT_LT(c.expected.size(), lines[c.paragraph].size()) << "a word, not the line";
    }
    for (int paragraph = 0; paragraph < 2; ++paragraph) {
        const QPoint at = on_character(paragraph, 3);
        double_click(at);
        QTest::mousePress(&text_, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&text_, Qt::LeftButton, {}, at);
        EXPECT_EQ(copied(), lines[paragraph]) << "triple click in paragraph " << paragraph;
    }
}

TEST_F(SelectableText, EscapeClearsTheSelection) {
    QTest::keyClick(&text_, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(copied().toStdString(), content);
    QTest::keyClick(&text_, Qt::Key_Escape);
    EXPECT_EQ(copied(), "");
}

TEST_F(SelectableText, RightClickOffersCopyWithASelectionAndSelectAllInTheProgramsWords) {
    QMenu* menu = right_click(on_character(0, 6));
    ASSERT_NE(menu, nullptr);
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 2) << "no commands around a text on its own";
    EXPECT_EQ(actions[0]->text(), "拷贝");
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_FALSE(actions[0]->isEnabled()) << "nothing selected yet";
    EXPECT_EQ(actions[1]->text(), "选中全部");
    actions[1]->trigger();
    menu->close();

    menu = right_click(on_character(1, 2));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->actions()[0]->isEnabled()) << "the selection stays under the menu";
    QGuiApplication::clipboard()->clear();
    menu->actions()[0]->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), content);
}

}  // namespace
}  // namespace kit
