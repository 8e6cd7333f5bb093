/*
 * Covers the screen with an animated clip, changes the location behind it and uncovers with a
 * second clip. The routines drive the steps: when a covering routine ends it calls
 * `OnShowComplete`, and the closing that follows leads to `OnHideStart` and the uncovering. Mode
 * `Out` begins fully covered, mode `In` ends without uncovering, and `GameResult` may uncover with
 * a banner. The last clip index is shared through the world by all these covers.
 */
#include "views/transitions/OverlayMetaballTransition.h"

#include "audio/SFXController.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/animation/AnimationController.h"
#include "model/SocialController.h"
#include "model/data/GameResultVO.h"
#include "model/data/UIColorsVO.h"
#include "views/boot/ViewBootstrap.h"
#include "views/components/MetaballUIViewport.h"
#include "views/game/ViewGame.h"

namespace Pelmo::View {
namespace {

using Game::ChallengeType;
using Model::Data::TransitionMode;

/// The clip that any cover picked last, so that no two in a row look alike.
struct LastPick final : Engine::System {
    // Matches no index, so the first pick is free.
    int index = -1;
};

}

ENGINE_REGISTER(OverlayMetaballTransition, "Pelmo.View.OverlayMetaballTransition");

void OverlayMetaballTransition::OnCreate() {
    StayOnTopAt(controller()->EventShowStart);
}

void OverlayMetaballTransition::OnShowStart(const Kavu::View::ViewData& data) {
    TakeRequest(data);
    _fill->object().SetActive(false);
    // Mode `Out` needs a covering clip too: it holds that clip's last frame.
    const std::string& clip = SelectClip(_transitionIn);
    if (IsMode(TransitionMode::Out)) {
        StartRoutine(RoutineStartCovered(clip));
        return;
    }
    if (speed() == 1.0f) {
        // A cover without a request counts as going into play.
        const bool intoPlay = !_transition || _transition->location.Is<ViewGame>();
        Audio::SFXController::instance()->Play(intoPlay ? "TransitionIn" : "TransitionOut");
    }
    _viewport->setColor(_transition && _transition->overrideColor ? _transition->color : _colorDefault);
    StartRoutine(RoutineCover(clip));
}

void OverlayMetaballTransition::OnShowComplete() {
    AbstractView::OnShowComplete();
    if (!IsActive()) return;
    // The location changes before the other overlays close. Closing them still works if this cover
    // has itself been closed by then, because `_views` outlasts the hiding.
    ChangeLocationAndClose();
    CloseOthersIfAsked();
}

void OverlayMetaballTransition::HandleShowComplete(Kavu::View::ViewType view) {
    // Reached only while a cover waits for its location, and checked for whichever view finishes
    // showing, before the base decides whether to close.
    if (const auto social = Model::SocialController::instance(); social->HasPendingRatingRequest()) {
        social->RequestRating();
    }
    AbstractTransitionOverlay::HandleShowComplete(view);
}

void OverlayMetaballTransition::OnHideStart() {
    StopAllRoutines();
    if (IsMode(TransitionMode::In)) {
        OnHideComplete();
    } else {
        StartRoutine(RoutineUncover(SelectUncoveringClip()));
    }
}

const std::string& OverlayMetaballTransition::SelectClip(const std::vector<std::string>& clips) const {
    // With a single clip the loop below could never find a different index. An empty list throws
    // here.
    if (clips.size() < 2) return clips.at(0);
    int& last = Engine::World::Get<LastPick>().index;
    // Draws again until the index differs: with three clips and a last pick of 1, the result is 0
    // or 2. Covering and uncovering share the memory, so the index is compared across both lists.
    int index = last;
    while (index == last) index = Engine::Random::Range(0, static_cast<int>(clips.size()));
    last = index;
    return clips[index];
}

std::string OverlayMetaballTransition::SelectUncoveringClip() {
    if (IsMode(TransitionMode::GameResult)) {
        // Null if the request carries other data; the ordinary uncovering clip is then used.
        const auto* result = std::any_cast<Model::Data::GameResultVO>(&_transition->data);
        if (result && FillBanner(*result)) return "ChallengeCompleteTransition";
    } else if (controller()->lastLocation().Is<ViewBootstrap>()) {
        return "MetaballTransitionOutIntro";
    }
    return SelectClip(_transitionOut);
}

bool OverlayMetaballTransition::FillBanner(const Model::Data::GameResultVO& result) {
    // A finished challenge passes. Otherwise it takes a best time in a challenge that shows its
    // timer, so a best time without a timer gives no banner.
    if (!result.challengeComplete && !(result.bestTime && result.challenge->ShowTimer())) return false;
    const auto fill = [&](Engine::Sprite* eye, std::string title, Engine::Color color) {
        std::ranges::replace(title, '\n', ' ');
        _imageEye->setSprite(eye);
        _textTitle->setText(title);
        _textMessage->setColor(color);
        // Completion wins when the result has both.
        _textMessage->setText((result.challengeComplete ? _titleComplete : _titleBestTime).ToString());
        return true;
    };
    switch (result.challenge->type()) {
        case ChallengeType::Time: return fill(_eyeTimeTrial, _titleTimeTrial, _colors->challengeTime);
        case ChallengeType::Nightmare: return fill(_eyeHardMode, _titleHardMode, _colors->challengeHard);
        case ChallengeType::Bonus: return fill(_eyeBonus, _titleBonnus, _colors->challengeBonus);
        // Other types get no banner, even when complete.
        default: return false;
    }
}

Engine::Routine OverlayMetaballTransition::RoutineCover(std::string clip) {
    co_await Engine::RealSeconds(_animation->Play(clip, speed()));
    OnShowComplete();
}

Engine::Routine OverlayMetaballTransition::RoutineStartCovered(std::string clip) {
    _fill->object().SetActive(true);
    // `_transition` is sure to be set: this routine starts only when `IsMode` has found a request.
    _fill->setColor(_transition->color);
    _viewport->setColor(_transition->color);
    _animation->SampleAndHold(clip, 1.0f);
    co_await Engine::NextFrame();
    OnShowComplete();
}

// The clip's name is taken by value because it is used after a wait, when the caller's string is
// gone.
Engine::Routine OverlayMetaballTransition::RoutineUncover(std::string clip) {
    // The frame that showed the new location may have been a long one, which would skip the clip's start.
    co_await Engine::NextFrame();
    // The end is kept as a point in time, so the frame waited below counts towards the clip. A
    // 0.75 second clip started at 10.00, with the next frame at 10.02, leaves 0.73 to wait.
    const double end = Engine::Time::unscaledTime() + _animation->Play(clip, speed());
    co_await Engine::NextFrame();
    // Removed a frame after the clip starts, once the blobs have been drawn and can hide the
    // screen themselves.
    _fill->object().SetActive(false);
    co_await Engine::RealSeconds(end - Engine::Time::unscaledTime());
    OnHideComplete();
}

}
