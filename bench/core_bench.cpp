// Cost of the work done per event: scoring, joining a full report, one update.
#include <benchmark/benchmark.h>

#include <random>

#include "content/question_bank.hpp"
#include "testflow/completion.hpp"
#include "testflow/scoring.hpp"
#include "testflow/update.hpp"

namespace yarvo {
namespace {

std::map<std::size_t, AnswerValue> mixed_answers() {
    std::map<std::size_t, AnswerValue> answers;
    for (std::size_t p = 0; p < question_total; ++p) answers[p] = p % 2;
    return answers;
}

void score_all_answers(benchmark::State& bench) {
    const auto answers = mixed_answers();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(score_answers(answers));
    }
}
BENCHMARK(score_all_answers);

void compose_sixteen_candidates(benchmark::State& bench) {
    const CandidateTypes all{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    for (auto _ : bench) {
        Report report;
        compose_report(report, all);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(compose_sixteen_candidates);

// One answer in the middle of the test: store, look up the next question, move.
void update_one_answer(benchmark::State& bench) {
    std::mt19937_64 generator(1);
    auto start = create_test_state(build_question_bank(generator));
    for (int i = 0; i < 45; ++i) update(start, OptionChosen{1});
    for (auto _ : bench) {
        bench.PauseTiming();
        auto state = start;
        bench.ResumeTiming();
        update(state, OptionChosen{0});
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(update_one_answer);

}  // namespace
}  // namespace yarvo
