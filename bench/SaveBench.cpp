#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "engine/platform/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

/// A store as large as that of a finished game: 40 challenges, 120 collectables and a run with 100 element states.
void Fill(Engine::PreferenceStore& store) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += fmt::format(R"({{"id":"164D578CF{:02}-Default","bestTime":41250,"playCount":9,"complete":true}},)", i);
    for (int i = 0; i < 120; ++i) text += fmt::format(R"("164D578C{:03}",)", i);
    store.SetString("progress", text);
    store.SetString("run", std::string(12000, 'x'));
}

/// One step of a volume slider. With the argument 1 it also waits for the disk, which the game never does.
void SaveOnSliderStep(benchmark::State& state) {
    const Pelmo::Tests::TempFolder folder;
    Engine::PreferenceStore store(folder.path());
    Fill(store);
    float volume = 0.0f;
    for ([[maybe_unused]] auto step : state) {
        store.SetFloat("volume", volume += 0.001f);
        store.Save();
        if (state.range(0) != 0) store.Flush();
    }
}
BENCHMARK(SaveOnSliderStep)->ArgName("waits")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}
