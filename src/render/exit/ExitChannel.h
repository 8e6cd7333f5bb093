#pragma once

#include "engine/core/Math.h"

namespace Pelmo::Game {

/// The metaball channel of the exit's foam and bubbles.
inline constexpr Engine::Vec4 kExitChannel{0.0f, 0.0f, 0.0f, 1.0f};
/// How far the field of a bubble reaches, in radii.
inline constexpr float kBubbleReach = 2.0f;

}
