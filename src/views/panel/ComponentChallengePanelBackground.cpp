/*
 * Picks and plays the clip that takes the background from its present state to the wanted one.
 * Show and Hide choose a clip by size and by whether the background is already out, and Animate
 * plays it and keeps `_isAnimating` raised until its time is up. Others wait on that flag before
 * they change the content.
 */
#include "views/panel/ComponentChallengePanelBackground.h"

#include "engine/data/Register.h"
#include "framework/animation/AnimationController.h"

namespace Pelmo::View::Components {
namespace {

std::string_view NameOf(BackgroundSize size) {
    // In the order of the enum's values, which serve as the index; at() throws for a value beyond
    // them.
    constexpr std::array<std::string_view, 4> kNames = {"Default", "Small", "Medium", "Large"};
    return kNames.at(static_cast<std::size_t>(size));
}

/// Empty where nothing moves. Only `Medium` has a clip for new content of the same size.
std::string ChangeClip(BackgroundSize from, BackgroundSize to) {
    if (from == to && to != BackgroundSize::Medium) return {};
    // A pair of sizes shares one name, smaller first: `Large` to `Small` gives
    // "PanelBackgroundChangeSmallToLargeReverse".
    return fmt::format("PanelBackgroundChange{}To{}{}", NameOf(std::min(from, to)), NameOf(std::max(from, to)),
                       to < from ? "Reverse" : "");
}

}

ENGINE_REGISTER(ComponentChallengePanelBackground, "ComponentChallengePanelBackground");

void ComponentChallengePanelBackground::OnWake() {
    animation().SampleAndHold("PanelBackgroundShowDefault", 0.0f);
}

float ComponentChallengePanelBackground::Show(BackgroundSize size, bool force) {
    const BackgroundSize before = std::exchange(_size, size);
    const bool wasShowing = std::exchange(_isShowing, true);
    const std::string showClip = fmt::format("PanelBackgroundShow{}", NameOf(size));
    if (!force) return Animate(wasShowing ? ChangeClip(before, size) : showClip);
    // A forced show is at rest at once, so the pending completion call is dropped and the flag
    // lowered by hand.
    CancelAllCalls();
    _isAnimating = false;
    return PlayOrSkip(showClip, true);
}

float ComponentChallengePanelBackground::Hide() {
    return std::exchange(_isShowing, false) ? Animate(fmt::format("PanelBackgroundHide{}", NameOf(_size))) : 0.0f;
}

float ComponentChallengePanelBackground::Animate(const std::string& clip) {
    // Without this the completion of an earlier clip would lower the flag in the middle of the new
    // one.
    CancelAllCalls();
    _isAnimating = true;
    const float time = clip.empty() ? 0.0f : animation().Play(clip);
    CallLater("AnimationComplete", time, [this] { _isAnimating = false; });
    return time;
}

}
