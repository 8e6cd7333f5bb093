#pragma once

#include "render/grass/GrassData.h"

namespace Pelmo::Game {

/// How a blade is moving.
struct GrassTip {
    float bend = 0.0f;
    float swingOffset = 0.0f;  ///< How far past its rest it swings back.
    float velocity = 0.0f;
    float swingStrength = 0.0f;  ///< 1 right after a push, dying away.
};

/// What moves all blades in one frame.
struct GrassFrame {
    Engine::Vec2 targetPosition{0.0f};   ///< Of the creature that pushes.
    Engine::Vec2 targetDirection{0.0f};  ///< Its way since the last frame.
    float targetRadius = 0.0f;
    float spriteScaleX = 1.0f;  ///< The share of the texture that one blade picture takes.
    float deltaTime = 0.0f;
    double time = 0.0;
};

/// Moves a tip on by one frame: away from the creature, or with the breeze, whose frequency and amplitude are
/// `movementScale`. Safe on any thread.
void StepBlade(const GrassData& blade, GrassTip& tip, const GrassFrame& frame, Engine::Vec2 movementScale);

}
