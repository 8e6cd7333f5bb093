/*
 * Draws one map node and the dots round it in the state that the saved progress gives. OnSpawn
 * looks up the level, picks a look, has ShowAs switch the parts to it, and then places the dots.
 * The two transitions play on a spawned node: one goes back to the locked look and grows out of
 * it, the other pops the dots that SetUpDots left active. Tweens on the node's own parts carry the
 * node as their id, by which ShowAs stops them and CanRemove sees them.
 */
#include "views/map/LevelElement.h"

#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "game/level/LevelTheme.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/data/UIColorsVO.h"
#include "render/metaballs/MetaballCircleDisplay.h"
#include "views/map/LevelDots.h"

namespace Pelmo::LevelSelect {
namespace {

using Engine::Tween;
using Model::GameProgressController;

constexpr float kOutlineScale = 0.2f;
constexpr float kFillScale = 0.175f;
constexpr float kLockedOutlineScale = 0.115f;
constexpr float kLockedFillScale = 0.085f;

constexpr float kDotAngleStep = -2.0943952f;
constexpr float kDotRadius = 0.55f;
constexpr float kDotSize = 0.1f;
constexpr float kDotInterval = 0.2f;

constexpr Engine::Vec4 kMainChannels{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Engine::Vec4 kBonusChannels{0.0f, 0.0f, 1.0f, 0.0f};
constexpr Engine::Vec4 kOpenChannels{0.0f, 0.0f, 0.0f, 1.0f};

constexpr float kGrowTime = 0.4f;
constexpr float kNumberDelay = 0.1f;

}

ENGINE_REGISTER(LevelElement, "LevelElement");

void LevelElement::OnSpawn() {
    // Bonus indices start at 0 and main ones at 1, so both kinds show numbers from 1.
    const std::string number = std::to_string(_isBonusLevel ? _index + 1 : _index);
    _textNumber->setText(number);
    RequireComponent<Engine::Pressable>().setPressName((_isBonusLevel ? "Bonus" : "Level") + number);

    const auto progress = GameProgressController::instance();
    const auto& level = *Model::DataController::instance()->GetLevelAt(_index, _isBonusLevel);
    _isUnlocked = progress->IsUnlocked(level);
    const bool isComplete = _isUnlocked && progress->IsComplete(level.mainChallenge());
    ShowAs(isComplete ? Look::Complete : _isUnlocked ? Look::Unlocked : Look::Locked);
    SetUpDots(level, isComplete);
}

void LevelElement::ShowAs(Look look) {
    const bool locked = look == Look::Locked;
    const bool complete = look == Look::Complete;
    const bool small = locked && !_isBonusLevel;
    // A reveal still under way would otherwise overwrite the scales set below.
    Tween::KillAll(this);
    _outline->transform().setLocalScale(small ? kLockedOutlineScale : kOutlineScale);
    _fill->transform().setLocalScale(small ? kLockedFillScale : kFillScale);
    _outline->setEnabled(!complete);
    _fill->setEnabled(!complete);
    _lock->setEnabled(locked && _isBonusLevel);
    _metaball->setActive(complete);
    _metaball->setColor(_isBonusLevel ? kBonusChannels : kMainChannels);
    _textNumber->setEnabled(!locked);
    _textNumber->setColor(_isBonusLevel ? _colors->challengeBonus
                          : complete    ? _textColorComplete
                                        : _textColorIncomplete);
}

void LevelElement::SetUpDots(const Model::Data::LevelVO& level, bool isComplete) {
    const auto progress = GameProgressController::instance();
    const auto& challenges = level.challenges();
    // Centres the dots on angle zero: three challenges give about 2.094, 0 and -2.094 radians, a
    // single one gives 0. std::ssize is signed, so an empty list doesn't wrap round.
    const float firstAngle = static_cast<float>(std::ssize(challenges) - 1) * -kDotAngleStep / 2.0f;
    for (std::size_t i = 0; i < _challengeDots.size(); ++i) {
        const bool shown = isComplete && i < challenges.size();
        _challengeDots[i]->object().SetActive(shown);
        if (!shown) continue;
        const Engine::Vec4 channels = progress->IsComplete(challenges[i]) ? kMainChannels : kOpenChannels;
        _challengeDots[i]->Setup(firstAngle + static_cast<float>(i) * kDotAngleStep, kDotRadius,
                                 _isBonusLevel ? kBonusChannels : channels, kDotSize);
    }
    // Doesn't ask for completion, so the mote can show on a node whose dots are hidden.
    _collectablesDot->object().SetActive(!level.collectables().empty() && progress->HasAllCollectables(level));
    _collectablesDot->Setup();
}

void LevelElement::SetTheme(const Game::Level::LevelTheme& theme) {
    _outline->setColor(theme.SampleThemeColor(Game::Level::ThemeGroup::LevelElementBorder, 0.0f));
    _fill->setColor(_fillColorUnlocked);
    _lock->setColor(_textColorIncomplete);
}

bool LevelElement::CanRemove() const {
    return !Tween::IsTweening(this);
}

float LevelElement::TransitionToUnlocked(float delay) {
    // The node may have spawned with its open look already, so it is put back first. That hides
    // the number, which must be enabled again to fade in.
    ShowAs(Look::Locked);
    _textNumber->setEnabled(true);
    _textNumber->setAlpha(0.0f);
    // Starts 0.1 seconds late and lasts 0.3, so it ends together with the growth.
    _textNumber->TweenAlpha(1.0f, kGrowTime - kNumberDelay).SetDelay(delay + kNumberDelay).SetId(this);
    Tween::Scale(_outline->transform(), Engine::Vec2(kOutlineScale), kGrowTime).SetDelay(delay).SetId(this);
    Tween::Scale(_fill->transform(), Engine::Vec2(kFillScale), kGrowTime).SetDelay(delay).SetId(this);
    return delay + kGrowTime;
}

float LevelElement::TransitionToComplete(float delay) {
    float end = 0.0f;
    // Hidden dots use up an interval too, but don't change the end. Three active dots with no
    // delay start at 0, 0.2 and 0.4 seconds, which answers 0.9; with none active the answer is 0.
    for (const auto& dot : _challengeDots) {
        if (dot->object().activeSelf()) end = dot->Show(delay);
        delay += kDotInterval;
    }
    return end;
}

}
