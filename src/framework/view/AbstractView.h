#pragma once

#include <string>

#include "engine/scene/Transform.h"
#include "framework/view/ViewType.h"

namespace Kavu::View {

class ViewController;

/// A screen or an overlay, on the root of a template that the view controller clones. The base shows and hides at once.
/// A view that animates overrides `OnShowStart` and `OnHideStart` and calls `OnShowComplete` and `OnHideComplete` when
/// it is done; an override of those two, or of `DestroyView`, calls the base.
class AbstractView : public Engine::Component {
public:
    ViewDisplayMode displayMode() const { return _displayMode; }
    ViewState state() const { return _state; }
    /// Shown, and not yet hiding: the only state in which most buttons answer.
    bool IsActive() const { return _state == ViewState::Active; }
    ViewType viewType() const { return ViewType(typeid(*this)); }
    /// Null once the view is destroyed.
    Engine::Handle<ViewController> controller() const { return _controller; }

    virtual std::string ToString() const;
    virtual void DestroyView();

    /// Only while this view is active.
    void ChangeLocation(ViewType view, ViewData data = {});
    void OpenOverlay(ViewType view, ViewData data = {}, AbstractView* waitForViewToClose = nullptr);
    void CloseOverlay(ViewType view);
    void CloseOverlay(AbstractView* view);

    template <class T>
    void ChangeLocation(ViewData data = {}) {
        ChangeLocation(ViewType::Of<T>(), std::move(data));
    }
    template <class T>
    void OpenOverlay(ViewData data = {}, AbstractView* waitForViewToClose = nullptr) {
        OpenOverlay(ViewType::Of<T>(), std::move(data), waitForViewToClose);
    }
    template <class T>
    void CloseOverlay() {
        CloseOverlay(ViewType::Of<T>());
    }

protected:
    virtual void SetParent(Engine::Transform* viewParent, ViewDisplayMode displayMode);
    /// A location goes beneath everything and an overlay on top; below zero leaves the view where it is.
    virtual int GetSiblingIndex(Engine::Transform* viewParent, ViewDisplayMode displayMode) const;

    virtual void OnCreate() {}
    virtual void OnShowStart(const ViewData& data);
    /// Does nothing for a view that was told to hide before it had finished showing.
    virtual void OnShowComplete();
    virtual void OnHideStart();
    virtual void OnHideComplete();

private:
    friend class ViewController;

    void CreateBy(ViewController& controller, ViewDisplayMode displayMode);
    void BeginShow(const ViewData& data);
    void BeginHide();

    ViewDisplayMode _displayMode = ViewDisplayMode::Location;
    ViewState _state = ViewState::Creating;
    Engine::Handle<ViewController> _controller;

    BOOST_DESCRIBE_CLASS(AbstractView, (Engine::Component), (), (), ())
};

}
