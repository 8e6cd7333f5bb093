#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "drive/route/Survey.h"
#include "engine/core/Handle.h"

namespace Pelmo::Game {
class GameEngine;
class IGrabbable;
}

namespace Drive {

class Driver;

/// What the author of a level asks of its route.
struct Hints {
    std::vector<Vec2> points;  ///< Passed in their order, with the collectables by height among them.
    bool avoidWalls = false;
};

/// Plays moves in the running level, by touch, and tells where they lead. The same code plays rehearsals, in copies of
/// the process, and the real climb.
class Climber : public Engine::Object {
public:
    /// Waits until the level is ready.
    explicit Climber(Driver& driver, const Hints& hints = {});

    Pelmo::Game::GameEngine& engine() const { return *_engine; }
    const std::vector<Goal>& goals() const { return _goals; }
    /// As `Stance::flowered` counts them.
    const std::vector<Checkpoint>& checkpoints() const { return _checkpoints; }

    Outcome Play(const Trial& trial);
    /// This moment, to rehearse from. `ends` is asked after each move, in the copy, and answers in `Outcome::ends`.
    Moment Freeze(const std::function<bool()>& ends = {});

private:
    /// None while it flies with no jump left.
    std::optional<Footing> CurrentFooting() const;
    Stance CurrentStance() const;
    Vec2 position() const;
    int worldFrame() const;

    void Step(int frames = 1);
    void Watch();
    void NoteGoals();
    Move Aimed(const Trial& trial, const std::optional<Target>& target);
    void MakeGesture(const Move& move);
    void Land(bool settle);
    /// Until a hold keeps the creature `keeping` frames, it is in the pool or the exit, or a death has put it back.
    /// Notes in `outcome` whether the creature died on the way, or found no rest within `longest` frames.
    void Rest(Outcome& outcome, int longest, int keeping);
    void Propose(Outcome& outcome) const;

    Driver& _driver;
    Engine::Handle<Pelmo::Game::GameEngine> _engine;
    std::vector<Goal> _goals;
    GoalSet _reached = 0;
    std::vector<Checkpoint> _checkpoints;
    CheckpointSet _flowered = 0;
    Vec2 _place;
    bool _spoilt = false;  ///< It has touched a wall that it was to avoid.

    // Of the move being played.
    std::optional<Footing> _footing;
    const Pelmo::Game::IGrabbable* _hold = nullptr;
    bool _left = false;
    std::optional<Vec2> _aimedAt;
    Vec2 _miss;
};

}
