/*
 * Keeps the player's progress by challenge id and turns it to and from JSON. Run results, merged
 * copies and stored entries reach `_levelProgress` through `Absorb`, which keeps each id single;
 * collectables go through `Collect` for the same reason. The getters look a challenge up with
 * `Find` and fall back to a default when it has no entry.
 */
#include "model/data/GameProgressVO.h"

#include "model/ListHelpers.h"
#include "model/data/GameResultVO.h"
#include "model/data/GameStartVO.h"
#include "model/data/RecordReader.h"

namespace Pelmo::Model::Data {

// Taking the higher play count instead of the sum lets the same copy be merged twice without
// effect. The `<= 0` test lets a first time in: with -1 here and a complete 52000 there, a plain
// minimum would keep -1.
void GameProgressVO::ChallengeProgressVO::Merge(const ChallengeProgressVO& other) {
    if (other.complete) {
        complete = true;
        if (other.bestTime > 0 && (other.bestTime < bestTime || bestTime <= 0)) bestTime = other.bestTime;
    }
    playCount = std::max(playCount, other.playCount);
}

bool GameProgressVO::HasCollectable(std::string_view id) const {
    return Contains(_collectables, id);
}

void GameProgressVO::Collect(const std::string& id) {
    AddOnce(_collectables, id);
}

bool GameProgressVO::IsComplete(const ChallengeVO& challenge) const {
    const ChallengeProgressVO* entry = Find(challenge.id());
    return entry && entry->complete;
}

int GameProgressVO::GetPlaycount(const ChallengeVO& challenge) const {
    const ChallengeProgressVO* entry = Find(challenge.id());
    return entry ? entry->playCount : 0;
}

int GameProgressVO::GetBestTime(const ChallengeVO& challenge) const {
    const ChallengeProgressVO* entry = Find(challenge.id());
    return entry ? entry->bestTime : 0;
}

void GameProgressVO::SetLastPlayed(const GameStartVO& start) {
    _lastPlayedLevel = start.level->id();
    _lastPlayedChallenge = start.challenge->id();
}

void GameProgressVO::SetGameResult(const GameResultVO& result) {
    const std::string& id = result.challenge->id();
    // Makes sure that an entry exists, so the search below can be dereferenced unchecked. A known
    // entry stays as it is, because a default one is incomplete and has no plays.
    Absorb({.id = id});
    ChallengeProgressVO& entry = *std::ranges::find(_levelProgress, id, &ChallengeProgressVO::id);
    if (entry.playCount < std::numeric_limits<int>::max()) ++entry.playCount;
    if (!result.complete) return;

    // A run over the limit still records a time: with a limit of 60000, a first run of 65000
    // stores 65000 but leaves `complete` false.
    const int limit = result.challenge->timeLimit();
    if (limit <= 0 || result.time <= limit) entry.complete = true;
    entry.bestTime = entry.bestTime < 0 ? result.time : std::min(entry.bestTime, result.time);
}

void GameProgressVO::Merge(const IProgressData& data) {
    const auto* other = dynamic_cast<const GameProgressVO*>(&data);
    if (!other) return Engine::Log::Error("Invalid data, unable to complete merge");
    for (const ChallengeProgressVO& entry : other->_levelProgress) Absorb(entry);
    for (const std::string& id : other->_collectables) Collect(id);
}

std::string GameProgressVO::ToJson() const {
    return Engine::ToJson(*this);
}

std::string GameProgressVO::FromJson(const std::string& text) {
    RecordReader reader(text);
    for (const Engine::Reader& item : reader.Items("_levelProgress")) {
        // `Field` catches its own errors, so a bad number costs just that number, while an
        // unreadable id drops the entry.
        reader.Try([&] {
            ChallengeProgressVO entry{.id = item.Get("id").AsString()};
            reader.Field(item, "bestTime", entry.bestTime, -1);
            reader.Field(item, "playCount", entry.playCount, 0);
            reader.Field(item, "complete", entry.complete);
            // The repeat is reported after `Absorb` has merged it, so its progress is kept.
            if (!Absorb(entry)) item.Fail(fmt::format("the id \"{}\" is repeated", entry.id));
        });
    }
    for (const Engine::Reader& item : reader.Items("_collectables")) reader.Try([&] { Collect(item.AsString()); });
    reader.Field(reader.root(), "_lastPlayedLevel", _lastPlayedLevel);
    reader.Field(reader.root(), "_lastPlayedChallenge", _lastPlayedChallenge);
    return reader.problem();
}

const GameProgressVO::ChallengeProgressVO* GameProgressVO::Find(std::string_view challengeID) const {
    const auto found = std::ranges::find(_levelProgress, challengeID, &ChallengeProgressVO::id);
    return found == _levelProgress.end() ? nullptr : &*found;
}

bool GameProgressVO::Absorb(const ChallengeProgressVO& entry) {
    const auto found = std::ranges::find(_levelProgress, entry.id, &ChallengeProgressVO::id);
    if (found != _levelProgress.end()) {
        found->Merge(entry);
        return false;
    }
    _levelProgress.push_back(entry);
    return true;
}

}
