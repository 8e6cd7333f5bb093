/*
 * Turns requests for views into live views, one location and a stack of overlays. A request is
 * checked against the lookup built by `Setup`, then either creates its view at once or is parked
 * while another view hides. Views report back through the `Notify` methods, which pass the news on
 * as events. The end of a hide also destroys the view and starts a parked request.
 */
#include "framework/view/ViewController.h"

#include <algorithm>
#include <utility>

#include "engine/data/Register.h"
#include "engine/scene/Template.h"

namespace Kavu::View {

ENGINE_REGISTER(ViewController, "Kavu.View.ViewController");

// The arguments are evaluated even when `_debug` is off; only the formatting and the output are
// skipped.
template <class... Args>
void ViewController::Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (_debug) Engine::Log::Info("[ViewController] {}", fmt::format(format, std::forward<Args>(args)...));
}

void ViewController::OnStart() {
    if (_autoSetup) Setup();
}

void ViewController::Setup() {
    Setup(ViewType::Named(_startingLocation));
}

void ViewController::Setup(ViewType startLocation) {
    if (_isSetup) return;
    if (_dontDestroyOnLoad) object().KeepAcrossScenes();
    for (ViewAsset& asset : _viewAssets) {
        if (const ViewType view = asset.viewType()) {
            // The lookup points into `_viewAssets`, so that vector must not grow, shrink or be
            // reordered afterwards.
            _assetLookup.emplace_back(view, &asset);
        } else {
            Engine::Log::Warning("Invalid View, try rebuilding the ViewController: {}", asset.viewTypeID);
        }
    }
    // Set before the first change of location, so that a listener that calls `Setup` again from
    // inside it gets an early return.
    _isSetup = true;
    if (startLocation) ChangeLocation(startLocation);
}

void ViewController::ChangeLocation(ViewType view, ViewData data, bool immediate) {
    // The creation methods dereference what `FindAsset` answers and rely on this check. The lookup
    // is empty before `Setup`, so until then every request throws.
    if (!HasView(view)) throw Engine::Error("Invalid view type: {}", view.fullName());
    Trace("Requesting Location: {}, immediate: {}", view.name(), immediate ? "True" : "False");
    EventViewRequested(*this, view, ViewDisplayMode::Location);

    Request request{view, std::move(data)};
    if (_currentLocation && _currentLocation->state() != ViewState::Destroyed) {
        // Parked before the hide begins, because a hide that ends at once comes back through
        // `NotifyHideComplete` and looks here. An immediate request empties the slot instead: the
        // old view's end then creates nothing, and the new view is made below without waiting for
        // it.
        _targetLocation = immediate ? Request{} : request;
        _currentLocation->BeginHide();
        if (!immediate) return;
    }
    CreateViewAsLocation(request);
}

void ViewController::OpenOverlay(ViewType view, ViewData data, AbstractView* waitForViewToClose) {
    if (!HasView(view)) throw Engine::Error("Invalid view type: {}", view.fullName());
    Trace("Requesting Overlay: {}", view.name());
    EventViewRequested(*this, view, ViewDisplayMode::Overlay);

    // A null view, or one that is no longer open, leaves nothing to wait for, so the overlay is
    // created at once.
    if (IsOverlayOpen(waitForViewToClose)) {
        _targetOverlay = {view, std::move(data)};
        CloseOverlay(waitForViewToClose);
    } else {
        CreateViewAsOverlay({view, std::move(data)});
    }
}

void ViewController::OpenOverlay(ViewType view, ViewData data, bool waitForAllOverlaysToClose) {
    if (!HasView(view)) throw Engine::Error("Invalid view name: {}", view.fullName());
    if (waitForAllOverlaysToClose && !_showingOverlays.empty()) {
        _targetOverlay = {view, std::move(data)};
        CloseAllOverlays();
    } else {
        CreateViewAsOverlay({view, std::move(data)});
    }
}

void ViewController::CloseOverlay(ViewType view) {
    if (!HasView(view)) throw Engine::Error("Invalid view type: {}", view.fullName());
    const auto overlays = showingOverlays();
    // Walks a copy, since a hide that ends at once erases its entry from `_showingOverlays` and
    // would upset a loop over the member itself.
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
        if (*overlay && (*overlay)->viewType() == view) CloseOverlay(*overlay);
    }
}

void ViewController::CloseOverlay(AbstractView* view) {
    if (IsOverlayOpen(view)) view->BeginHide();
}

void ViewController::CloseAllOverlays() {
    for (AbstractView* overlay : showingOverlays()) CloseOverlay(overlay);
}

// False for null, which lets `OpenOverlay` and `CloseOverlay` hand over a null view unchecked.
bool ViewController::IsOverlayOpen(const AbstractView* view) const {
    return view && std::ranges::any_of(_showingOverlays, [&](const AbstractView* open) { return open == view; });
}

AbstractView* ViewController::GetOverlay(ViewType view) const {
    for (AbstractView* overlay : _showingOverlays) {
        if (overlay && overlay->viewType() == view) return overlay;
    }
    return nullptr;
}

bool ViewController::IsViewLoaded(ViewType view) const {
    const ViewAsset* asset = FindAsset(view);
    return asset && asset->IsResourceLoaded();
}

// Counts templates, not references: three views cloned from one template add 1.
int ViewController::loadedResourceCount() const {
    return static_cast<int>(std::ranges::count_if(_viewAssets, &ViewAsset::IsResourceLoaded));
}

// Drops a single reference, so a template that was loaded twice stays until the second call. A
// type that is unlisted or not loaded is ignored.
void ViewController::Unload(ViewType view) {
    if (!IsViewLoaded(view)) return;
    Trace("Unload View: {}", view.name());
    FindAsset(view)->Unload(false);
}

// Zeroes the counts even while views are open. An `Unload` that follows finds nothing loaded and
// returns.
void ViewController::UnloadAll() {
    for (ViewAsset& asset : _viewAssets) asset.Unload(true);
}

ViewAsset* ViewController::FindAsset(ViewType view) const {
    for (const auto& [type, asset] : _assetLookup) {
        if (type == view) return asset;
    }
    return nullptr;
}

AbstractView& ViewController::CreateView(ViewAsset& asset, ViewDisplayMode displayMode) {
    const ViewType type = asset.viewType();
    Trace("Creating View: {}, displayMode: {}", type.name(),
          displayMode == ViewDisplayMode::Location ? "Location" : "Overlay");
    const Engine::Template* resource = asset.Load();
    if (!resource) throw Engine::Error("Resource not found for: {}", type.fullName());
    if (!resource->root().GetComponent<AbstractView>()) {
        // `Load` has already counted a reference for a view that will never exist, so it is given
        // back before the throw.
        Unload(type);
        throw Engine::Error("Resource for {} has no view component attached!", type.fullName());
    }

    auto& view = Engine::Instantiate(*resource, viewParent).RequireComponent<AbstractView>();
    view.SetParent(viewParent, displayMode);
    view.CreateBy(*this, displayMode);
    // Listeners get here before the caller has stored the view: `currentLocation()` still answers
    // the old one, and a new overlay does not yet count as open.
    EventViewCreated(*this, type, displayMode);
    return view;
}

void ViewController::CreateViewAsLocation(const Request& request) {
    // Has to be read before the handle is overwritten. If the old view is already gone, the
    // earlier `_lastLocation` stays.
    if (_currentLocation) _lastLocation = _currentLocation->viewType();
    _currentLocation = &CreateView(*FindAsset(request.view), ViewDisplayMode::Location);
    _currentLocation->BeginShow(request.data);
}

void ViewController::CreateViewAsOverlay(const Request& request) {
    AbstractView& overlay = CreateView(*FindAsset(request.view), ViewDisplayMode::Overlay);
    // Listed before the show begins, so that code which runs during it can already find or close
    // the overlay.
    _showingOverlays.emplace_back(&overlay);
    overlay.BeginShow(request.data);
}

void ViewController::NotifyShowStart(AbstractView& view) {
    Trace("Show Start: {}", view.ToString());
    EventShowStart(*this, view.viewType(), view.displayMode());
}

void ViewController::NotifyShowComplete(AbstractView& view) {
    Trace("Show Complete: {}", view.ToString());
    EventShowComplete(*this, view.viewType(), view.displayMode());
}

void ViewController::NotifyHideStart(AbstractView& view) {
    Trace("Hide Start: {}", view.ToString());
    EventHideStart(*this, view.viewType(), view.displayMode());
}

// The event goes out before the view is destroyed, so listeners can still use it.
void ViewController::NotifyHideComplete(AbstractView& view) {
    Trace("Hide Complete: {}, destroy: True", view.ToString());
    EventHideComplete(*this, view.viewType(), view.displayMode());
    view.DestroyView();

    if (view.displayMode() == ViewDisplayMode::Overlay) {
        std::erase_if(_showingOverlays, [&](const AbstractView* open) { return !open || open == &view; });
        // The slot is emptied before the view is created. A request parked by a listener during
        // the creation therefore survives instead of being wiped afterwards.
        if (_targetOverlay.view) CreateViewAsOverlay(std::exchange(_targetOverlay, {}));
    } else if (_currentLocation == &view && _targetLocation.view) {
        CreateViewAsLocation(std::exchange(_targetLocation, {}));
    }
}

}
