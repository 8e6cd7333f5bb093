/*
 * Fills in the record of one attempt in two steps: the constructor notes what is known at the
 * start, including the device, and `Finalise` adds the outcome.
 */
#include "model/services/SessionData.h"

#include <fmt/chrono.h>

#include "engine/data/Register.h"
#include "engine/platform/Device.h"

namespace Pelmo::Model::Services {

ENGINE_REGISTER(LevelSessionTracker, "LevelSessionTracker");

void LevelPlayData::Finalise(Engine::Vec2 death) {
    _date = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time(nullptr)));
    _death = death;
}

SessionData::SessionData(std::string levelID, std::string challengeID, std::string playerName, int plays, int start,
                         std::string gameVersion)
    : level(std::move(levelID)),
      challenge(std::move(challengeID)),
      player(std::move(playerName)),
      version(std::move(gameVersion)),
      platform(Engine::Device::PlatformName()),
      device(Engine::Device::Model()),
      playCount(plays),
      startTime(start) {}

// `played` is taken over as it is, so its own `Finalise` has to run first, or its date stays empty
// and its death position zero.
void SessionData::Finalise(bool reachedExit, bool completedChallenge, int end, LevelPlayData played) {
    complete = reachedExit ? 1 : 0;
    challengeComplete = completedChallenge ? 1 : 0;
    endTime = end;
    data = std::move(played);
}

}
