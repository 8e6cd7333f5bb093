/*
 * Copies the states of a running level into plain text entries and hands them back later. The
 * constructor has the spawner capture its elements, then walks the level's placement records and
 * the active achievement watchers through Store. Restore goes the other way, finding each owner by
 * its id.
 */
#include "game/GameEngineState.h"

#include "game/achievements/GameplayAchievementController.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"

namespace Pelmo::Game {
namespace {

using StateWrapper = GameEngineState::StateWrapper;

// Restore can match an entry by its id alone, so a state without an id is not kept, nor is an id
// without a state.
void Store(std::vector<StateWrapper>& list, std::string_view id, const State& state) {
    if (state && !id.empty()) list.push_back({std::string(id), std::string(state.typeName()), state.ToJson()});
}

}

GameEngineState::GameEngineState(float time, float worldTime, std::string checkpointID, Level::LevelSpawner& spawner,
                                 Achievements::GameplayAchievementController* achievements)
    : _time(time), _worldTime(worldTime), _checkpointID(std::move(checkpointID)) {
    // The walk below reads the records and not the live elements, so the capture has to come
    // first.
    spawner.CaptureState();
    if (const Level::LevelData* level = spawner.level()) {
        level->tree().root().AllData(
            [this](const Level::SpawnSettings& record) { Store(_states, record.id(), record.lastState()); });
    }
    for (int i = 0; achievements && i < achievements->GetCount(); ++i) {
        const auto& achievement = *achievements->GetAchievementAt(i);
        Store(_achievements, achievement.id(), achievement.GetState());
    }
}

bool GameEngineState::Restore(Level::LevelSpawner& spawner,
                              Achievements::GameplayAchievementController* achievements) const {
    // One try spans both loops: the first state that cannot be read ends the restore, and those
    // already put back stay.
    try {
        for (const StateWrapper& stored : _states) {
            if (auto* record = spawner.GetSettingsForID(stored.id)) {
                record->setLastState(State::FromJson(stored.type, stored.data));
            }
        }
        for (const StateWrapper& stored : _achievements) {
            if (auto* achievement = achievements ? achievements->GetAchievementForId(stored.id) : nullptr) {
                achievement->SetState(State::FromJson(stored.type, stored.data));
            }
        }
        return true;
    } catch (const Engine::Error& error) {
        Engine::Log::Error("[GameEngineState] Failed to restore a state: {}", error.what());
        return false;
    }
}

}
