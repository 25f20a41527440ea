// SPDX-License-Identifier: GPL-3.0-or-later
// The browsing commands against a display that draws nothing: what a click costs before
// the window repaints.
#include <benchmark/benchmark.h>

#include <string>

#include "browsing/browsing_state.h"
#include "browsing/random_pick.h"

namespace {

using namespace myslevorot;

class NullDisplay final : public DisplayPort {
 public:
  explicit NullDisplay(std::string answer = "0") : answer_(std::move(answer)) {}
  void ShowText(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  void ShowMessage(std::string_view prompt, std::string_view) override {
    benchmark::DoNotOptimize(prompt.data());
  }
  std::string AskText(std::string_view, std::string_view, std::string_view) override {
    return answer_;
  }

 private:
  std::string answer_;
};

void BM_Start(benchmark::State& bench) {
  NullDisplay display;
  for (auto _ : bench) {
    BrowsingState state;
    Start(state, display);
    benchmark::DoNotOptimize(state.Table.Slots.data());
  }
}
BENCHMARK(BM_Start);

void BM_StepForward(benchmark::State& bench) {
  NullDisplay display;
  BrowsingState state;
  Start(state, display);
  for (auto _ : bench) {
    if (state.CurrentIndex == LastIndex) {
      state.CurrentIndex = 0;
    }
    StepForward(state, display);
  }
}
BENCHMARK(BM_StepForward);

void BM_StepBack(benchmark::State& bench) {
  NullDisplay display;
  BrowsingState state;
  Start(state, display);
  state.CurrentIndex = LastIndex;
  for (auto _ : bench) {
    if (state.CurrentIndex == 0) {
      state.CurrentIndex = LastIndex;
    }
    StepBack(state, display);
  }
}
BENCHMARK(BM_StepBack);

void BM_StartFrom(benchmark::State& bench) {
  NullDisplay display(" 210 ");
  BrowsingState state;
  Start(state, display);
  for (auto _ : bench) {
    StartFrom(state, display);
  }
}
BENCHMARK(BM_StartFrom);

void BM_ShowRandom(benchmark::State& bench) {
  NullDisplay display;
  BrowsingState state;
  Start(state, display);
  ClockSeededRandom random;
  for (auto _ : bench) {
    ShowRandom(state, display, random);
  }
}
BENCHMARK(BM_ShowRandom);

}  // namespace

BENCHMARK_MAIN();
