#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "views/transitions/AbstractTransitionOverlay.h"

namespace Engine {
class RawImage;
}

namespace Pelmo::View {

/// A cover that nobody sees: it holds the last frame on the screen until the new location has shown, then cuts.
class OverlayCaptureTransition final : public AbstractTransitionOverlay {
private:
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnShowComplete() override;
    void OnHideStart() override;

    Engine::Routine RoutineCaptureFrame();
    Engine::Routine RoutineWaitToHide();

    Engine::Handle<Engine::RawImage> _image;
    std::unique_ptr<Engine::Texture> _renderTexture;

    BOOST_DESCRIBE_CLASS(OverlayCaptureTransition, (AbstractTransitionOverlay), (), (), (_image))
};

}
