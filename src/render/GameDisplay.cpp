/*
 * Hands a level's theme to the parts of a scene, then recolours the creature's group as it moves
 * between bands. `Setup` must run first, since the late update returns at once until the provider
 * is stored. Each late update asks that provider for the theme at the creature's height, and only
 * a change of theme reaches `ApplyCreatureTheme`.
 */
#include "render/GameDisplay.h"

#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/IThemeProvider.h"
#include "game/level/LevelTheme.h"
#include "game/player/PathRenderer.h"
#include "game/player/Player.h"
#include "render/grass/GrassRenderer.h"
#include "render/layers/RenderLayers.h"
#include "render/metaballs/MetaballCanvas.h"
#include "render/walls/BounceWallRenderer.h"
#include "render/walls/SideWallRenderer.h"

namespace Pelmo::Game {

using Level::ThemeGroup;

ENGINE_REGISTER(GameDisplay, "GameDisplay");

namespace {

/// A door's shader moves it beyond its vertices, where culling would otherwise not look.
constexpr float kDoorBoundsMargin = 1.0f;

/// The mesh is shared between scenes and must grow only once.
Engine::Handle<Engine::Mesh> expandedDoorMesh;

}

void GameDisplay::Setup(const Level::LevelTheme* theme, const Level::IThemeProvider& themeProvider) {
    if (!theme) return;
    _theme = theme;
    // The remembered handle outlives a single display, so a second scene with the same mesh skips
    // this. Without the check the margin would add up: 1, then 2, then 3.
    if (_doorMesh && _doorMesh != expandedDoorMesh) {
        _doorMesh->setBounds(_doorMesh->bounds().Expanded(kDoorBoundsMargin));
        expandedDoorMesh = _doorMesh;
    }

    RenderLayers::Assign(_renderLayers);
    if (_floor) theme->ApplyToSpriteRenderer(*_floor, ThemeGroup::Player);
    if (_bounceWallRenderer) _bounceWallRenderer->Init();
    _wallRenderer->SetTheme(*theme, &themeProvider);
    _grassRenderer->Init(themeProvider);
    _cameraGame->setBackgroundColor(theme->SampleThemeColor(ThemeGroup::CameraBackground, 0.5f));
    _themeProvider = &themeProvider;
    ApplyCreatureTheme(*theme, true);
}

void GameDisplay::OnLateUpdate() {
    if (!_player || !_themeProvider) return;
    const Level::LevelTheme* band = _themeProvider->GetThemeAtY(_player->position().y);
    if (band && band != _creatureTheme) ApplyCreatureTheme(*band, false);
}

// The theme is recorded even with no player, as the aim line and the metaballs may still wear it.
// `setup` selects the player's `SetTheme`; a change of band during play takes `SetColours`
// instead.
void GameDisplay::ApplyCreatureTheme(const Level::LevelTheme& theme, bool setup) {
    _creatureTheme = &theme;
    if (_pathRenderer) _pathRenderer->SetTheme(theme);
    if (_metaballRenderer) _metaballRenderer->SetTheme(theme);
    if (!_player) return;
    if (setup) {
        _player->SetTheme(theme);
    } else {
        _player->SetColours(theme);
    }
}

}
