#pragma once

#include <optional>
#include <vector>

#include "framework/view/AbstractView.h"

namespace Engine {
class Graphic;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Model::Data {
class GameStateVO;
struct GameStartVO;
}

namespace Pelmo::View {

/// The first location. It shows the splash while the application starts, then sends the player on: to an unfinished
/// run, to the map, or to the intro level. The settings come back through it after a sync or a reset.
class ViewBootstrap final : public Kavu::View::AbstractView {
public:
    /// The show data; anything else means `Normal`.
    enum class BootstrapType { Normal, Reload, Reset };

private:
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnShowComplete() override;

    Engine::Routine RoutineSplash();
    void SyncProgress();
    void ResetProgress();
    void ListenForProgress();
    void HandleProgressLoaded();
    void HandleGameStateLoaded(const std::optional<Model::Data::GameStateVO>& gameState);
    /// None when the record cannot be resumed.
    static std::optional<Model::Data::GameStartVO> FindResumable(const Model::Data::GameStateVO& gameState);
    template <class Location>
    void GoToNextScreen(Kavu::View::ViewData data);

    Engine::Color _colorBackground{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Engine::Color> _logoColors;
    Engine::Handle<Engine::Graphic> _imageLogo;
    Engine::Handle<AnimationController> _animationController;

    BOOST_DESCRIBE_CLASS(ViewBootstrap, (Kavu::View::AbstractView), (), (), (_colorBackground, _logoColors, _imageLogo))
};

}
