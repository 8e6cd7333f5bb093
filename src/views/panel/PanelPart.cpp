/*
 * Gives the panel's parts their colour by challenge type, with the default colour for types not
 * named here, and plays their clips or jumps to the end.
 */
#include "views/panel/PanelPart.h"

#include "framework/animation/AnimationController.h"
#include "model/data/UIColorsVO.h"

namespace Pelmo::View::Components {

Engine::Color ColorOf(Game::ChallengeType type, const Model::Data::UIColorsVO& colors) {
    switch (type) {
        case Game::ChallengeType::Time: return colors.challengeTime;
        case Game::ChallengeType::Nightmare: return colors.challengeHard;
        case Game::ChallengeType::Bonus: return colors.challengeBonus;
        default: return colors.challengeDefault;
    }
}

AnimationController& PanelPart::animation() const {
    return RequireComponent<AnimationController>();
}

float PanelPart::PlayOrSkip(std::string_view clip, bool force) const {
    if (!force) return animation().Play(clip);
    // 1.0 is the clip's end, so a forced part looks as it would after playing.
    animation().SampleAndHold(clip, 1.0f);
    return 0.0f;
}

}
