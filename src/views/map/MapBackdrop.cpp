/*
 * Averages the themes' background colours over a band centred on the camera, so that the
 * background blends gradually where the theme changes with height.
 */
#include "views/map/MapBackdrop.h"

#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::LevelSelect {

ENGINE_REGISTER(MapBackdrop, "MapBackdrop");

void MapBackdrop::OnLateUpdate() {
    constexpr int kSamples = 64;
    const Game::Level::LevelData* map = _spawner->level();
    if (!map) return;
    const float bottom = transform().position2D().y - _blendHeight / 2.0f;
    Engine::Color sum(0.0f);
    for (int i = 0; i < kSamples; ++i) {
        // With a _blendHeight of 8 the samples are 0.125 apart, from 4 below the centre to 3.875
        // above.
        const auto* theme = map->GetThemeAtY(bottom + _blendHeight * static_cast<float>(i) / kSamples);
        sum += theme->SampleThemeColor(Game::Level::ThemeGroup::CameraBackground, 0.5f);
    }
    RequireComponent<Engine::Camera>().setBackgroundColor(sum / static_cast<float>(kSamples));
}

}
