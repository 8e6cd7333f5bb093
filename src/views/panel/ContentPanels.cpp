/*
 * Fills the challenge panel's content and shows or hides it. Each Setup writes the values for a
 * level and returns the background size they need; Show and Hide, shared through the base class,
 * play the clips and switch the object on and off. The default content reports collectables, the
 * bonus content a best time or the seeds still asked for.
 */
#include "views/panel/ContentPanels.h"

#include "engine/data/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/animation/AnimationController.h"
#include "framework/localisation/LocalisationController.h"
#include "model/GameProgressController.h"
#include "model/data/UIColorsVO.h"
#include "views/panel/ContentRows.h"

namespace Pelmo::View::Components {

using Model::GameProgressController;
using Model::Data::ChallengeVO;
using Model::Data::LevelVO;

ENGINE_REGISTER(ComponentChallengeContentPanel, "ComponentChallengeContentPanel");
ENGINE_REGISTER(ComponentChallengeContentDefault, "ComponentChallengeContentDefault");
ENGINE_REGISTER(ComponentChallengeContentBonus, "ComponentChallengeContentBonus");

BackgroundSize ComponentChallengeContentPanel::Setup(const LevelVO&, const ChallengeVO&, float) {
    return BackgroundSize::Medium;
}

float ComponentChallengeContentPanel::Show(bool force) {
    if (std::exchange(_isShowing, true)) return 0.0f;
    // A hide still under way has a call pending that would switch the object off again.
    CancelAllCalls();
    object().SetActive(true);
    return PlayOrSkip(_animationShow, force);
}

float ComponentChallengeContentPanel::Hide() {
    // The flag is cleared first in either case. Inside an inactive hierarchy no clip is played and
    // there is nothing to wait for.
    if (!std::exchange(_isShowing, false) || !object().activeInHierarchy()) return 0.0f;
    const float time = animation().Play(_animationHide);
    // Left active until the clip is over, or it could not be seen leaving.
    CallLater("OnHideComplete", time, [this] { object().SetActive(false); });
    return time;
}

BackgroundSize ComponentChallengeContentDefault::Setup(const LevelVO& level, const ChallengeVO&, float) {
    const int count = GameProgressController::instance()->GetCollectablesCount(level);
    const auto total = std::ssize(level.collectables());
    // Also true for a level without collectables, as 0 == 0, but then the panel is switched off
    // below. With 3 of 5 found, the standard colours stay and border and tick are off.
    const bool all = count == total;
    _textPelmCount->setText(std::to_string(count));
    _textPelmTotal->setText(std::to_string(total));
    for (const auto& label : {_textPelmCount, _textPelmTotal}) {
        label->setColor(all ? _colors->textHighlight : _colors->textStandard);
    }
    _imageDivider->setColor(all ? _colors->highlightForeground : _colors->highlightBackground);
    _pelmCompleteBorder->SetActive(all);
    _pelmCompleteTick->SetActive(all);
    _pelmPanel->SetActive(total > 0);
    return BackgroundSize::Default;
}

void ComponentChallengeContentBonus::OnWake() {
    // The target text is put together from a number, so it is written anew from `_seedsToUnlock`
    // when the language changes.
    Kavu::Localisation::LocalisationController::instance()->EventLanguageChanged.Add(
        this, [this](auto&&...) { WriteTarget(); });
}

BackgroundSize ComponentChallengeContentBonus::Setup(const LevelVO& level, const ChallengeVO& challenge,
                                                     float gameTime) {
    if (_currentTime) _currentTime->Setup(Engine::RoundToInt(gameTime * 1000.0f), true);
    const auto progress = GameProgressController::instance();
    const bool unlocked = progress->IsUnlocked(level);
    const int best = progress->GetBestTime(challenge);
    // The best time and the seed target exclude each other: an unlocked level shows the first, a
    // locked one the second.
    _bestTime->object().SetActive(unlocked);
    // A best time of 0 means there is none yet.
    _bestTime->Setup(best, best > 0);
    _containerTarget->SetActive(!unlocked);
    const auto* bonus = dynamic_cast<const Model::Data::BonusLevelVO*>(&level);
    // Stored before WriteTarget, which reads it. A level of another kind counts as 0.
    _seedsToUnlock = bonus ? bonus->seedsToUnlock() : 0;
    WriteTarget();
    return BackgroundSize::Default;
}

void ComponentChallengeContentBonus::WriteTarget() const {
    _textTarget->setText(_stringTarget.Format(_seedsToUnlock));
}

}
