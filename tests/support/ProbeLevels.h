#pragma once

#include <string>
#include <vector>

#include "elements/kit/AbstractPointBasedElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/ThemeGroup.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {

/// An element with an override of every type and a state, which notes what is done to it.
class Probe final : public Game::AbstractElement,
                    public Game::IStateProvider,
                    public Game::IRequiresUpdate,
                    public Game::INotifyLevelReset {
public:
    struct Count {
        int value = 0;

        BOOST_DESCRIBE_CLASS(Count, (), (value), (), ())
    };

    bool respawn() const override { return _returns; }
    void SetState(const Game::State& state) override;
    Game::State GetState() const override { return Count{count}; }
    void SetTransform(const Game::Level::TransformProperties& properties) override;
    void SetTheme(const Game::Level::LevelTheme& theme) override;
    void Step(float, float) override { calls += " step"; }
    void OnLevelReset() override { calls += " reset"; }

    float _number = 1.5f;
    int _whole = 0;
    bool _returns = true;
    Game::Level::ThemeGroup _group = Game::Level::ThemeGroup::Walls;
    std::string _text;
    Game::Level::ElementReference _target;

    int count = 0;
    std::string calls;
    Engine::Handle<AbstractElement> target;

private:
    void OnSpawn() override;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _number, _whole, _returns, _group, _text, _target)
    BOOST_DESCRIBE_CLASS(Probe, (Game::AbstractElement), (_number), (), ())
};

/// A small content folder with the themes "Day" and "Night" and the kinds "Probe", "Strip" (a line), "Mover" and
/// "Hold".
class ProbeLevels {
public:
    ProbeLevels();

    /// Bakes it with one level, "test", of the theme "Day" and these further keys. Returns the errors, a line each.
    std::string Bake(const std::string& keys);
    std::filesystem::path dataFolder() const { return _folder / "data"; }

private:
    TempFolder _folder;
};

}
