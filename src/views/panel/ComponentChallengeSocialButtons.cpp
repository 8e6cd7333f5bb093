/*
 * Places the share and leaderboard buttons to suit the background's size and carries out their
 * presses. Show stores the challenge, then lets the buttons appear or, if they are already out,
 * hides them first and brings them back in their new place. The press handlers read the stored
 * level and challenge, so they act on the latest Show.
 */
#include "views/panel/ComponentChallengeSocialButtons.h"

#include "engine/data/Register.h"
#include "engine/platform/DeviceServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/AnimationController.h"
#include "framework/utils/UtilsString.h"
#include "model/AnalyticsController.h"
#include "model/GameProgressController.h"
#include "model/SocialController.h"

namespace Pelmo::View::Components {

using Model::AnalyticsController;
using Model::SocialController;

ENGINE_REGISTER(ComponentChallengeSocialButtons, "ComponentChallengeSocialButtons");

void ComponentChallengeSocialButtons::OnWake() {
    animation().SampleAndHold("PanelShareButtonsShow", 0.0f);
    _buttonShare->onClick.Add(this, [this] { HandleSharePressed(); });
    _buttonLeaderboard->onClick.Add(this, [this] { HandleLeaderboardPressed(); });
}

void ComponentChallengeSocialButtons::Show(int levelIndex, const Model::Data::ChallengeVO& challenge, bool isComplete,
                                           BackgroundSize size, bool force) {
    // Of several quick changes only the last may bring the buttons back.
    StopAllRoutines();
    _levelIndex = levelIndex;
    _challenge = &challenge;
    if (std::exchange(_isShowing, true)) {
        // `force` has no effect here: buttons that are already out take the animated way.
        StartRoutine(RoutineChange(isComplete, size));
    } else {
        Appear(isComplete, size, force);
    }
}

void ComponentChallengeSocialButtons::Hide() {
    if (!std::exchange(_isShowing, false)) return;
    // Otherwise a change waiting for its hide clip would let the buttons appear again after this.
    StopAllRoutines();
    animation().Play("PanelShareButtonsHideFast");
}

void ComponentChallengeSocialButtons::Appear(bool isComplete, BackgroundSize size, bool force) {
    RequireComponent<Engine::RectTransform>().setAnchoredPosition(
        _backgroundPositions.at(static_cast<std::size_t>(size)));
    // Sharing is offered for a completed challenge.
    _buttonShare->object().SetActive(isComplete);
    const SocialController& social = *SocialController::instance();
    // Needs a leaderboard to open, the social side loaded and the platform's game services
    // available; if one is missing the button is switched off.
    _buttonLeaderboard->object().SetActive(!_challenge->leaderboardId().empty() && social.IsLoaded() &&
                                           Engine::DeviceServices::instance().gameServices().IsAvailable());
    PlayOrSkip("PanelShareButtonsShow", force);
}

Engine::Routine ComponentChallengeSocialButtons::RoutineChange(bool isComplete, BackgroundSize size) {
    // The position and the choice of buttons jump in Appear, so the old ones have to be gone by
    // then.
    co_await Engine::Seconds(animation().Play("PanelShareButtonsHide"));
    Appear(isComplete, size, false);
}

void ComponentChallengeSocialButtons::HandleSharePressed() const {
    if (!_challenge) return;
    const auto share = [this](std::string_view item, int number, const std::string& message) {
        // Gives labels such as "Hard_7", or "Bonus_1" for the bonus level at index 0.
        AnalyticsController::instance()->TrackShare("Screenshot", fmt::format("{}_{}", item, number));
        SocialController::instance()->Share(message, _shareURL);
    };
    const int level = _levelIndex;
    // Worked out for every type, though just the time trial and bonus messages use it.
    const std::string best =
        Utils::UtilsString::FormatTimeMSY(Model::GameProgressController::instance()->GetBestTime(*_challenge));
    switch (_challenge->type()) {
        case Game::ChallengeType::Nightmare: return share("Hard", level, _hardShareMessage.Format(level));
        case Game::ChallengeType::Time: return share("TimeTrial", level, _timeTrialShareMessage.Format(best, level));
        // Plus one to match the number the header shows for a bonus level.
        case Game::ChallengeType::Bonus: return share("Bonus", level + 1, _bonusShareMessage.Format(best, level + 1));
        default: return share("Default", level, _defaultShareMessage.Format(level));
    }
}

void ComponentChallengeSocialButtons::HandleLeaderboardPressed() const {
    if (!_challenge) return;
    AnalyticsController::instance()->TrackButton("Leaderboard");
    SocialController::instance()->ShowLeaderboardUI(_challenge->leaderboardId());
}

}
