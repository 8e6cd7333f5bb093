/*
 * Moves the selector between challenges and reports presses through its two events. Show stores
 * the new state first, then either lets the selector appear or slides it over from the previous
 * challenge. Both ways prepare a gradient, which OnLateUpdate samples at `_colorBlend` for the
 * viewport's colour. A press on a mode button changes nothing here; the selector moves when Show
 * is called with the new type.
 */
#include "views/panel/ComponentChallengePanelSelector.h"

#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "framework/animation/AnimationController.h"
#include "model/GameProgressController.h"
#include "model/data/UIColorsVO.h"

namespace Pelmo::View::Components {
namespace {

using Game::ChallengeType;

std::string_view NameOf(ChallengeType type) {
    // Indexed by the enum's value. These names are parts of clip names, so `Nightmare` goes by
    // "Hard".
    constexpr std::array<std::string_view, 4> kNames = {"Default", "Time", "Hard", "Bonus"};
    return kNames.at(static_cast<std::size_t>(type));
}

}

ENGINE_REGISTER(ComponentChallengePanelSelector, "ComponentChallengePanelSelector");

void ComponentChallengePanelSelector::OnWake() {
    animation().SampleAndHold("PanelSelectorShow", 0.0f);
    _buttonPlay->onClick.Add(this, [this] {
        // The lock state is read at the press, so it is that of the latest Show.
        if (_isLevelUnlocked) EventPlay();
    });
    _buttonModeDefault->onClick.Add(this, [this] { EventModeSelected(ChallengeType::Default); });
    _buttonModeTime->onClick.Add(this, [this] { EventModeSelected(ChallengeType::Time); });
    _buttonModeHard->onClick.Add(this, [this] { EventModeSelected(ChallengeType::Nightmare); });
}

void ComponentChallengePanelSelector::Show(const Model::Data::LevelVO& level, ChallengeType challengeType,
                                           bool isComplete, bool force) {
    const auto progress = Model::GameProgressController::instance();
    // The old type is kept for the direction of the slide. The members have to be up to date
    // before Appear or ChangeFrom, which read them.
    const ChallengeType previous = std::exchange(_challengeType, challengeType);
    _isChallengeComplete = isComplete;
    _isLevelUnlocked = progress->IsUnlocked(level);
    // Other levels have no seed target, and their labels keep what they had.
    if (const auto* bonus = dynamic_cast<const Model::Data::BonusLevelVO*>(&level)) {
        _textPelmCount->setText(std::to_string(progress->GetCollectablesCount()));
        _textPelmTarget->setText(std::to_string(bonus->seedsToUnlock()));
    }
    // The exchange is evaluated even when forced, so the selector counts as showing either way.
    std::exchange(_isShowing, true) && !force ? ChangeFrom(previous) : Appear(force);
}

void ComponentChallengePanelSelector::Appear(bool force) {
    HoldOwnColor();
    switch (_challengeType) {
        case ChallengeType::Default:
            PlayOrSkip(_isChallengeComplete ? "PanelSelectorShow" : "PanelSelectorIncompleteShow", force);
            break;
        case ChallengeType::Bonus:
            PlayOrSkip(_isLevelUnlocked ? "PanelSelectorShowBonus" : "PanelSelectorShowBonusLocked", force);
            break;
        // Time and Hard have no entrance of their own here: the clip between them is held at 0 to
        // stand on Time and at 1 to stand on Hard.
        default:
            // Forced or not: the usual entrance would leave the play button over the wrong challenge.
            animation().SampleAndHold("PanelSelectorChangeTimeToHard", _challengeType == ChallengeType::Time ? 0 : 1);
    }
}

void ComponentChallengePanelSelector::ChangeFrom(ChallengeType previous) {
    const auto [first, second] = std::minmax(previous, _challengeType);
    // `Bonus` has the highest value and so ends up in `second` whichever side it was on. There is
    // no slide to or from it.
    if (first == second || second == ChallengeType::Bonus) return;
    const bool reverse = first != previous;
    _gradient.emplace(ColorOf(first, *_colors), ColorOf(second, *_colors));
    // From Hard to Time, `first` is Time and `second` Hard, so
    // "PanelSelectorChangeTimeToHardReverse" plays and the blend starts at 1, on Hard's colour.
    _colorBlend = reverse ? 1.0f : 0.0f;
    animation().Play(
        fmt::format("PanelSelectorChange{}To{}{}", NameOf(first), NameOf(second), reverse ? "Reverse" : ""));
}

float ComponentChallengePanelSelector::Hide() {
    if (!std::exchange(_isShowing, false)) return 0.0f;
    HoldOwnColor();
    if (_challengeType == ChallengeType::Default && !_isChallengeComplete) {
        return animation().Play("PanelSelectorIncompleteHide");
    }
    if (_challengeType == ChallengeType::Bonus && !_isLevelUnlocked) {
        return animation().Play("PanelSelectorHideBonusLocked");
    }
    // Reached by a complete default challenge, an unlocked bonus level, and the Time and Hard
    // challenges.
    return animation().Play(fmt::format("PanelSelectorHide{}", NameOf(_challengeType)));
}

void ComponentChallengePanelSelector::HoldOwnColor() {
    const Engine::Color color = _isLevelUnlocked ? ColorOf(_challengeType, *_colors) : _colors->challengeLocked;
    // Equal ends make the colour independent of `_colorBlend`, wherever the last clip left it.
    _gradient.emplace(color, color);
}

void ComponentChallengePanelSelector::OnLateUpdate() {
    if (_gradient) _viewport->setColor(_gradient->Sample(_colorBlend));
}

}
