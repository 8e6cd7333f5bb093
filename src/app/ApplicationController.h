#pragma once

#include <memory>

#include "framework/Singleton.h"

namespace Engine {
class Camera;
}
namespace Kavu::Services {
class IProgressService;
}
namespace Kavu::View {
class ViewController;
}

namespace Pelmo {

/// Runs the start-up: options, texts, the catalogue, the bundles, the platform service and the saved progress, in that
/// order. When something that it waits for has failed for good, it ends the program with the reason.
class ApplicationController final : public Kavu::Singleton<ApplicationController> {
public:
    /// Only the first call counts.
    void StartBootstrap();
    bool IsLoaded() const { return _loaded; }

    Kavu::View::ViewController* viewController() const { return _viewController; }
    /// Null until the start-up has made it.
    const std::shared_ptr<Kavu::Services::IProgressService>& platformService() const { return _platformService; }
    void setPlatformService(std::shared_ptr<Kavu::Services::IProgressService> service) {
        _platformService = std::move(service);
    }

    Engine::Event<ApplicationController&> EventBootstrapComplete;

private:
    void OnWake() override;
    Engine::Routine RoutineBootstrap();
    Engine::Routine RoutineLoadServices();
    static void HandlePlatformServiceComplete(bool success);

    Engine::Handle<Kavu::View::ViewController> _viewController;
    Engine::Handle<Engine::Camera> _cameraFill;  ///< Fills the screen until a location brings its own camera.
    bool _autoBootstrap = true;

    std::shared_ptr<Kavu::Services::IProgressService> _platformService;
    bool _started = false;
    bool _loaded = false;

    BOOST_DESCRIBE_CLASS(ApplicationController, (Singleton<ApplicationController>), (), (),
                         (_viewController, _cameraFill, _autoBootstrap))
};

}
