// Escape in the report's selectable texts: the selection first, then the about
// panel over them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "shown_window.hpp"
#include "toolkit/widgets/text_widget.hpp"

namespace yarvo {

using namespace kit;

namespace {

// Escape goes to the selection first and to the about panel once it is open.
TEST(ReportSelection, EscapeClearsItAndStillClosesTheAboutPanel) {
    testing::ShownWindow shown(Theme::Light);
    while (!is_complete(shown.state())) shown.choose(1);
    TextWidget* profile = nullptr;
    for (auto* text : shown.shown<TextWidget>()) {
        if (text->text().content == shown.state().report.profile_text) profile = text;
    }
    ASSERT_NE(profile, nullptr);
    shown.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window()));
    QTest::mouseClick(profile, Qt::LeftButton, {}, {2, 2});
    QTest::keyClick(profile, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(profile, Qt::Key_Escape);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(profile, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "") << "Escape cleared the selection";
    EXPECT_FALSE(shown.state().about_open);

    QTest::keyClick(profile, Qt::Key_A, Qt::ControlModifier);
    shown.click("关于");
    ASSERT_TRUE(shown.state().about_open);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    shown.settle();
    EXPECT_FALSE(shown.state().about_open) << "Escape closes the panel over a selection";
}

}  // namespace
}  // namespace yarvo
