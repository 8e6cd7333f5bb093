/*
 * Places a sprite on a circle each frame from the game clock, and shows it only while the player
 * holds the jump, is out of the floor and is alive.
 */
#include "game/player/PlayerTokenDisplay.h"

#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/LevelTheme.h"
#include "game/player/Player.h"
#include "render/GameDisplay.h"

namespace Pelmo::Game {

using namespace Engine;

ENGINE_REGISTER(PlayerTokenDisplay, "PlayerTokenDisplay");

namespace {

constexpr float kBehindPlayer = 2.0f;

}

bool PlayerTokenDisplay::IsDisplayActive() const {
    return _isDoubleJump && _player && _player->HasDoubleJump();
}

void PlayerTokenDisplay::OnStart() {
    _spriteRenderer = &RequireComponent<SpriteRenderer>();
}

void PlayerTokenDisplay::OnUpdate() {
    // IsDisplayActive comes first because it also checks that there is a player to ask.
    const bool shown = IsDisplayActive() && !_player->IsInFloor() && !_player->IsDead();
    _spriteRenderer->setEnabled(shown);
    if (!shown) return;

    const float angle = Repeat(_timeOffset + Time::time() * _spinSpeed, 2.0 * kPi) * kRadToDeg;
    // At the default radius of 0.3, a pull of 0.25 draws the circle in to 0.225.
    const float radius = _spinRadius * (_player->CanDoubleJump() ? 1.0f - _player->pull() : 1.0f);
    transform().setLocalPosition(Vec3(Direction(angle - _player->transform().localRotation()) * radius, kBehindPlayer));
    if (_display && _display->creatureTheme()) {
        _spriteRenderer->setColor(_display->creatureTheme()->GetThemeSpriteColor(Level::ThemeGroup::DoubleJumpCenter));
    }
}

}
