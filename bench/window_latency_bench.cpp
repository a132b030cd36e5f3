// Time from an input event to the end of the frame that shows its outcome,
// with the real widgets on the offscreen platform: the frame's paint and
// flush into the window's backing store included.
#include <QtTest/qtestspontaneevent.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <chrono>
#include <filesystem>
#include <optional>

#include "../tests/program/test_application.hpp"
#include "../tests/program/window_driver.hpp"

namespace yarvo {
namespace {

using Clock = std::chrono::steady_clock;

// Notes when the window's last frame was painted and flushed.
class FrameClock : public QObject {
public:
    std::optional<Clock::time_point> last_end;
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || inside_) {
            return false;
        }
        inside_ = true;
        QCoreApplication::sendEvent(watched, event);  // the frame itself
        inside_ = false;
        last_end = Clock::now();
        ++frames;
        return true;
    }

private:
    bool inside_ = false;
};

class Window {
public:
    Window() : driver_(Theme::Light, {1024, 768}, 1, &clock_) {}

    QWidget& window() { return driver_.window(); }
    const TestState& state() const { return driver_.state(); }
    void settle() { driver_.settle(); }

    // Gives input to the window and the seconds until the end of the last
    // frame it caused.
    template <class Input>
    double seconds_to_frame(Input input) {
        const int frames_before = clock_.frames;
        const auto start = Clock::now();
        input();
        // A frame may bring layout that asks for one more: wait for a quiet pass.
        int quiet = 0;
        for (int pass = 0; quiet < 2 && pass < 1000; ++pass) {
            const int frames = clock_.frames;
            QCoreApplication::processEvents();
            quiet = clock_.frames == frames && clock_.frames > frames_before ? quiet + 1 : 0;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (clock_.frames == frames_before) {
            qFatal("the input brought no frame");
        }
        return std::chrono::duration<double>(*clock_.last_end - start).count();
    }

    QPoint centre(QWidget* widget) { return widget->mapTo(&window(), widget->rect().center()); }

    ButtonWidget* button(const std::string& label) {
        auto* found = driver_.button(label);
        if (!found) {
            qFatal("no button %s at position %zu", label.c_str(), state().position);
        }
        return found;
    }

    void press(QWidget* widget) {
        QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, centre(widget));
    }

    void release(QWidget* widget) {
        QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, centre(widget));
    }

    // The press may already replace the widget, so the point is taken first.
    void click(QWidget* widget) {
        const QPoint at = centre(widget);
        QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, at);
    }

    // A button acts on the release; the frame that shows it pressed comes first.
    template <class Timed>
    void click_timed(const std::string& label, Timed timed) {
        auto* target = button(label);
        press(target);
        settle();
        timed([&] { release(target); });
        settle();
    }

    // An option acts on the press.
    void choose(AnswerValue value) { click(driver_.option(value)); }

    // One wheel step as the window system gives it, so that it travels from
    // the widget under the pointer up to the scroll area.
    void wheel(QPoint at, int angle) {
        QWheelEvent event(at, window().mapToGlobal(at), {}, {0, angle}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(window().windowHandle(), &event);
    }

    QScrollBar* scroll_bar() { return driver_.shown<ScrollWidget>().front()->verticalScrollBar(); }

    void reach_sixteen_candidates() {
        while (!is_complete(state())) {
            choose(testing::answer_for(testing::sixteen_candidates, state().position));
            settle();
        }
    }

private:
    FrameClock clock_;
    testing::WindowDriver driver_;
};

// [SECTION] The question screen

void answer(benchmark::State& bench) {
    Window window;
    window.choose(1);
    window.settle();
    for (auto _ : bench) {
        bench.SetIterationTime(window.seconds_to_frame([&] { window.choose(0); }));
        window.click(window.button("返回"));
        window.settle();
    }
}
BENCHMARK(answer)->UseManualTime()->Unit(benchmark::kMillisecond);

void back(benchmark::State& bench) {
    Window window;
    window.choose(1);
    window.settle();
    for (auto _ : bench) {
        window.choose(0);
        window.settle();
        window.click_timed(
            "返回", [&](auto input) { bench.SetIterationTime(window.seconds_to_frame(input)); });
    }
}
BENCHMARK(back)->UseManualTime()->Unit(benchmark::kMillisecond);

// [SECTION] The sixteen-candidate report

void open_about_on_report(benchmark::State& bench) {
    Window window;
    window.reach_sixteen_candidates();
    window.scroll_bar()->setValue(window.scroll_bar()->maximum());
    window.settle();
    for (auto _ : bench) {
        window.click_timed(
            "关于", [&](auto input) { bench.SetIterationTime(window.seconds_to_frame(input)); });
        window.click(window.button("确定"));
        window.settle();
    }
}
BENCHMARK(open_about_on_report)->UseManualTime()->Unit(benchmark::kMillisecond);

void close_about_on_report(benchmark::State& bench) {
    Window window;
    window.reach_sixteen_candidates();
    window.scroll_bar()->setValue(window.scroll_bar()->maximum());
    window.settle();
    for (auto _ : bench) {
        window.click(window.button("关于"));
        window.settle();
        window.click_timed(
            "确定", [&](auto input) { bench.SetIterationTime(window.seconds_to_frame(input)); });
    }
}
BENCHMARK(close_about_on_report)->UseManualTime()->Unit(benchmark::kMillisecond);

void wheel_step_on_report(benchmark::State& bench) {
    Window window;
    window.reach_sixteen_candidates();
    window.scroll_bar()->setValue(window.scroll_bar()->maximum() / 2);
    window.settle();
    int step = -120;
    for (auto _ : bench) {
        step = -step;  // down and up in turn, so the offset stays in range
        bench.SetIterationTime(window.seconds_to_frame([&] { window.wheel({400, 400}, step); }));
    }
}
BENCHMARK(wheel_step_on_report)->UseManualTime()->Unit(benchmark::kMillisecond);

void resize_report_to_800(benchmark::State& bench) {
    Window window;
    window.reach_sixteen_candidates();
    for (auto _ : bench) {
        bench.SetIterationTime(window.seconds_to_frame([&] { window.window().resize(800, 768); }));
        window.window().resize(1024, 768);
        window.settle();
    }
}
BENCHMARK(resize_report_to_800)->UseManualTime()->Unit(benchmark::kMillisecond);

// [SECTION] The about picture, by its size

// A working directory whose image/z.png is the repository's picture scaled
// to width × height.
class PictureFolder {
public:
    PictureFolder(int width, int height)
        : start_(std::filesystem::current_path()),
          folder_(std::filesystem::temp_directory_path() /
                  ("yarvo-bench-picture-" + std::to_string(width) + "x" + std::to_string(height))) {
        std::filesystem::create_directories(folder_ / "image");
        picture_ = folder_ / "image" / "z.png";
        if (!std::filesystem::exists(picture_)) {
            QImage(QString::fromStdString((start_ / "image" / "z.png").string()))
                .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .save(QString::fromStdString(picture_.string()));
        }
        std::filesystem::current_path(folder_);
    }
    ~PictureFolder() { std::filesystem::current_path(start_); }

    // A new modification time: the file is no longer the one decoded.
    void touch() {
        std::filesystem::last_write_time(
            picture_, std::filesystem::last_write_time(picture_) + std::chrono::seconds(1));
    }

private:
    std::filesystem::path start_;
    std::filesystem::path folder_;
    std::filesystem::path picture_;
};

// Opening the panel on the first question; changed: the file changed since
// the last opening. 1 × 2000 is a strip whose scaled size is refused.
void open_about_with_picture(benchmark::State& bench, bool changed) {
    PictureFolder folder(int(bench.range(0)), int(bench.range(1)));
    Window window;
    for (auto _ : bench) {
        if (changed) folder.touch();
        window.click_timed(
            "关于", [&](auto input) { bench.SetIterationTime(window.seconds_to_frame(input)); });
        window.click(window.button("确定"));
        window.settle();
    }
}
BENCHMARK_CAPTURE(open_about_with_picture, changed, true)
    ->Args({200, 200})
    ->Args({2000, 2000})
    ->Args({6000, 6000})
    ->Args({1, 2000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_about_with_picture, unchanged, false)
    ->Args({200, 200})
    ->Args({2000, 2000})
    ->Args({6000, 6000})
    ->Args({1, 2000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yarvo

int main(int argc, char** argv) {
    const yarvo::testing::TestApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
