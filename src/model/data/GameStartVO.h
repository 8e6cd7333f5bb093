#pragma once

#include <memory>

#include "model/data/LevelVO.h"

namespace Pelmo::Game {
class GameEngineState;
}

namespace Pelmo::Model::Data {

/// A snapshot is never changed once it is taken, so all who need it share it. Null stands for none.
using EngineStatePtr = std::shared_ptr<const Game::GameEngineState>;

/// The request that starts a run.
struct GameStartVO {
    GameStartVO(const LevelVO* playedLevel, const ChallengeVO* playedChallenge, bool intro, bool last)
        : level(playedLevel),
          challenge(playedChallenge),
          isIntroLevel(intro),
          isLastLevel(last && challenge && challenge->type() == Game::ChallengeType::Default) {}
    GameStartVO(const LevelVO* playedLevel, const ChallengeVO* playedChallenge, EngineStatePtr resumed, bool last)
        : GameStartVO(playedLevel, playedChallenge, false, last) {
        engineState = std::move(resumed);
    }

    const LevelVO* level;
    const ChallengeVO* challenge;
    EngineStatePtr engineState;  ///< Where to resume; null for a fresh run.
    bool isIntroLevel;           ///< The first-time run of the intro.
    bool isLastLevel;            ///< Only ever set for a `Default` challenge.
};

}
