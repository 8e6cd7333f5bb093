/*
 * Runs sets of looping sources in two ways. Setup builds the loops from a library, paused and
 * silent, and the per-frame update then steers their volumes while a level exists. One mixer
 * weighs its layers by height; the other keeps a bed playing and gives a random layer, or silence,
 * a timed turn over it.
 */
#include "audio/MusicMixers.h"

#include "audio/AudioLibrary.h"
#include "audio/Ramp.h"
#include "audio/SoundKeys.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Register.h"
#include "engine/scene/Tween.h"
#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"

namespace Pelmo::Audio {
namespace {

using Kavu::Audio::AudioLibrary;

constexpr float kBands = 5;
constexpr float kFadeTime = 2;

/// The least and most seconds that a turn lasts.
constexpr Engine::Vec2 kFirstSilence{4, 20};
constexpr Engine::Vec2 kSilentTurn{10, 30};
constexpr Engine::Vec2 kPlayedTurn{8, 22};

double EndOf(Engine::Vec2 turn) {
    return Engine::Time::time() + Engine::AudioSystem::Get().random().Range(turn.x, turn.y);
}

}

ENGINE_REGISTER(GameMusicLayerMixer, "GameMusicLayerMixer");
ENGINE_REGISTER(FoliageMusicMixer, "FoliageMusicMixer");

AbstractMusicMixer::Loop AbstractMusicMixer::MakeLoop(AudioLibrary& library, std::string_view key) const {
    return {PooledSource::SilentLoop(_groupGameAmbienceLayers, library.GetClipForKey(key)),
            library.GetVolumeForKey(key)};
}

const Game::Level::LevelData* AbstractMusicMixer::level() const {
    return _engine ? _engine->spawner()->level() : nullptr;
}

// The fades reach half a band to either side of each edge. With height 100, qIn 1 and qOut 3, band
// is 20, lower is 30 and upper is 50: the layer is silent at 10, half heard at 20, full from 30 to
// 50, half heard at 60 and silent from 70.
float GameMusicLayerMixer::MusicLayer::VolumeAt(float y, float height) const {
    const float band = height / kBands;
    const float lower = band * (static_cast<float>(qIn) + 0.5f);
    const float upper = band * (static_cast<float>(qOut) - 0.5f);
    return 1 - (y < lower ? Ramp(lower, y, band) : Ramp(y, upper, band));
}

void GameMusicLayerMixer::Setup(AudioLibrary& library) {
    _loops.clear();
    for (const MusicLayer& layer : _musicLayers) _loops.push_back(MakeLoop(library, layer.key));
}

void GameMusicLayerMixer::UpdateMusicLayers(float y) {
    if (!level()) return;
    const float height = level()->tree().root().yMax - level()->tree().root().yMin;
    // Setup makes one loop per layer in the same order, so one index serves both lists.
    for (std::size_t i = 0; i < _loops.size(); ++i) {
        _musicLayers[i].mix = _musicLayers[i].VolumeAt(y, height);
        _loops[i].source.Blend(_musicLayers[i].mix, _loops[i].volumeScale);
    }
}

void FoliageMusicMixer::Setup(AudioLibrary& library) {
    _background = MakeLoop(library, SoundKeys::kMusicBed);
    _background.source.Blend(1, _background.volumeScale);
    // Running fades hold references into _loops, so they must end before the list is cleared.
    Engine::Tween::KillAll(this);
    _loops.clear();
    for (const std::string& key : _foliageLayers) _loops.push_back(MakeLoop(library, key));
    _activeFoliageIndex = kSilence;
    _expireTime = EndOf(kFirstSilence);
}

void FoliageMusicMixer::UpdateMusicLayers(float /*y*/) {
    // A turn that runs out while there is no level is changed on the first update that finds one.
    if (!level() || Engine::Time::time() <= _expireTime) return;
    const int previous = _activeFoliageIndex;
    // Redraws until a played layer gives way to another or to silence; silence may follow silence.
    do {
        _activeFoliageIndex = Engine::AudioSystem::Get().random().Range(kSilence, static_cast<int>(_loops.size()));
    } while (previous != kSilence && _activeFoliageIndex == previous);

    // The shortest turn outlasts a fade, so no layer is ever in two.
    if (previous != kSilence) Fade(_loops[previous], 0);
    if (_activeFoliageIndex != kSilence) Fade(_loops[_activeFoliageIndex], _loops[_activeFoliageIndex].volumeScale);
    _expireTime = EndOf(_activeFoliageIndex == kSilence ? kSilentTurn : kPlayedTurn);
}

void FoliageMusicMixer::Fade(const Loop& loop, float volume) {
    // The value is a finished volume with the loop's scale already in it, so Blend is given no
    // scale. Reaching 0 pauses the loop.
    Engine::Tween::Between(this, loop.source->volume(), volume, kFadeTime,
                           [&loop](float value) { loop.source.Blend(value); });
}

}
