#include <SDL_hints.h>
#include <benchmark/benchmark.h>

#include <set>

#include "audio/AudioController.h"
#include "audio/AudioLibrary.h"
#include "audio/PooledSource.h"
#include "drive/Driver.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Assets.h"
#include "engine/scene/Template.h"

namespace {

using Engine::Assets;
using Kavu::Audio::AudioLibrary;
using Pelmo::Audio::PooledSource;

constexpr int kFramesPerSecond = 60;
constexpr int kMostVariants = 64;  ///< Draws that are sure to turn up every variant of a key.

Drive::DriverOptions ContentOnly() {
    return {.start = Drive::DriverOptions::Start::Content, .draw = false};
}

/// One second of a busy level: four layers, wind, a waterfall and six effects, through a closed filter. The time in
/// milliseconds is therefore tenths of a percent of one core. The argument is whether anybody listens.
void MixOneSecond(benchmark::State& state) {
    Drive::Driver driver(ContentOnly());
    if (state.range(0) != 0) Engine::AudioSystem::Get().Listen([](auto) {});
    Engine::Instantiate(Assets::Get<Engine::Template>("SoundServices"));
    Kavu::Audio::AudioController::instance()->SetValue("GameLowPass", 5000);
    auto& music = Assets::Get<AudioLibrary>("MossfallAmbience");
    auto& effects = Assets::Get<AudioLibrary>("MossfallSounds");

    std::vector<PooledSource> loops;
    for (const std::string& key : music.GetKeys(false))
        loops.push_back(PooledSource::SilentLoop("Layers", music.GetClipForKey(key)));
    for (const char* key : {"Wind", "Waterfall"})
        loops.push_back(PooledSource::SilentLoop("Elements", effects.GetClipForKey(key)));
    for (const PooledSource& loop : loops) loop.Blend(1);
    const PooledSource player("Player");
    driver.Wait(1);

    for ([[maybe_unused]] auto iteration : state) {
        for (const char* key : {"Jump", "Grab", "HitWall", "Jump", "Grab", "Bounce"}) {
            player->PlayOneShot(*effects.GetClipForKey(key));
            driver.Wait(kFramesPerSecond / 6);
        }
    }
}
BENCHMARK(MixOneSecond)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// What the main thread spends on a theme's two libraries with a loudspeaker open, and their size once decoded.
void LoadThemeSound(benchmark::State& state, const std::string& theme) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        {
            const Drive::Driver driver(ContentOnly());
            Engine::AudioSystem::Get().OpenDevice();
            state.ResumeTiming();
            const std::array libraries = {Assets::Find<AudioLibrary>(theme + "Sounds"),
                                          Assets::Find<AudioLibrary>(theme + "Ambience")};
            state.PauseTiming();

            std::set<const Engine::AudioClip*> clips;
            for (AudioLibrary* library : libraries) {
                for (const std::string& key : library->GetKeys(true)) {
                    for (int i = 0; i < kMostVariants; ++i) clips.insert(library->GetClipForKey(key));
                }
            }
            double bytes = 0;
            for (const Engine::AudioClip* clip : clips) bytes += static_cast<double>(clip->memoryBytes());
            state.counters["bytes"] = bytes;
        }
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(LoadThemeSound, Mossfall, "Mossfall")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadThemeSound, Emberdeep, "Emberdeep")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadThemeSound, Rimewater, "Rimewater")->Iterations(5)->Unit(benchmark::kMillisecond);

}
