/*
 * Cross-fades three looping sounds by the height of a followed target and lowers a low-pass cutoff
 * towards the bottom. Setup borrows the loops paused and silent, and OnUpdate weighs each through
 * Band. Until Setup has had a library, or without a target, updates do nothing.
 */
#include "audio/LevelSelectAmbienceController.h"

#include "audio/AudioController.h"
#include "audio/AudioLibrary.h"
#include "engine/data/Register.h"

namespace Pelmo::Audio {
namespace {

constexpr float kBeyondTheMap = 1000;
constexpr float kOpenCutoff = 22000;
constexpr float kBottomCutoff = 300;

}

ENGINE_REGISTER(LevelSelectAmbienceController, "LevelSelectAmbienceController");

void LevelSelectAmbienceController::Setup(Kavu::Audio::AudioLibrary* library) {
    if (!library) return;
    _sourceDeepSea = PooledSource::SilentLoop(_group, library->GetClipForKey("DeepSea"));
    _sourceJungle = PooledSource::SilentLoop(_group, library->GetClipForKey("Jungle"));
    _sourceCave = PooledSource::SilentLoop(_group, library->GetClipForKey("Cave"));
}

// Neighbouring bands meet at one half: with a fade of 10 and an edge at 40, y = 40 gives
// InverseLerp(45, 35, 40) = 0.5 for one and InverseLerp(35, 45, 40) = 0.5 for the other.
float LevelSelectAmbienceController::Band(float y, float min, float max) const {
    const float half = _crossFadeDistance / 2;
    if (y < min + half) return Engine::InverseLerp(min - half, min + half, y);
    if (y > max - half) return Engine::InverseLerp(max + half, max - half, y);
    return 1;
}

void LevelSelectAmbienceController::OnUpdate() {
    if (!_sourceDeepSea || !_followTarget) return;
    const float y = _followTarget->position().y;
    const float cutoff = Engine::Lerp(kOpenCutoff, kBottomCutoff, Band(y, -kBeyondTheMap, _bottomY));
    Kavu::Audio::AudioController::instance()->SetValue("LevelSelectLowPass", cutoff);
    _sourceDeepSea.Blend(Band(y, -kBeyondTheMap, _jungleY));
    _sourceJungle.Blend(Band(y, _jungleY, _caveY));
    _sourceCave.Blend(Band(y, _caveY, _caveY + kBeyondTheMap));
}

}
