/*
 * Wipes an image across the screen by scaling its width from nothing to full, then back to nothing
 * from the opposite edge. The tweens' callbacks move the cover on from showing to hiding, and they
 * run unscaled, so a paused game doesn't hold them up.
 */
#include "views/transitions/OverlayTransition.h"

#include "engine/data/Register.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Pelmo::View {
namespace {

using Model::Data::TransitionMode;

/// The edge that the latest wipe came from: 0 for the left, 1 for the right.
struct WipeEdge final : Engine::System {
    float x = 0.0f;
};

constexpr Engine::Vec2 kOpen{0.0f, 1.0f};
constexpr Engine::Vec2 kShut{1.0f, 1.0f};

}

ENGINE_REGISTER(OverlayTransition, "Pelmo.View.OverlayTransition");

void OverlayTransition::OnCreate() {
    StayOnTopAt(controller()->EventViewCreated);
}

void OverlayTransition::OnShowStart(const Kavu::View::ViewData& data) {
    float& edge = Engine::World::Get<WipeEdge>().x;
    // Successive wipes change sides: from the initial 0 the first comes from the right, the next
    // from the left.
    edge = 1.0f - edge;
    _imageWipe->setPivot({edge, 0.0f});
    TakeRequest(data);
    if (_transition) _image->setColor(_transition->color);

    Engine::Transform& wipe = _imageWipe->transform();
    wipe.setLocalScale(kOpen);
    const auto shut = Engine::Tween::Scale(wipe, kShut, kTransitionTime).SetUnscaled();
    shut.OnComplete([this] { OnShowComplete(); });
    // Mode `Out` skips to the shut state. The callback is attached beforehand so that this jump
    // also reaches `OnShowComplete`.
    if (IsMode(TransitionMode::Out)) shut.Complete();
}

void OverlayTransition::OnShowComplete() {
    AbstractView::OnShowComplete();
    if (!IsActive()) return;
    CloseOthersIfAsked();
    ChangeLocationAndClose();
}

void OverlayTransition::OnHideStart() {
    // Mode `In` ends with the screen still covered.
    if (IsMode(TransitionMode::In)) return OnHideComplete();
    // A wipe that grew from the right, pivot 1, now shrinks towards the left, pivot 0, so it keeps
    // travelling the same way. The stored edge is left alone for the next wipe to flip.
    _imageWipe->setPivot({1.0f - Engine::World::Get<WipeEdge>().x, 0.0f});
    Engine::Tween::Scale(_imageWipe->transform(), kOpen, kTransitionTime)
        .SetEase(Engine::Ease::InQuad)
        .SetUnscaled()
        .OnComplete([this] { OnHideComplete(); });
}

}
