/*
 * Shows the level's number and eye, and blends the colour when the challenge changes. Show either
 * brings the header in or, if it is already out, starts a routine that plays the old content out,
 * swaps it and plays the new content in. Meanwhile the clips move `_colorBlend`, and OnLateUpdate
 * samples the gradient there. SetColors therefore has to set up the gradient whenever a clip is
 * about to start.
 */
#include "views/panel/ComponentChallengePanelHeader.h"

#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/AnimationController.h"
#include "framework/localisation/LocalisationController.h"
#include "model/data/UIColorsVO.h"

namespace Pelmo::View::Components {
namespace {

constexpr float kNumberY = -4.0f;
constexpr float kBonusNumberY = -14.0f;

std::string Clip(std::string_view move, bool isComplete) {
    return fmt::format("PanelNumber{}{}", move, isComplete ? "Complete" : "Incomplete");
}

}

ENGINE_REGISTER(ComponentChallengePanelHeader, "ComponentChallengePanelHeader");

void ComponentChallengePanelHeader::OnWake() {
    animation().SampleAndHold(Clip("Show", true), 0.0f);
    Kavu::Localisation::LocalisationController::instance()->EventLanguageChanged.Add(
        this, [this](auto&&...) { UpdateDisplay(); });
}

void ComponentChallengePanelHeader::Show(int levelIndex, Game::ChallengeType challengeType, bool isComplete,
                                         bool force) {
    // The exchange comes first so that the flag is set even when forced.
    const bool changes = std::exchange(_isShowing, true) && !force;
    // The same type leaves the header as it is, level and completion included; a caller that
    // changes just those has to force it.
    if (changes && challengeType == _challengeType) return;
    StopAllRoutines();
    // Has to run before `_challengeType` is overwritten, as a blend starts from the old type's
    // colour.
    SetColors(changes ? _challengeType : challengeType, challengeType);
    _levelIndex = levelIndex;
    _challengeType = challengeType;
    const bool wasComplete = std::exchange(_isComplete, isComplete);
    if (changes) {
        StartRoutine(RoutineChangeHeader(wasComplete));
    } else {
        PlayOrSkip(Clip("Show", isComplete), force);
        UpdateDisplay();
    }
}

void ComponentChallengePanelHeader::Hide() {
    if (!std::exchange(_isShowing, false)) return;
    // A change still under way would otherwise play its "ChangeIn" clip after the header has left.
    StopAllRoutines();
    // With the same colour at both ends the blend's position no longer matters.
    SetColors(_challengeType, _challengeType);
    animation().Play(Clip("Hide", _isComplete));
}

void ComponentChallengePanelHeader::SetY(float value) const {
    RequireComponent<Engine::RectTransform>().setAnchoredY(value);
}

void ComponentChallengePanelHeader::OnLateUpdate() {
    // Empty until the first Show.
    if (!_gradient) return;
    const Engine::Color color = _gradient->Sample(_colorBlend);
    _viewport->setColor(color);
    // Darkens the text against the viewport while its alpha stays 1: at a brightness of 0.8 a
    // channel of 0.5 becomes 0.4.
    _textHeader->setColor({Engine::Vec3(color) * _textBrightness, 1.0f});
}

void ComponentChallengePanelHeader::SetColors(Game::ChallengeType from, Game::ChallengeType to) {
    _gradient.emplace(ColorOf(from, *_colors), ColorOf(to, *_colors));
    _colorBlend = 0.0f;
}

void ComponentChallengePanelHeader::UpdateDisplay() {
    const bool isBonus = _challengeType == Game::ChallengeType::Bonus;
    _textHeader->setText(_stringBonus.ToString());
    _textHeader->setEnabled(isBonus);
    // Bonus levels are counted from the index plus one: index 0 reads "1". Other levels show the
    // index itself.
    _textLevelNumber->setText(std::to_string(isBonus ? _levelIndex + 1 : _levelIndex));
    _textLevelNumber->setFontSize(isBonus ? _fontSizeBonus : _fontSizeLevel);
    _textLevelNumber->RequireComponent<Engine::RectTransform>().setAnchoredY(isBonus ? kBonusNumberY : kNumberY);
    // In the order of `ChallengeType`'s values, which index it below.
    const std::array eyes{_spriteEyeDefault, _spriteEyeTime, _spriteEyeHard, _spriteEyeBonus};
    _imageEye->setSprite(eyes.at(static_cast<std::size_t>(_challengeType)));
}

Engine::Routine ComponentChallengePanelHeader::RoutineChangeHeader(bool wasComplete) {
    // `_isComplete` already holds the new state, so the old one is passed in to let the old
    // content leave with its own clip.
    co_await Engine::Seconds(animation().Play(Clip("ChangeOut", wasComplete)));
    UpdateDisplay();
    animation().Play(Clip("ChangeIn", _isComplete));
}

}
