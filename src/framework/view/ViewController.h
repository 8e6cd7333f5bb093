#pragma once

#include <string>
#include <vector>

#include "framework/view/AbstractView.h"
#include "framework/view/ViewAsset.h"

namespace Kavu::View {

/// Shows one location at a time and any number of overlays above it. It clones each view when it is asked for, takes it
/// through its life and destroys it once it has hidden. A request that must wait for a view to hide is parked until
/// then, and the newest such request wins. Listeners may make requests from inside its events.
class ViewController : public Engine::Component {
public:
    using ViewEvent = Engine::Event<ViewController&, ViewType, ViewDisplayMode>;

    /// Goes to the stored starting location. Only the first set-up counts.
    void Setup();
    void Setup(ViewType startLocation);
    bool IsSetup() const { return _isSetup; }

    /// These throw `Engine::Error` for a view that is not listed or whose template is unusable.
    /// Unless `immediate`, the new location waits until the current one has hidden.
    void ChangeLocation(ViewType view, ViewData data = {}, bool immediate = false);
    void OpenOverlay(ViewType view, ViewData data = {}, AbstractView* waitForViewToClose = nullptr);
    void OpenOverlay(ViewType view, ViewData data, bool waitForAllOverlaysToClose);

    /// Every open overlay of the type, the newest first. Throws for a type that is not listed, like the requests.
    void CloseOverlay(ViewType view);
    void CloseOverlay(AbstractView* view);
    void CloseAllOverlays();

    /// An overlay is open until it has finished hiding.
    bool IsOverlayOpen(ViewType view) const { return GetOverlay(view) != nullptr; }
    bool IsOverlayOpen(const AbstractView* view) const;
    /// The oldest of the type; null when none is open.
    AbstractView* GetOverlay(ViewType view) const;

    bool HasView(ViewType view) const { return FindAsset(view) != nullptr; }
    bool IsViewLoaded(ViewType view) const;
    int loadedResourceCount() const;
    void Unload(ViewType view);
    void UnloadAll();

    AbstractView* currentLocation() const { return _currentLocation; }
    ViewType targetLocation() const { return _targetLocation.view; }
    ViewType lastLocation() const { return _lastLocation; }
    ViewType targetOverlay() const { return _targetOverlay.view; }
    /// A copy, the oldest first.
    std::vector<Engine::Handle<AbstractView>> showingOverlays() const { return _showingOverlays; }

    template <class T>
    void ChangeLocation(ViewData data = {}, bool immediate = false) {
        ChangeLocation(ViewType::Of<T>(), std::move(data), immediate);
    }
    template <class T, class Wait = AbstractView*>
    void OpenOverlay(ViewData data = {}, Wait waitFor = {}) {
        OpenOverlay(ViewType::Of<T>(), std::move(data), waitFor);
    }
    template <class T>
    void CloseOverlay() {
        CloseOverlay(ViewType::Of<T>());
    }
    template <class T>
    bool IsOverlayOpen() const {
        return IsOverlayOpen(ViewType::Of<T>());
    }
    template <class T>
    T* GetOverlay() const {
        return static_cast<T*>(GetOverlay(ViewType::Of<T>()));
    }

    ViewEvent EventShowStart;
    ViewEvent EventShowComplete;
    ViewEvent EventHideStart;
    ViewEvent EventHideComplete;
    ViewEvent EventViewRequested;
    ViewEvent EventViewCreated;

    Engine::Handle<Engine::Transform> viewParent;

protected:
    virtual AbstractView& CreateView(ViewAsset& asset, ViewDisplayMode displayMode);

private:
    friend class AbstractView;

    struct Request {
        ViewType view;
        ViewData data;
    };

    void OnStart() override;

    ViewAsset* FindAsset(ViewType view) const;
    void CreateViewAsLocation(const Request& request);
    void CreateViewAsOverlay(const Request& request);

    void NotifyShowStart(AbstractView& view);
    void NotifyShowComplete(AbstractView& view);
    void NotifyHideStart(AbstractView& view);
    void NotifyHideComplete(AbstractView& view);

    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const;

    std::string _startingLocation;
    bool _autoSetup = true;
    bool _debug = false;
    bool _dontDestroyOnLoad = true;
    std::vector<ViewAsset> _viewAssets;

    bool _isSetup = false;
    std::vector<std::pair<ViewType, ViewAsset*>> _assetLookup;
    Engine::Handle<AbstractView> _currentLocation;
    ViewType _lastLocation;
    std::vector<Engine::Handle<AbstractView>> _showingOverlays;
    Request _targetLocation;
    Request _targetOverlay;

    BOOST_DESCRIBE_CLASS(ViewController, (Engine::Component), (viewParent), (),
                         (_startingLocation, _autoSetup, _debug, _dontDestroyOnLoad, _viewAssets))
};

}
