/*
 * Takes a view through creating, showing, active, hiding and destroyed, and tells its controller
 * when showing and hiding start and end. CreateBy must come first, since BeginShow and BeginHide
 * use the controller without a check. The base start hooks call the complete hooks directly, so a
 * view that doesn't override them becomes active within BeginShow. Requests about other views are
 * passed to the controller and do nothing once it is gone.
 */
#include "framework/view/AbstractView.h"

#include "framework/view/ViewController.h"

namespace Kavu::View {

std::string AbstractView::ToString() const {
    return std::string(viewType().name());
}

void AbstractView::DestroyView() {
    // Set before the controller is called, so that code run from Unload already sees the view as
    // destroyed.
    _state = ViewState::Destroyed;
    if (_controller) _controller->Unload(viewType());
    _controller = nullptr;
    object().Destroy();
}

void AbstractView::ChangeLocation(ViewType view, ViewData data) {
    if (_controller && IsActive()) _controller->ChangeLocation(view, std::move(data));
}

void AbstractView::OpenOverlay(ViewType view, ViewData data, AbstractView* waitForViewToClose) {
    if (_controller) _controller->OpenOverlay(view, std::move(data), waitForViewToClose);
}

void AbstractView::CloseOverlay(ViewType view) {
    if (_controller) _controller->CloseOverlay(view);
}

void AbstractView::CloseOverlay(AbstractView* view) {
    if (_controller) _controller->CloseOverlay(view);
}

void AbstractView::SetParent(Engine::Transform* viewParent, ViewDisplayMode displayMode) {
    if (transform().parent() != viewParent) transform().SetParent(viewParent, false);
    const int index = GetSiblingIndex(viewParent, displayMode);
    if (index >= 0) transform().SetSiblingIndex(index);
}

int AbstractView::GetSiblingIndex(Engine::Transform* viewParent, ViewDisplayMode displayMode) const {
    if (!viewParent) return -1;
    return displayMode == ViewDisplayMode::Location ? 0 : viewParent->childCount();
}

void AbstractView::OnShowStart(const ViewData&) {
    OnShowComplete();
}

void AbstractView::OnShowComplete() {
    // A show animation may end after hiding has begun; without this test the view would turn
    // active again.
    if (!_controller || _state == ViewState::Hiding) return;
    _state = ViewState::Active;
    _controller->NotifyShowComplete(*this);
}

void AbstractView::OnHideStart() {
    OnHideComplete();
}

void AbstractView::OnHideComplete() {
    if (_controller) _controller->NotifyHideComplete(*this);
}

void AbstractView::CreateBy(ViewController& controller, ViewDisplayMode displayMode) {
    _controller = &controller;
    _displayMode = displayMode;
    _state = ViewState::Creating;
    OnCreate();
}

void AbstractView::BeginShow(const ViewData& data) {
    object().SetActive(true);
    _state = ViewState::Showing;
    _controller->NotifyShowStart(*this);
    // A listener may have closed it already.
    if (_state == ViewState::Showing) OnShowStart(data);
}

void AbstractView::BeginHide() {
    // A view that is already hiding or was never shown is left alone, so each showing reports at
    // most one hide start, even if a listener asks again.
    if (_state != ViewState::Showing && _state != ViewState::Active) return;
    _state = ViewState::Hiding;
    _controller->NotifyHideStart(*this);
    OnHideStart();
}

}
