#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton.h"

namespace Pelmo::Game::Level {
class IThemeProvider;
}

namespace Pelmo::Model {

namespace Data {
class LevelVO;
}

/// The progress of one level load.
class LevelLoadOperation {
public:
    explicit LevelLoadOperation(const Data::LevelVO& level) : _level(&level) {}

    const Data::LevelVO& level() const { return *_level; }
    bool IsDone() const { return _done; }
    bool Success() const { return _success; }
    void Complete(bool success) {
        _done = true;
        _success = success;
    }
    /// For `co_await`, by one who holds the operation meanwhile.
    Engine::Wait Done() const {
        return Engine::Until([this] { return _done; });
    }

private:
    const Data::LevelVO* _level;
    bool _done = false;
    bool _success = false;
};

/// Loads one level's scene at a time on top of the services, with the bundles and the template pools that it needs.
/// Only the difference from the last level's bundles is closed and opened.
class LevelLoadController final : public Kavu::Singleton<LevelLoadController> {
public:
    /// `themeProvider` adds its themes' bundles. It may be null, as `level.levelData()` is before the load: a level
    /// lists the bundles of its own themes.
    std::shared_ptr<LevelLoadOperation> LoadLevel(const Data::LevelVO& level,
                                                  const Game::Level::IThemeProvider* themeProvider, std::string scene);
    /// Takes the scene down. Its bundles stay open, in case the next level shares them.
    Engine::Routine UnloadLevel();
    /// Closes the bundles too.
    Engine::Routine ForceUnloadAll();

private:
    Engine::Routine RoutineLoadScene(std::shared_ptr<LevelLoadOperation> load);

    std::string _scene;
    std::vector<std::string> _currentContentBundles;

    BOOST_DESCRIBE_CLASS(LevelLoadController, (Singleton<LevelLoadController>), (), (), ())
};

}
