#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "model/data/LevelVO.h"

namespace Pelmo::Model::Data {

/// The outcome of a run. The game view makes it, and `GameProgressController::EndGame` adds what it changed.
struct GameResultVO {
    GameResultVO(const LevelVO* playedLevel, const ChallengeVO* playedChallenge, bool reachedExit, int milliseconds,
                 Engine::Vec2 position)
        : level(playedLevel),
          challenge(playedChallenge),
          complete(reachedExit),
          time(milliseconds),
          playerPosition(position) {}

    void SetUnlocks(bool completed, bool isBestTime, std::vector<int> unlockedLevels) {
        challengeComplete = completed;
        bestTime = isBestTime;
        unlocked = std::move(unlockedLevels);
    }

    const LevelVO* level;
    const ChallengeVO* challenge;
    bool complete;  ///< The run reached the exit, in time or not.
    int time;       ///< Milliseconds.
    Engine::Vec2 playerPosition;

    bool bestTime = false;           ///< It lowered an earlier best time.
    bool challengeComplete = false;  ///< It completed the challenge for the first time.
    std::vector<int> unlocked;       ///< Indexes of the main levels that it opened.
};

}
