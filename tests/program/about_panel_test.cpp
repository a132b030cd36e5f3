#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "shown_window.hpp"
#include "toolkit/widgets/image_widget.hpp"
#include "toolkit/widgets/text_widget.hpp"

namespace yarvo {

using namespace kit;

namespace {

using testing::ShownWindow;

void press_at(ShownWindow& shown, QWidget* widget, QPoint local) {
    QTest::mousePress(widget, Qt::LeftButton, {}, local);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, local);
    shown.settle();
}

// The widget drawn at a point of the window, as a press there would find it.
QWidget* at(ShownWindow& shown, QPoint window_point) {
    return shown.window().childAt(window_point);
}

TEST(AboutPanelWidgets, PressesInsideTheBoxKeepItOpenAndTheBackdropOrOkClosesIt) {
    ShownWindow shown(Theme::Light);
    shown.click("关于");
    ASSERT_TRUE(shown.state().about_open);
    auto* box = guarded_box(shown);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 400);

    // The box's top padding, and the heading text inside it.
    const QPoint box_origin = shown.top_left(box);
    for (const QPoint inside : {QPoint(200, 4), QPoint(200, 20)}) {
        auto* target = at(shown, box_origin + inside);
        ASSERT_NE(target, nullptr);
        press_at(shown, target, target->mapFrom(&shown.window(), box_origin + inside));
        EXPECT_TRUE(shown.state().about_open) << "press at " << inside.x() << "," << inside.y();
    }

    auto* backdrop = at(shown, {5, 5});
    press_at(shown, backdrop, backdrop->mapFrom(&shown.window(), QPoint(5, 5)));
    EXPECT_FALSE(shown.state().about_open);
    EXPECT_EQ(guarded_box(shown), nullptr);

    shown.click("关于");
    shown.click("确定");
    EXPECT_FALSE(shown.state().about_open);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The dimmed screen shows through, so opening repaints it: once, in the one
// frame that shows the panel, not again for each widget the panel brought.
TEST(AboutPanelWidgets, OpeningPaintsTheScreenBeneathOnce) {
    ShownWindow shown(Theme::Light);
    auto* question = shown.shown<TextWidget>().front();
    PaintCounter counter;
    question->installEventFilter(&counter);
    shown.click("关于");
    ASSERT_TRUE(shown.state().about_open);
    EXPECT_EQ(counter.paints, 1);
}

// Closing shows the screen beneath as it was: question, mark, buttons, scroll.
TEST(AboutPanelWidgets, ClosingBringsBackTheSameScreen) {
    ShownWindow shown(Theme::Light, {1024, 300});
    shown.choose(0);
    shown.click("返回");  // the first question, answered, offers About again
    auto* scroll = shown.shown<ScrollWidget>().front();
    auto* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 30);
    bar->setValue(30);
    const auto labels = shown.option_labels();
    auto* first_radio = shown.shown<RadioWidget>().front();

    bar->setValue(bar->maximum());
    shown.click("关于");
    ASSERT_TRUE(shown.state().about_open);
    bar->setValue(30);  // as left before opening, now under the panel
    shown.click("确定");

    EXPECT_EQ(shown.shown<ScrollWidget>().front(), scroll);
    EXPECT_EQ(bar->value(), 30);
    EXPECT_EQ(shown.option_labels(), labels);
    EXPECT_EQ(shown.shown<RadioWidget>().front(), first_radio);
    for (auto* radio : shown.shown<RadioWidget>()) {
        EXPECT_EQ(radio->option().selected, testing::value_of(radio->option()) == 0u);
    }
    EXPECT_NE(shown.button("继续"), nullptr);
    EXPECT_NE(shown.button("关于"), nullptr);
}

TEST(AboutPanelWidgets, OffsetSurvivesOpeningAndClosing) {
    ShownWindow shown(Theme::Dark, {1024, 300});
    auto* bar = shown.shown<ScrollWidget>().front()->verticalScrollBar();
    bar->setValue(bar->maximum());
    const int offset = bar->value();
    shown.click("关于");
    EXPECT_EQ(bar->value(), offset) << "open";
    shown.click("确定");
    EXPECT_EQ(bar->value(), offset);
}

// Started elsewhere, the program has no about picture: the rest of the panel
// is built as usual and nothing is said.
TEST(AboutPanelWidgets, MissingPictureLeavesTheRestOfThePanel) {
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const auto start = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path().toStdString());
    {
        ShownWindow shown(Theme::Light);
        shown.click("关于");
        EXPECT_TRUE(shown.state().about_open);
        const auto pictures = shown.shown<ImageWidget>();
        ASSERT_EQ(pictures.size(), 1u) << "the picture's place is kept";
        EXPECT_EQ(pictures.front()->size(), QSize(0, 0));
        EXPECT_NE(shown.button("确定"), nullptr);
        shown.click("确定");
        EXPECT_FALSE(shown.state().about_open);
    }
    std::filesystem::current_path(start);
}

class DimmedScreen : public ::testing::TestWithParam<Theme> {};

// The backdrop lets the screen beneath show through at a fifth of its brightness.
TEST_P(DimmedScreen, ShowsThroughAtTwentyPercent) {
    ShownWindow shown(GetParam());
    auto* bar = shown.shown<ProgressWidget>().front();
    const QPoint beside_the_box(10, 15);  // the bar's left end, left of the 400-wide box
    const QColor before = shown.pixel(bar, beside_the_box);
    shown.click("关于");
    const QColor dimmed = shown.pixel(bar, beside_the_box);
    EXPECT_NEAR(dimmed.red(), before.red() * 0.2, 1.5);
    EXPECT_NEAR(dimmed.green(), before.green() * 0.2, 1.5);
    EXPECT_NEAR(dimmed.blue(), before.blue() * 0.2, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Themes, DimmedScreen, ::testing::Values(Theme::Light, Theme::Dark),
                         [](const auto& test) {
                             return test.param == Theme::Light ? "light" : "dark";
                         });

// Heading, picture and OK stand centred in the box; paragraphs start at its
// left edge, inside the padding.
TEST(AboutPanelWidgets, CentresHeadingPictureAndOkAndStartsParagraphsAtTheLeft) {
    ShownWindow shown(Theme::Light);
    shown.click("关于");
    auto* box = guarded_box(shown);
    ASSERT_NE(box, nullptr);
    const int box_left = shown.top_left(box).x();
    const int box_centre = box_left + box->width() / 2;
    const auto centre_of = [&](QWidget* widget) {
        return shown.top_left(widget).x() + widget->width() / 2;
    };
    bool heading_seen = false;
    for (auto* text : box->findChildren<TextWidget*>()) {
        if (text->text().role == TextRole::Heading) {
            heading_seen = true;
            EXPECT_NEAR(centre_of(text), box_centre, 1);
        } else {
            EXPECT_EQ(shown.top_left(text).x(), box_left + 10);
            EXPECT_LE(text->width(), 380);
        }
    }
    EXPECT_TRUE(heading_seen);
    EXPECT_NEAR(centre_of(shown.button("确定")), box_centre, 1);
    const auto pictures = shown.shown<ImageWidget>();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NEAR(centre_of(pictures.front()), box_centre, 1);
    EXPECT_EQ(pictures.front()->width(), 100) << "the picture from image/z.png";
}

}  // namespace
}  // namespace yarvo
