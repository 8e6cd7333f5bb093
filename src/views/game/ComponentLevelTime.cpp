/*
 * Scales the clock in and out with unscaled tweens and splits a millisecond count over three
 * labels. Show and Hide share _isShowing, which makes a repeated call do nothing unless Show is
 * forced. Both kill the running tween first, so that an earlier animation cannot go on changing
 * the scale.
 */
#include "views/game/ComponentLevelTime.h"

#include <chrono>

#include "engine/data/Register.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Label.h"

namespace Pelmo::View::Components {
namespace {

using Engine::Tween;

constexpr Engine::Vec2 kShownScale(1.2f);

}

ENGINE_REGISTER(ComponentLevelTime, "ComponentLevelTime");

void ComponentLevelTime::Show(float delay, bool force) {
    if (_isShowing && !force) return;
    _isShowing = true;
    Tween::KillAll(&transform());
    object().SetActive(true);
    // A forced Show gets here even when the clock is already up, and cuts a running entrance short
    // at full size.
    transform().setLocalScale(force ? kShownScale : Engine::Vec2(0.0f));
    if (!force) Tween::Scale(transform(), kShownScale, kTransitionTime).SetUnscaled().SetDelay(delay);
}

float ComponentLevelTime::Hide(bool force) {
    if (!std::exchange(_isShowing, false)) return 0.0f;
    Tween::KillAll(&transform());
    if (force) {
        object().SetActive(false);
        return 0.0f;
    }
    Tween::Scale(transform(), Engine::Vec2(0.0f), kTransitionTime)
        .SetEase(Engine::Ease::InQuad)
        .SetUnscaled()
        .OnComplete([this] { object().SetActive(false); });
    return kTransitionTime;
}

void ComponentLevelTime::SetTime(int milliseconds) {
    // For example, 65432 ms reads 01, 05 and 43, as the remaining 432 ms are divided by 10.
    const std::chrono::hh_mm_ss parts{std::chrono::milliseconds(milliseconds)};
    _textMinutes->setText(fmt::format("{:02}", parts.minutes().count()));
    _textSeconds->setText(fmt::format("{:02}", parts.seconds().count()));
    _textMilliseconds->setText(fmt::format("{:02}", parts.subseconds().count() / 10));
}

}
