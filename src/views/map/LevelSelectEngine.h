#pragma once

#include <span>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Pointer.h"
#include "game/IGameEnvironment.h"
#include "views/map/MapScroller.h"

namespace Pelmo::Game {
class GameDisplay;
}

namespace Pelmo::Game::Level {
class LevelData;
class LevelSpawner;
class LevelTheme;
class SpawnSettings;
}

namespace Pelmo::Model::Data {
class LevelVO;
}

namespace Pelmo::LevelSelect {

/// Runs the map, which is a level without a player: it streams the elements, scrolls the camera and selects the node
/// that is tapped. Main nodes are numbered from 1, as the intro has none; bonus nodes from 0.
class LevelSelectEngine final : public Engine::Component,
                                public Game::IGameEnvironment,
                                public Engine::IPressHandler,
                                public Engine::IDragHandler,
                                public Engine::IScrollHandler {
public:
    /// The lowest that the camera rests.
    static constexpr float kWorldMinY = -1.5f;

    Engine::Routine Load();
    Engine::Routine Unload();
    /// False after a load that failed.
    bool IsLoaded() const { return _spawner && _display && _camera; }

    void Render(Game::Level::LevelData& data);
    void Step(float deltaTime);

    /// `force` jumps; otherwise the move takes `tweenTime`, or a moment when that is not above zero.
    void MoveTo(int index, int challengeIndex, bool isBonusLevel, bool force, float tweenTime, bool notify);
    void SnapToY(float y);
    void SetSelected(int index, bool isBonusLevel);
    void ClearSelected();
    /// How many pixels to the right of the screen's middle a node is.
    float ScreenOffsetOf(int index, bool isBonusLevel) const;
    /// While locked it ignores the finger.
    void ToggleLock(bool locked) { _locked = locked; }
    /// The theme about the selected node, or about the middle of the view. Null while nothing is loaded.
    const Game::Level::LevelTheme* themeInView() const;

    /// Both answer the seconds until their reveal has ended.
    float RevealChallenges(int index, bool isBonusLevel, float delay);
    float RevealUnlockedLevels(std::span<const int> unlockedLevels, float delay);

    Game::ChallengeType challengeType() const override { return Game::ChallengeType::Default; }
    float worldTime() const override { return static_cast<float>(Engine::Time::time() - _renderTime); }
    float worldTimeScaled() const override { return worldTime(); }
    Game::Player* player() const override { return nullptr; }
    Game::CameraController* cameraController() const override { return _camera; }
    Game::GameSettings* settings() const override { return nullptr; }

    /// With the level's index, the challenge's, whether it is a bonus level, and whether the map jumped there. An index
    /// of -1 says that the selection was cleared.
    Engine::Event<int, int, bool, bool> EventChallengeSelected;

private:
    void OnPointerClick(const Engine::PointerEvent& pointer) override;
    void OnBeginDrag(const Engine::PointerEvent& pointer) override;
    void OnDrag(const Engine::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::PointerEvent& pointer) override;
    void OnScroll(const Engine::PointerEvent& pointer, float notches) override;

    void FindNodes(const Game::Level::LevelData& data);
    Game::Level::SpawnSettings& NodeAt(int index, bool isBonusLevel) const;
    float cameraY() const;
    float WorldYOf(Engine::Vec2 screenPoint) const;
    /// From the level button up to the middle of the view, in world units.
    float ButtonDepth() const;
    void UpdateScrollRange();

    Engine::Handle<Model::Data::LevelVO> _mapVO;
    Engine::Handle<Engine::Transform> _levelButtonCentre;  ///< A node that the map moves to ends just above this.

    Engine::Handle<Game::Level::LevelSpawner> _spawner;
    Engine::Handle<Game::GameDisplay> _display;
    Engine::Handle<Game::CameraController> _camera;
    std::vector<Game::Level::SpawnSettings*> _levels;
    std::vector<Game::Level::SpawnSettings*> _bonusLevels;
    const Game::Level::SpawnSettings* _selected = nullptr;
    MapScroller _scroller;
    Engine::Vec2 _dragStart{0.0f};
    float _cameraStartY = 0.0f;
    float _topNodeY = 0.0f;
    double _renderTime = 0.0;
    bool _isDragging = false;
    bool _locked = false;
    bool _moving = false;

    BOOST_DESCRIBE_CLASS(LevelSelectEngine, (Engine::Component), (), (), (_mapVO, _levelButtonCentre))
};

}
