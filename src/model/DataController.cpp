/*
 * Builds the catalogue once on waking: main and bonus levels are gathered into one list, then
 * indexed by id together with their challenges, and the achievements follow. The maps hold plain
 * pointers to records reached through the level set and the achievement handles, so they are valid
 * only while those records stay in place. A broken catalogue is logged and kept as the failure
 * text, and IsLoaded stays false.
 */
#include "model/DataController.h"

#include "engine/data/Register.h"
#include "model/ListHelpers.h"
#include "model/data/AchievementDescriptionVO.h"

namespace Pelmo::Model {

using namespace Data;

ENGINE_REGISTER(DataController, "Pelmo.Model.DataController");

namespace {

// The map keeps the record's address, so pass a reference to the stored record and not to a
// temporary.
template <class Lookup, class Record>
void AddUnique(Lookup& lookup, const Record& record, std::string_view kind) {
    if (record.id().empty()) throw Engine::Error("A {} has no id", kind);
    if (!lookup.emplace(record.id(), &record).second)
        throw Engine::Error("The {} id {} is used twice", kind, record.id());
}

template <class Lookup>
auto FindIn(const Lookup& lookup, std::string_view id) {
    const auto found = lookup.find(id);
    return found == lookup.end() ? nullptr : found->second;
}

}

void DataController::OnWake() {
    Singleton::OnWake();
    try {
        BuildLookups();
        // Reached only when the checks have passed; a throw midway leaves the lookups partly
        // filled and this false.
        _loaded = true;
    } catch (const Engine::Error& error) {
        _failure = fmt::format("Failed to load the level catalogue: {}", error.what());
        Engine::Log::Error("[DataController] {}", _failure);
    }
}

void DataController::BuildLookups() {
    if (!_levels) throw Engine::Error("There is no level set");
    for (int index = 0; index < GetLevelCount(); ++index) _allLevels.push_back(GetLevelAt(index, false));
    for (int index = 0; index < GetBonusLevelCount(); ++index) _allLevels.push_back(GetLevelAt(index, true));

    for (const LevelVO* level : _allLevels) {
        _collectablesCount += static_cast<int>(level->collectables().size());
        AddUnique(_lookupLevels, *level, "level");
        if (level->challenges().empty()) throw Engine::Error("The level {} has no challenge", level->name());
        // One map serves all levels, so a challenge id must be unique across the whole catalogue,
        // not just within its level.
        for (const ChallengeVO& challenge : level->challenges()) AddUnique(_lookupChallenges, challenge, "challenge");
    }
    for (const auto& achievement : _achievements) AddUnique(_lookupAchievements, *achievement, "achievement");
}

const LevelVO* DataController::GetLevelAt(int index, bool isBonusLevel) const {
    return isBonusLevel ? &_levels->GetBonusLevelAt(index) : &_levels->GetLevelAt(index);
}

const LevelVO* DataController::GetLevelForID(std::string_view id) const {
    return FindIn(_lookupLevels, id);
}

const ChallengeVO* DataController::GetChallengeForID(std::string_view id) const {
    return FindIn(_lookupChallenges, id);
}

const LevelVO* DataController::GetNextLevel(const LevelVO* level) const {
    // A bonus level's index counts in its own list and would point at an unrelated main level.
    if (dynamic_cast<const BonusLevelVO*>(level)) return nullptr;
    const int next = GetLevelIndex(level) + 1;
    // With 10 main levels, index 9 gives next 10, which is not below 10, so the answer is null.
    return next < GetLevelCount() ? GetLevelAt(next, false) : nullptr;
}

const AchievementDescriptionVO* DataController::GetAchievementAt(int index) const {
    return ItemAt(_achievements, index);
}

const AchievementDescriptionVO* DataController::GetAchievementForID(std::string_view id) const {
    return FindIn(_lookupAchievements, id);
}

}
