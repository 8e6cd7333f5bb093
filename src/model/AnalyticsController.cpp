/*
 * Turns game happenings into named analytics events with lists of parameters. The Track methods
 * build the list, with the level's parameters first where there is a level to speak of, and most
 * pass it to Send, which drops it unless Load's check has found the service available. The loaded
 * flag is atomic, since the check's answer sets it on a worker thread while the Track methods read
 * it.
 */
#include "model/AnalyticsController.h"

#include "engine/data/Register.h"
#include "engine/platform/DeviceServices.h"
#include "model/DataController.h"
#include "model/data/GameResultVO.h"
#include "model/data/GameStartVO.h"

namespace Pelmo::Model {

using namespace Data;
using Engine::AnalyticsLog;

ENGINE_REGISTER(AnalyticsController, "Pelmo.Model.AnalyticsController");

namespace {

using Parameters = std::vector<Engine::AnalyticsParameter>;

constexpr const char* kItemId = "item_id";

AnalyticsLog& Service() {
    return Engine::DeviceServices::instance().analytics();
}

/// The level's two parameters, empty for no level, and then the rest.
Parameters WithLevel(const LevelVO* level, const Parameters& rest) {
    // Both entries are present even without a level, so the events built here keep the same
    // leading parameters.
    Parameters all = {{AnalyticsLog::kParameterLevel, level ? level->id() : ""},
                      {AnalyticsLog::kParameterLevelName, level ? AnalyticsController::GetLevelName(*level) : ""}};
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

// Takes its own copy of the list and adds to the end, so it can wrap the result of the other
// helpers.
Parameters WithPosition(Parameters parameters, Engine::Vec2 position) {
    parameters.push_back({"player_x", double{position.x}});
    parameters.push_back({"player_y", double{position.y}});
    return parameters;
}

Parameters LevelAndTime(const GameResultVO& result) {
    // The braces refuse a narrowing conversion, so the time has to be of an integer type that fits
    // in 64 bits.
    return WithLevel(result.level, {{"time", int64_t{result.time}}});
}

}

void AnalyticsController::Load(std::function<void()> onComplete) {
    // The callback holds the flag itself and not the controller, so it can still run after the
    // controller is gone.
    Service().CheckDependencies([loaded = _loaded, onComplete = std::move(onComplete)](Engine::AnalyticsStatus status) {
        *loaded = status == Engine::AnalyticsStatus::Available;
        if (!*loaded)
            Engine::Log::Error("[AnalyticsController] Failed to resolve the service's dependencies: {}",
                               ToString(status));
        // Called on failure as well; whoever waits has to ask IsLoaded for the outcome.
        if (onComplete) onComplete();
    });
}

std::string AnalyticsController::GetEventName(Game::ChallengeType type, std::string_view status) {
    switch (type) {
        case Game::ChallengeType::Time: return fmt::format("timeTrial_{}", status);
        case Game::ChallengeType::Nightmare: return fmt::format("nightmare_{}", status);
        // Any other challenge counts as a plain level, so a start there is "level_start" and one
        // in a time trial is "timeTrial_start".
        default: return fmt::format("level_{}", status);
    }
}

std::string AnalyticsController::GetLevelName(const LevelVO& level) {
    const int index = DataController::instance()->GetLevelIndex(&level);
    // A level with index 3 and the name "Cave" becomes "3_Cave". A negative index leaves the name
    // bare.
    return index < 0 ? level.name() : fmt::format("{}_{}", index, level.name());
}

void AnalyticsController::TrackGameStart(const GameStartVO& start) const {
    // The challenge is read without a check, so it must not be null.
    Send(GetEventName(start.challenge->type(), "start"), WithLevel(start.level, {}));
}

void AnalyticsController::TrackGameResult(const GameResultVO& result, bool restart) const {
    // The restart flag matters only for a run that wasn't completed; a completed one is reported
    // as complete either way.
    if (!result.complete) return TrackUnfinished(result, restart ? "restart" : "failed");
    Send(GetEventName(result.challenge->type(), "complete"), LevelAndTime(result));
}

void AnalyticsController::TrackGameQuit(const GameResultVO& result) const {
    TrackUnfinished(result, "quit");
}

void AnalyticsController::TrackCollectable(const GameStartVO& start, const std::string& collectableId) const {
    Send("collected", WithLevel(start.level, {{AnalyticsLog::kParameterItemCategory, "collectable"},
                                              {AnalyticsLog::kParameterItemId, collectableId}}));
}

void AnalyticsController::TrackAchievement(const GameStartVO* start, const std::string& achievementId,
                                           const std::string& achievementName) const {
    Send("unlock_achievement",
         WithLevel(start ? start->level : nullptr,
                   {{AnalyticsLog::kParameterAchievementId, achievementId}, {"achievement_name", achievementName}}));
}

void AnalyticsController::TrackDragHelper(Engine::Vec2 playerPosition, const GameStartVO& start) const {
    // Goes straight to the service, past the readiness check in Send.
    Service().LogEvent("drag_helper", WithPosition(WithLevel(start.level, {}), playerPosition));
}

void AnalyticsController::TrackButton(const std::string& buttonName) const {
    TrackEvent("button", kItemId, buttonName);
}

void AnalyticsController::TrackShare(const std::string& contentType, const std::string& itemId) const {
    Send("share", {{"content_type", contentType}, {kItemId, itemId}});
}

void AnalyticsController::TrackSetting(const std::string& settingName, const std::string& state) const {
    Send("setting", {{kItemId, settingName}, {"state", state}});
}

void AnalyticsController::TrackLink(const std::string& linkName) const {
    TrackEvent("external_link", kItemId, linkName);
}

void AnalyticsController::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                     const std::string& parameterValue) const {
    Send(eventName, {{parameterName, parameterValue}});
}

void AnalyticsController::TrackScreen(const std::string& screenName, const std::string& screenClass) const {
    // A screen is set by its own call and doesn't pass through Send, so it needs the same check
    // here.
    if (IsLoaded()) Service().SetCurrentScreen(screenName, screenClass);
}

void AnalyticsController::TrackUnfinished(const GameResultVO& result, std::string_view status) const {
    // Failed, restarted and quit runs also carry the player's position, which a completed run
    // doesn't.
    Send(GetEventName(result.challenge->type(), status), WithPosition(LevelAndTime(result), result.playerPosition));
}

void AnalyticsController::Send(const std::string& name, const Parameters& parameters) const {
    // An event that comes too early is lost and not queued.
    if (IsLoaded()) Service().LogEvent(name, parameters);
}

}
