/*
 * Runs the game's start-up in a world of its own, on a catalogue made from texts, and lets a test
 * play runs and look into saved preferences. Open builds the world, the assets, the services and
 * the application in that order, and Start steps on until loading should be done. Each install
 * saves under its own folder in `root`, so opening a name again goes on from what it stored, while
 * another name starts apart.
 */
#include "support/InstallFixture.h"

#include "app/ApplicationController.h"
#include "engine/platform/PreferenceStore.h"
#include "main/Launch.h"

namespace Pelmo::Tests {

using namespace Model;

InstallFixture::~InstallFixture() {
    // Closed before the errors are reported, so that those logged during shutdown count too.
    Close();
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged: " << error;
}

void InstallFixture::Open(const std::string& install) {
    Close();
    _world.emplace();
    folders.save = root / install;
    PrepareWorld({.folders = folders});
    AddCatalogue();

    const Engine::Transform& services = Engine::Assets::Get<Engine::Template>("Services").root().transform();
    // The services are instantiated one by one to pass over the one with a DataController:
    // TestApplication below brings its own, which points at the small catalogue.
    for (int i = 0; i < services.childCount(); ++i) {
        if (!services.GetChild(i).GetComponent<DataController>()) Engine::Instantiate(services.GetChild(i).object());
    }
    Engine::Instantiate(Engine::Assets::Get<Engine::Template>("TestApplication"));
}

void InstallFixture::Start(const std::string& install) {
    constexpr int kEnoughFrames = 20;
    Open(install);
    // Twenty frames are a third of a second of game time; a start-up that takes longer throws
    // instead of leaving the test with a half-loaded application.
    Step(kEnoughFrames);
    if (!ApplicationController::instance()->IsLoaded()) throw Engine::Error("the start-up has not finished");
}

void InstallFixture::Close() {
    // The world goes first, as its objects may still refer to the assets.
    _world.reset();
    _assets.reset();
}

void InstallFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) _world->RunFrame(1.0 / 60.0);
}

void InstallFixture::AddCatalogue() {
    _assets.emplace();
    // For "L1", "Time" and 30000 the id is "L1-Time" and the leaderboard "L1". A limit of -1
    // leaves the leaderboard's id empty.
    const auto challenge = [](std::string_view level, std::string_view type, int limit) {
        return fmt::format(R"({{"_id": "{0}-{1}", "_type": "{1}", "_timeLimit": {2}, "_leaderboardId": "{3}"}})", level,
                           type, limit, limit > 0 ? level : "");
    };
    // Each text starts with a comma because it is put right after the `_challenges` list of its
    // level.
    const std::map<std::string, std::string> more = {
        {"L1", R"(, "_requestAppRating": true, "_collectables": ["a", "b"])"}, {"L3", R"(, "_unlockRange": 1)"}};
    for (const std::string id : {"L0", "L1", "L2", "L3", "L4", "L5", "L6"}) {
        std::string challenges = challenge(id, "Default", -1);
        // Only L1 and L6 get a time trial and a Nightmare; the other main levels have just their
        // Default challenge.
        if (withChallenges && (id == "L1" || id == "L6"))
            challenges += "," + challenge(id, "Time", kTimeLimit) + "," + challenge(id, "Nightmare", -1);
        _assets->Add("LevelVO", "level" + id,
                     fmt::format(R"({{"_id": "{}", "_challenges": [{}]{}}})", id, challenges,
                                 more.contains(id) ? more.at(id) : ""));
    }
    _assets->Add(
        "BonusLevelVO", "levelB0",
        fmt::format(R"({{"_id": "B0", "_seedsToUnlock": 2, "_collectables": ["c", "d"], "_challenges": [{}]}})",
                    challenge("B0", "Bonus", kTimeLimit)));
    _assets->Add("LevelSetVO", "TestLevels",
                 fmt::format(R"({{"_bonusLevels": ["levelB0"],
        "_levels": ["levelL0", "levelL1", "levelL2", "levelL3", "levelL4", "levelL5", "levelL6"{}]}})",
                             extraLevels));
    _assets->Add("Template", "TestApplication", R"({"components": {
        "DataController": {"_levels": "TestLevels", "_achievements": ["AllLevels", "AllTimeTrials", "AllNightmares", "AllCollectables"]},
        "ApplicationController": {"_cameraFill": "Fill"}},
        "children": {"Fill": {"components": {"Camera": {}}}}})");
}

Data::GameResultVO InstallFixture::Play(std::string_view challengeID, int milliseconds, bool reachedExit) {
    // The part before the dash names the level: "L1-Time" gives "L1".
    const Data::LevelVO& level = Level(challengeID.substr(0, challengeID.find('-')));
    Progress().StartGame({&level, &Challenge(challengeID), false, false});
    Data::GameResultVO result(&level, &Challenge(challengeID), reachedExit, milliseconds, {1.5f, 20.0f});
    Progress().EndGame(result);
    return result;
}

const Data::LevelVO& InstallFixture::Level(std::string_view id) {
    const Data::LevelVO* level = DataController::instance()->GetLevelForID(id);
    // An unknown id throws here, so callers never hold a reference made from null.
    return level ? *level : throw Engine::Error("no level {}", id);
}

const Data::ChallengeVO& InstallFixture::Challenge(std::string_view id) {
    const Data::ChallengeVO* challenge = DataController::instance()->GetChallengeForID(id);
    return challenge ? *challenge : throw Engine::Error("no challenge {}", id);
}

void InstallFixture::Store(const std::string& key, const std::string& text, const std::string& install) const {
    Engine::PreferenceStore store(root / install);
    store.SetString(key, text);
    store.Save();
}

std::string InstallFixture::Stored(const std::string& key, const std::string& install) const {
    return Engine::PreferenceStore(root / install).GetString(key);
}

std::vector<std::string> InstallFixture::TakeErrors() {
    // The redirect adds errors under the same lock, so one logged on another thread is either
    // taken now or left for the next call.
    const std::lock_guard lock(_errorsMutex);
    return std::exchange(_errors, {});
}

}
