/*
 * Places and sizes the liquid of the exit and passes the player's position on to it at each step.
 * The placing and the sizing happen in separate calls, SetTransform and SetTheme, and both must
 * work from the same target height and overshoot.
 */
#include "elements/zones/ExitElement.h"

#include "engine/data/Register.h"
#include "game/IGameEnvironment.h"
#include "game/player/Player.h"
#include "render/exit/ExitFill.h"
#include "render/exit/ExitFollowBubbles.h"

namespace Pelmo::Game::Elements {
namespace {

constexpr float kLiquidWidth = 7.0f;

}

ENGINE_REGISTER(ExitElement, "ExitElement");

void ExitElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractElement::SetTransform(properties);
    // A scale set in the level is dropped, since the heights below are added unscaled.
    transform().setLocalScale(1.0f);
    // With the default target the liquid runs from 1.2 below to 7 above, so its middle is (7 -
    // 1.2) / 2 = 2.9 above.
    const float middle = transform().position().y + (_playerYTarget - kExitOvershoot) * 0.5f;
    _fill->transform().setPosition(Engine::Vec2(_fill->transform().position().x, middle));
}

void ExitElement::SetTheme(const Level::LevelTheme& theme) {
    _fill->Setup(theme, kLiquidWidth, _playerYTarget + kExitOvershoot);
    _playerBubbles->Setup(environment() ? environment()->player() : nullptr);
}

Engine::Rect ExitElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                               const Configurations::ElementConfiguration&) const {
    return {-3.0f, -1.5f, 6.0f, 30.0f};
}

void ExitElement::Step(float deltaTime, float /*maxY*/) {
    const Player* player = environment() ? environment()->player() : nullptr;
    if (!player) return;
    _fill->Step(player->transform().position());
    _playerBubbles->Step(deltaTime);
}

}
