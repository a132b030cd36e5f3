// Time from the save dialog's accept to the file written and in place: the
// report of sixteen candidates, the longest there is, as a PDF and as text,
// through the program's own writing (QSaveFile, the fonts embedded).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "../tests/core/fixtures.hpp"
#include "../tests/program/test_application.hpp"
#include "app/report_file.hpp"
#include "testflow/update.hpp"

namespace yarvo {
namespace {

void write(benchmark::State& run, ReportFormat format) {
    auto state = testing::seeded_state();
    for (std::size_t p = 0; p < question_total; ++p) {
        update(state, OptionChosen{testing::answer_for(testing::sixteen_candidates, p)});
    }
    const QTemporaryDir folder(QDir::tempPath() + "/报告 测量-XXXXXX");
    const ReportFile file{
        folder.filePath("报告").toStdString() + "." + std::string(extension(format)), format};
    for (auto _ : run) {
        if (write_report(state, file)) {
            run.SkipWithError("the report was not written");
        }
    }
}

// The first save of a run, which also loads the font files: alone, first.
BENCHMARK_CAPTURE(write, first_pdf, ReportFormat::Pdf)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, pdf, ReportFormat::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, text, ReportFormat::Text)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yarvo

int main(int argc, char** argv) {
    const yarvo::testing::TestApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
