#pragma once

#include <optional>

#include "framework/view/AbstractView.h"
#include "model/data/GameStartVO.h"

namespace Engine {
class Button;
}

namespace Pelmo::Game {
class GameEngine;
}

namespace Pelmo::Model::Data {
class AchievementDescriptionVO;
}

namespace Pelmo::View {

namespace Components {
class ComponentAchievementNotice;
class ComponentDragHelper;
class ComponentLevelTime;
class ComponentPelmsCount;
class MatchWallColor;
}

/// What is shown above a level in play: the clock and the retry button of a timed challenge, the count of collected
/// creatures, achievement notices and the drag prompt. Shown with the run's `GameStartVO`.
class OverlayGameLevelGUI final : public Kavu::View::AbstractView {
public:
    /// Takes the count of creatures away at once.
    void Clear();

private:
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;
    void OnUpdate() override;

    void HandleCollectable();
    void HandleAchievementComplete(const Model::Data::AchievementDescriptionVO* description);
    void HandleRetryPressed();
    void HideRetryButton();

    // The count and the notice share a place on the screen, so each waits for the other.
    Engine::Routine RoutineShowPelm();
    Engine::Routine RoutineShowAchievement(const Model::Data::AchievementDescriptionVO* description);

    Engine::Handle<Components::ComponentLevelTime> _time;
    Engine::Handle<Components::ComponentPelmsCount> _pelmsCount;
    Engine::Handle<Components::ComponentAchievementNotice> _achievementNotice;
    Engine::Handle<Components::ComponentDragHelper> _dragHelper;
    Engine::Handle<Engine::Button> _buttonRetry;
    Engine::Handle<Components::MatchWallColor> _buttonBackground;

    Engine::Handle<Game::GameEngine> _gameEngine;
    std::optional<Model::Data::GameStartVO> _startVO;
    bool _showTimer = false;
    int _lastTime = 0;  ///< Milliseconds.
    Engine::RoutineHandle _routineShowPelm;

    BOOST_DESCRIBE_CLASS(OverlayGameLevelGUI, (Kavu::View::AbstractView), (), (),
                         (_time, _pelmsCount, _achievementNotice, _dragHelper, _buttonRetry, _buttonBackground))
};

}
