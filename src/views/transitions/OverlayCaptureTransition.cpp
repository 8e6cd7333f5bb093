/*
 * Hides a location change behind a picture of the screen. The picture must be on show before
 * `OnShowComplete` changes the location, and hiding lasts two more frames before it ends.
 */
#include "views/transitions/OverlayCaptureTransition.h"

#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Image.h"

namespace Pelmo::View {

ENGINE_REGISTER(OverlayCaptureTransition, "Pelmo.View.OverlayCaptureTransition");

void OverlayCaptureTransition::OnShowStart(const Kavu::View::ViewData& data) {
    TakeRequest(data);
    StartRoutine(RoutineCaptureFrame());
}

void OverlayCaptureTransition::OnShowComplete() {
    AbstractView::OnShowComplete();
    if (!IsActive()) return;
    CloseOthersIfAsked();
    ChangeLocationAndClose();
}

void OverlayCaptureTransition::OnHideStart() {
    StopAllRoutines();
    StartRoutine(RoutineWaitToHide());
}

Engine::Routine OverlayCaptureTransition::RoutineCaptureFrame() {
    // Keeps the cover's own image out of the picture that is about to be read.
    _image->object().SetActive(false);
    co_await Engine::EndOfFrame();
    // The image is given a bare pointer, so this member has to own the texture for as long as it
    // is shown.
    _renderTexture = std::make_unique<Engine::Texture>(Engine::Graphics::ReadScreen());
    co_await Engine::NextFrame();
    _image->setTexture(_renderTexture.get());
    _image->object().SetActive(true);
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    OnShowComplete();
}

Engine::Routine OverlayCaptureTransition::RoutineWaitToHide() {
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    OnHideComplete();
}

}
