/*
 * Carries out the request that a cover was shown with. A subclass calls `TakeRequest` first, since
 * the later steps use the `_views` stored there, and changes location once its cover is complete.
 */
#include "views/transitions/AbstractTransitionOverlay.h"

namespace Pelmo::View {

using Kavu::View::ViewController;
using Kavu::View::ViewType;

void AbstractTransitionOverlay::TakeRequest(const Kavu::View::ViewData& data) {
    _views = controller();
    // The pointer form of the cast gives null for other data instead of throwing, so a cover can
    // be shown without a request.
    if (const auto* request = std::any_cast<Model::Data::TransitionVO>(&data)) _transition = *request;
}

void AbstractTransitionOverlay::StayOnTopAt(ViewController::ViewEvent& event) {
    event.Add(this, [this](auto&&...) { transform().SetSiblingIndex(std::numeric_limits<int>::max()); });
}

void AbstractTransitionOverlay::ChangeLocationAndClose() {
    const bool changes = _transition && _transition->location;
    const bool waits = changes && _transition->waitForShowComplete;
    // Subscribed before the change is asked for, so that a location which finishes showing during
    // that call is still heard.
    if (waits) _views->EventShowComplete.Add(this, [this](auto&, ViewType view, auto) { HandleShowComplete(view); });
    if (changes) _views->ChangeLocation(_transition->location, _transition->data);
    if (!waits) _views->CloseOverlay(this);
}

void AbstractTransitionOverlay::CloseOthersIfAsked() {
    if (!_transition || !_transition->closeAllOverlays) return;
    for (AbstractView* overlay : _views->showingOverlays()) {
        if (overlay != this) _views->CloseOverlay(overlay);
    }
}

void AbstractTransitionOverlay::HandleShowComplete(ViewType view) {
    // Other views may finish showing meanwhile; the cover stays until the requested one does.
    if (view != _transition->location) return;
    _views->EventShowComplete.Remove(this);
    _views->CloseOverlay(this);
}

}
