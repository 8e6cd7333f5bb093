/*
 * Routes achievements, scores and platform screens between the game, a store on the device and the
 * platform services. Achievement reports go to the device's store and, when a player is signed in,
 * to the platform as well; the device's store alone decides whether a completion is new. Load must
 * come first, since it creates that store and then starts ProgressAchievementController, which may
 * report at once. Calls that need a platform service check for it and otherwise fall back to the
 * device's list, an empty answer or an immediate callback.
 */
#include "model/SocialController.h"

#include "app/ApplicationController.h"
#include "engine/data/Register.h"
#include "engine/platform/DeviceServices.h"
#include "model/AnalyticsController.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/ProgressAchievementController.h"
#include "model/data/AchievementDescriptionVO.h"
#include "model/services/ScreenshotService.h"

namespace Pelmo::Model {

using namespace Data;
using namespace Kavu::Services;

ENGINE_REGISTER(SocialController, "Pelmo.Model.SocialController");

namespace {

Engine::GameServices& PlatformScreens() {
    return Engine::DeviceServices::instance().gameServices();
}

// The platform is given the title of each achievement in the game's catalogue before its screen
// opens.
void ShowAchievementsScreen() {
    const DataController& data = *DataController::instance();
    for (int index = 0; index < data.GetAchievementsCount(); ++index) {
        const AchievementDescriptionVO& description = *data.GetAchievementAt(index);
        PlatformScreens().SetTitle(description.id(), description.title().ToString());
    }
    PlatformScreens().ShowAchievements();
}

}

void SocialController::Load(std::shared_ptr<ILeaderboardsService> platformLeaderboards,
                            std::shared_ptr<IAchievementsService> platformAchievements) {
    _platformLeaderboards = std::move(platformLeaderboards);
    _platformAchievements = std::move(platformAchievements);
    _offlineAchievements =
        std::make_unique<Services::OfflineAchievementsService>(ApplicationController::instance()->platformService());
    // Last, because Setup may report achievements straight away. Without the offline store
    // IsAchievementComplete answers false, and achievements finished long ago would be announced
    // again.
    ProgressAchievementController::instance()->Setup();
}

// Asks the leaderboards service alone, so achievement code also has to check
// _platformAchievements.
bool SocialController::IsLoaded() const {
    return _platformLeaderboards && _platformLeaderboards->IsLeaderboardsServiceLoaded();
}

void SocialController::Reset() {
    // Gives the next request for a platform screen a new chance to sign in.
    _hasAttemptedToReconnect = false;
    if (_offlineAchievements) _offlineAchievements->Reset();
}

bool SocialController::ShowAchievementBanner() const {
    return !IsLoaded() || !_platformAchievements || !_platformAchievements->HasAchievementBanner();
}

void SocialController::ReportAchievement(const std::string& id, float progress, bool autoSave) {
    // Tested before the report below is stored, so that only the step from incomplete to complete
    // is announced. Later reports of 1 still reach both services but raise no event.
    if (progress >= 1.0f && !IsAchievementComplete(id)) {
        const AchievementDescriptionVO* description = DataController::instance()->GetAchievementForID(id);
        // The level harness has neither analytics nor texts.
        if (description && AnalyticsController::instance()->IsLoaded()) {
            AnalyticsController::instance()->TrackAchievement(GameProgressController::instance()->currentLevel(), id,
                                                              description->title().ToString());
        }
        // Handlers run while the store does not hold this completion yet. One that reported the
        // same id with 1 from here would come back to this line.
        EventAchievementComplete(id, description);
    }
    if (_offlineAchievements) _offlineAchievements->ReportAchievement(id, progress, autoSave);
    if (IsLoaded() && _platformAchievements) _platformAchievements->ReportAchievement(id, progress, {});
}

bool SocialController::IsAchievementComplete(std::string_view id) const {
    return _offlineAchievements && _offlineAchievements->IsComplete(id);
}

void SocialController::GetAchievements(std::function<void(const std::vector<AchievementVO>&)> onComplete) {
    if (!IsLoaded() || !_platformAchievements) return onComplete(GetOfflineAchievements());
    _platformAchievements->LoadAchievements(
        [self = Engine::Handle(this), onComplete = std::move(onComplete)](auto list) {
            // The answer may arrive after this controller has gone, and then nobody is called. A
            // null list means the platform had none to give, and the device's own list takes its
            // place.
            if (self) onComplete(list ? *list : self->GetOfflineAchievements());
        });
}

std::vector<AchievementVO> SocialController::GetOfflineAchievements() const {
    return _offlineAchievements ? _offlineAchievements->GetAchievements() : std::vector<AchievementVO>();
}

void SocialController::GetLeaderboardForChallenge(const ChallengeVO& challenge, LeaderboardType type,
                                                  LeaderboardAnswer onComplete, int start, int count) {
    if (!_platformLeaderboards) return onComplete(std::nullopt);
    // The routine takes the id by value, because it can wait for frames and the challenge may not
    // live that long.
    StartRoutine(RoutineGetLeaderboard(challenge.leaderboardId(), type, std::move(onComplete), start, count));
}

Engine::Routine SocialController::RoutineGetLeaderboard(std::string leaderboardID, LeaderboardType type,
                                                        LeaderboardAnswer onComplete, int start, int count) {
    while (GameProgressController::instance()->IsSubmittingResult()) co_await Engine::NextFrame();
    _platformLeaderboards->LoadScores(leaderboardID, std::move(onComplete), start, count,
                                      type == LeaderboardType::Friends);
}

void SocialController::SetGameResult(const GameResultVO& result, Completion onComplete) {
    // Done before the score is handled, so achievements are updated for failed and unranked games
    // too. The result must carry a challenge, which is read without a check.
    ProgressAchievementController::instance()->UpdateAchievements();

    const ChallengeVO& challenge = *result.challenge;
    if (IsLoaded() && result.complete && !challenge.leaderboardId().empty()) {
        _platformLeaderboards->ReportScore(challenge.leaderboardId(), result.time, std::move(onComplete));
    } else if (onComplete) {
        // With no score to send there is nothing to wait for, and the caller is told of success at
        // once.
        onComplete(true);
    }
    if (result.challengeComplete && challenge.type() == Game::ChallengeType::Default &&
        result.level->requestAppRatingOnComplete()) {
        // Stays set through later results until RequestRating clears it.
        _hasPendingRatingRequest = true;
    }
}

void SocialController::ShowLeaderboardUI(const std::string& leaderboardID) {
    // The cast gives null for a missing service or one that cannot connect, and the screen is then
    // requested without a sign-in.
    ShowPlatformScreen(IsLoaded(), dynamic_cast<IProgressService*>(_platformLeaderboards.get()),
                       [leaderboardID] { PlatformScreens().ShowLeaderboard(leaderboardID); });
}

void SocialController::ShowAchievementsUI() {
    ShowPlatformScreen(_platformAchievements && _platformAchievements->IsAchievementsServiceLoaded(),
                       dynamic_cast<IProgressService*>(_platformAchievements.get()), ShowAchievementsScreen);
}

// Leaderboards and achievements share one sign-in attempt. Signed out, the first request connects
// and shows its screen only on success; if that fails, the next request for either screen skips
// connecting and calls show directly, until Reset.
void SocialController::ShowPlatformScreen(bool signedIn, IProgressService* connection, std::function<void()> show) {
    if (signedIn || !connection || _hasAttemptedToReconnect) return show();
    _hasAttemptedToReconnect = true;
    connection->Connect(true, [show = std::move(show)](bool success) {
        if (success) show();
    });
}

void SocialController::Share(const std::string& message, const std::string& url) {
    const std::string text = url.empty() ? message : fmt::format("{}\n{}\n#Pelmo", message, url);
    // Holds its own copy of the text, since the screenshot may be delivered after this method has
    // returned.
    const auto share = [text](const Engine::Bitmap& picture) {
        Engine::DeviceServices::instance().Share(text, picture);
    };
    Services::ScreenshotService::instance()->TakeScreenshot(share, true);
}

}
