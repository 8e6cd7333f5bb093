#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "game/level/AbstractSpawner.h"

namespace Pelmo::Game {
class CameraController;
}

namespace Pelmo::Game::Level {

class IThemeProvider;
class LevelData;
class SpawnSettings;

/// Streams a level: only the placements in a window around the camera have an element, taken from the template pools.
/// It carries each one's state across removal and resolves the references between them.
class LevelSpawner final : public AbstractSpawner {
public:
    /// The most placements that one window can hold.
    static constexpr std::size_t kWindowCapacity = 1023;
    /// How far the window reaches from the view's bottom and top, unless the scene says otherwise.
    static constexpr Engine::Vec2 kDefaultSpawnDistance{-20.0f, 50.0f};

    bool IsSetup() const { return _isSetup; }
    LevelData* level() const;

    /// Only the first call counts.
    void Setup(IGameEnvironment* environment) override;
    /// `themeProvider` must outlive the streaming.
    void SetLevel(LevelData& level, const IThemeProvider& themeProvider);
    void Spawn(float targetY) override;
    /// Spawns one placement now, wherever it lies. Null, with a logged error, when that fails.
    AbstractElement* SpawnElement(SpawnSettings& record);
    /// With `clearSpawned` every element goes back to its pool; otherwise they all stay.
    void Clear(bool clearState, bool clearSpawnCount, bool clearSpawned) override;
    /// Copies the state of every spawned element into its placement.
    void CaptureState();

    SpawnSettings* GetSettingsForID(std::string_view id) const;
    AbstractElement* GetElementForID(std::string_view id) const;
    AbstractElement* GetElementForSettings(SpawnSettings& record, bool spawn);
    /// The element of that id, spawned now if need be, which learns that `dependent` refers to it.
    AbstractElement* GetElementDependencyForID(std::string_view id, const AbstractElement& dependent);

private:
    struct Window {
        bool operator==(const Window&) const = default;

        float bottom;
        float top;
    };

    void OnDestroy() override { Clear(true, true, true); }
    Window WindowAround(float targetY) const;
    void RemoveOutside(Window window);
    void Prepare(AbstractElement& element, SpawnSettings& record);

    Engine::Vec2 _spawnDistance = kDefaultSpawnDistance;
    Engine::Handle<CameraController> _camera;

    bool _isSetup = false;
    bool _overflowing = false;
    Engine::Handle<LevelData> _level;
    IGameEnvironment* _environment = nullptr;
    const IThemeProvider* _themeProvider = nullptr;
    std::optional<Window> _window;
    std::map<std::string_view, SpawnSettings*> _lookup;  ///< The keys belong to the records.
    std::array<SpawnSettings*, kWindowCapacity> _search{};
    std::vector<const SpawnSettings*> _spawning;  ///< The chain of references being followed.

    BOOST_DESCRIBE_CLASS(LevelSpawner, (AbstractSpawner), (), (), (_spawnDistance, _camera))
};

}
