#pragma once

#include "engine/data/Asset.h"

namespace Pelmo::Game {

/// The tuning of creatures and hazards that a theme carries. Times are in seconds, speeds in units a second.
class GameSettings final : public Engine::Asset {
public:
    float bobbitAttackPositionLatency = 0.3f;
    float bobbitTriggerDelay = 1.0f;
    float bobbitSpeed = 8.0f;
    float chaserJumpDelayMin = 0.4f;
    float chaserJumpDelayMax = 1.3f;
    float chaserDelay = 0.2f;
    float stickyPadSlideMin = 0.1f;
    float stickyPadSlideMax = 0.6f;
    float stickyPadCurveDuration = 3.5f;
    float spitBallSpeed = 4.0f;
    float grabBallSpeed = 4.0f;

    BOOST_DESCRIBE_CLASS(GameSettings, (Asset),
                         (bobbitAttackPositionLatency, bobbitTriggerDelay, bobbitSpeed, chaserJumpDelayMin,
                          chaserJumpDelayMax, chaserDelay, stickyPadSlideMin, stickyPadSlideMax, stickyPadCurveDuration,
                          spitBallSpeed, grabBallSpeed),
                         (), ())
};

}
