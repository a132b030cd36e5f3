/*
 * Drives the shown window with real key presses and checks where the focus lands and what state
 * follows. KeyboardWindow activates the window so key events reach QApplication::focusWidget,
 * sends each key there and settles; focused names the holder by its option or button label, and
 * walk records that name before and after each press. The tests cover the Tab order on each
 * screen, arrows between options, the focus held by the about panel, a whole run by keys, and
 * selecting and copying report text.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "shown_window.hpp"
#include "toolkit/paint/qt_colour.hpp"

namespace yarvo {

using namespace kit;

namespace {

using testing::ShownWindow;

// A window that has the keyboard, as the user's would.
class KeyboardWindow : public ShownWindow {
public:
    // The window must be active before any key, since key() sends to the application's focus
    // widget; settle lets the first focus take its place.
    explicit KeyboardWindow(Theme theme = Theme::Light, QSize size = {1024, 768})
        : ShownWindow(theme, size) {
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
        settle();
    }

    // The target is read afresh on each call, so after a press that moves the focus the next key
    // goes to the new holder; the ASSERT returns from this helper only, not from the test.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        QTest::keyClick(target, key, modifiers);
        settle();
    }

    // What has the focus: an option's label or a button's.
    std::string focused() {
        QWidget* widget = QApplication::focusWidget();
        if (auto* radio = qobject_cast<RadioWidget*>(widget)) return radio->option().label;
        if (auto* button = qobject_cast<ButtonWidget*>(widget))
            return button->button().label.content;
        // Any other holder reads as "another widget", so a walk that strays off options and
        // buttons shows in the sequence.
        return widget ? "another widget" : "nothing";
    }

    // The focus at each of count presses of key.
    std::vector<std::string> walk(Qt::Key key, std::size_t count,
                                  Qt::KeyboardModifiers modifiers = {}) {
        // The first entry is the focus before any press, so walk(Tab, 3) yields four names.
        std::vector<std::string> seen{focused()};
        for (std::size_t i = 0; i < count; ++i) {
            this->key(key, modifiers);
            seen.push_back(focused());
        }
        return seen;
    }
};

// Channels within rounding of each other.
bool same_colour(QColor a, QColor b) {
    // Two per channel absorbs rounding in the drawn highlight.
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// option_labels is in screen order and option_a may be drawn on either side, so tests name options
// by position rather than assume A is on top.
std::string top_option(ShownWindow& shown) {
    return shown.option_labels().front();
}
std::string bottom_option(ShownWindow& shown) {
    return shown.option_labels().back();
}

TEST(Keyboard, TabFollowsTheReadingOrderOnEveryScreenAndFocusStartsOnTheTopOption) {
    KeyboardWindow shown;
    // The first screen's cycle has three stops, both options then About, wrapping to the top
    // option; Backtab walks it in reverse.
    std::vector<std::string> first{top_option(shown), bottom_option(shown), "关于"};
    EXPECT_EQ(shown.walk(Qt::Key_Tab, 3),
              (std::vector<std::string>{first[0], first[1], first[2], first[0]}));
    EXPECT_EQ(shown.walk(Qt::Key_Backtab, 3),
              (std::vector<std::string>{first[0], first[2], first[1], first[0]}));

    shown.key(Qt::Key_Space);  // answers with the top option
    ASSERT_EQ(shown.state().position, 1u);
    EXPECT_EQ(shown.focused(), top_option(shown)) << "a new question";
    // From the second question, 返回 takes About's place in the cycle.
    EXPECT_EQ(shown.walk(Qt::Key_Tab, 3),
              (std::vector<std::string>{top_option(shown), bottom_option(shown), "返回",
                                        top_option(shown)}));

    shown.key(Qt::Key_Backtab);
    ASSERT_EQ(shown.focused(), "返回");
    // Going back reaches question 0, now answered, so 继续 joins before About and the cycle has four
    // stops.
    shown.key(Qt::Key_Return);
    ASSERT_EQ(shown.state().position, 0u);
    EXPECT_EQ(shown.focused(), top_option(shown));
    EXPECT_EQ(shown.walk(Qt::Key_Tab, 4),
              (std::vector<std::string>{top_option(shown), bottom_option(shown), "继续", "关于",
                                        top_option(shown)}));
}

TEST(Keyboard, ArrowsMoveBetweenTheOptionsWithoutChoosingAndSpaceOrEnterChooses) {
    KeyboardWindow shown;
    const auto top = top_option(shown);
    const auto bottom = bottom_option(shown);
    // Arrows stop at the ends instead of wrapping: Down twice from the top gives top, bottom,
    // bottom.
    EXPECT_EQ(shown.walk(Qt::Key_Down, 2), (std::vector<std::string>{top, bottom, bottom}));
    EXPECT_EQ(shown.walk(Qt::Key_Up, 2), (std::vector<std::string>{bottom, top, top}));
    EXPECT_EQ(shown.state().position, 0u);
    EXPECT_TRUE(shown.state().answers.empty()) << "moving chooses nothing";

    shown.key(Qt::Key_Down);
    shown.key(Qt::Key_Enter);
    ASSERT_EQ(shown.state().position, 1u);
    const auto& first = shown.state().questions[0];
    // The stored answer expected is 1 when the chosen bottom option is option_a, else 0.
    EXPECT_EQ(shown.state().answers.at(0), bottom == first.option_a ? 1u : 0u);
}

TEST(Keyboard, AboutPanelKeepsTheFocusAndGivesItBackToAbout) {
    KeyboardWindow shown;
    shown.key(Qt::Key_Backtab);
    ASSERT_EQ(shown.focused(), "关于");
    shown.key(Qt::Key_Space);
    ASSERT_TRUE(shown.state().about_open);
    EXPECT_EQ(shown.focused(), "确定");
    // While the panel is open Tab and Backtab both leave the focus on 确定.
    EXPECT_EQ(shown.walk(Qt::Key_Tab, 2), (std::vector<std::string>{"确定", "确定", "确定"}));
    EXPECT_EQ(shown.walk(Qt::Key_Backtab, 2), (std::vector<std::string>{"确定", "确定", "确定"}));
    // Keys the panel does not use never reach the screen beneath.
    for (const auto key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_A}) shown.key(key);
    EXPECT_TRUE(shown.state().about_open);
    EXPECT_TRUE(shown.state().answers.empty());

    shown.key(Qt::Key_Escape);
    EXPECT_FALSE(shown.state().about_open) << "Escape closes, like a press on the backdrop";
    EXPECT_EQ(shown.focused(), "关于");
    // Return on About reopens the panel and Space on 确定 closes it; both ways the focus goes back
    // to About.
    shown.key(Qt::Key_Return);
    ASSERT_TRUE(shown.state().about_open);
    shown.key(Qt::Key_Space);
    EXPECT_FALSE(shown.state().about_open) << "确定";
    EXPECT_EQ(shown.focused(), "关于");
}

// Arrows and Space alone, all option A, to the report, whose focus is on About.
TEST(Keyboard, WholeTestWithArrowsAndSpace) {
    KeyboardWindow shown;
    // Each question moves to option_a, whichever side it is drawn on, checks the focus is there,
    // then answers with Space.
    while (!is_complete(shown.state())) {
        const auto& q = shown.state().current_question;
        shown.key(top_option(shown) == q.option_a ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(shown.focused(), q.option_a);
        shown.key(Qt::Key_Space);
    }
    EXPECT_EQ(shown.state().report.type_titles_text, "ISTJ 检查员\n");
    EXPECT_EQ(shown.focused(), "关于");
}

TEST(ReportText, SelectsWithTheMouseAndCopiesWithTheKeys) {
    KeyboardWindow shown;
    while (!is_complete(shown.state())) shown.key(Qt::Key_Space);
    // The profile is the text widget showing the report's profile text; with several matches the
    // last wins.
    TextWidget* profile = nullptr;
    for (auto* text : shown.shown<TextWidget>()) {
        if (text->text().content == shown.state().report.profile_text) profile = text;
    }
    ASSERT_NE(profile, nullptr);

    // A drag along the profile's second line selects part of it.
    const int line = int(16 * 1.3);
    // With a 16 px font at line height 1.3, line is 20, so y = 30 is the middle of the second
    // line.
    const QPoint from(2, line + line / 2);
    const QPoint to(200, line + line / 2);
    QTest::mousePress(profile, Qt::LeftButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, QPointF(to), profile->mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(profile, &drag);
    QTest::mouseRelease(profile, Qt::LeftButton, {}, to);
    shown.settle();
    const auto highlight = text_selection(theme_roles(Theme::Light));
    // Grabbed alone: the profile lies below the window's bottom edge.
    const QImage picture = profile->grab().toImage();
    bool highlighted = false;
    // Scans the row from x = 2 up to 199 and stops at the first pixel in the highlight colour.
    for (int x = from.x(); x < to.x() && !highlighted; ++x) {
        // Mid-line: the highlight spans the font's height, which differs between
        // the systems' fonts, centred in the taller line box.
        highlighted =
            same_colour(picture.pixelColor(x, line + line / 2), to_qcolor(highlight.colour));
    }
    EXPECT_TRUE(highlighted) << "the selection is drawn in primary weak";
    // Clearing first ensures the text read comes from this Ctrl+C.
    QGuiApplication::clipboard()->clear();
    shown.key(Qt::Key_C, Qt::ControlModifier);
    const QString part = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(part.isEmpty());
    EXPECT_TRUE(QString::fromStdString(shown.state().report.profile_text).contains(part));
    // The drag covers part of one line, so the copy stays under 40 characters.
    EXPECT_LT(part.size(), 40);

    // Ctrl+A selects the whole profile, so the second copy equals profile_text exactly.
    shown.key(Qt::Key_A, Qt::ControlModifier);
    shown.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              shown.state().report.profile_text);
}

}  // namespace
}  // namespace yarvo
