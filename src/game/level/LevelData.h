#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "game/level/IThemeProvider.h"
#include "game/level/SpawnSettings.h"
#include "game/level/StoredTree.h"

namespace Pelmo::Game::Level {

using SpawnTree = StoredTree<SpawnSettings>;

/// A baked level, named like its source file: its themes by height, the heights at which a run ends, and every
/// placement.
class LevelData final : public Engine::Asset, public IThemeProvider {
public:
    struct LevelThemeData {
        float y = 0.0f;  ///< Where the band starts.
        Engine::Handle<LevelTheme> theme;

        BOOST_DESCRIBE_CLASS(LevelThemeData, (), (y, theme), (), ())
    };

    LevelTheme* GetThemeAtY(float y) const override;
    LevelTheme* GetThemeAt(int index) const override;
    int GetThemeCount() const override;
    std::vector<float> GetAllThemePositions() const override;

    /// The id under which the catalogue and the saves know the level.
    const std::string& id() const { return _id; }
    /// After a death below this height, with no checkpoint, the camera glides back to the start.
    float autoRestartY() const { return _autoRestartY; }
    void setAutoRestartY(float y) { _autoRestartY = y; }
    /// The highest that the camera goes.
    float cameraExitYLock() const { return _cameraExitYLock; }
    /// The height at which the swim out of the exit ends.
    float playerExitYLock() const { return _playerExitYLock; }
    float topY() const { return _topY; }
    const SpawnTree& tree() const { return _tree; }
    /// A placement's id.
    const std::string& highestGrabbable() const { return _highestGrabbable; }
    bool HasBobbits() const { return _hasBobbits; }
    bool HasChasers() const { return _hasChasers; }
    bool HasSpitters() const { return _hasSpitters; }

    /// The placement with that id or that name in the level's source, or null. Looks at all of them.
    SpawnSettings* FindPlacement(std::string_view idOrName) const;
    void ResetSettings(bool clearState, bool clearSpawnCount, bool clearSpawned);

private:
    Engine::Handle<LevelTheme> _theme;
    std::vector<LevelThemeData> _themeData;
    float _autoRestartY = 22.0f;
    float _cameraExitYLock = 0.0f;
    float _playerExitYLock = 0.0f;
    float _topY = 0.0f;
    SpawnTree _tree;
    std::string _highestGrabbable;
    bool _hasBobbits = false;
    bool _hasChasers = false;
    bool _hasSpitters = false;
    std::string _id;

    BOOST_DESCRIBE_CLASS(LevelData, (Engine::Asset), (), (),
                         (_theme, _themeData, _autoRestartY, _cameraExitYLock, _playerExitYLock, _topY, _tree,
                          _highestGrabbable, _hasBobbits, _hasChasers, _hasSpitters, _id))
};

}
