#pragma once

#include "views/transitions/AbstractTransitionOverlay.h"

namespace Engine {
class Image;
class RectTransform;
}

namespace Pelmo::View {

/// A plain cover that wipes across the screen, from the left and the right by turns.
class OverlayTransition final : public AbstractTransitionOverlay {
public:
    static constexpr float kTransitionTime = 0.25f;

private:
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnShowComplete() override;
    void OnHideStart() override;

    Engine::Handle<Engine::RectTransform> _imageWipe;
    Engine::Handle<Engine::Image> _image;

    BOOST_DESCRIBE_CLASS(OverlayTransition, (AbstractTransitionOverlay), (), (), (_imageWipe, _image))
};

}
