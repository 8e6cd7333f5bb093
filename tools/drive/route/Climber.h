#pragma once

#include <optional>
#include <vector>

#include "drive/route/Move.h"
#include "engine/core/Handle.h"

namespace Pelmo::Game {
class GameEngine;
class IGrabbable;
}

namespace Drive {

class Driver;

/// Plays moves in the running level, by touch, and tells where they lead. The same code plays rehearsals, in copies of
/// the process, and the real climb.
class Climber {
public:
    /// Waits until the level is ready. `hints` are passed in their order, and the collectables by height among them.
    explicit Climber(Driver& driver, std::span<const Vec2> hints = {});

    Pelmo::Game::GameEngine& engine() const { return *_engine; }
    const std::vector<Goal>& goals() const { return _goals; }

    Outcome Play(const Trial& trial);
    /// This moment, to rehearse from.
    Moment Freeze();

private:
    /// None while it flies with no jump left.
    std::optional<Footing> CurrentFooting() const;
    Stance CurrentStance() const;
    Vec2 position() const;

    void Step();
    void Watch();
    void NoteGoals();
    Move Aimed(const Trial& trial);
    void MakeGesture(const Move& move);
    void Land(bool settle);
    void Propose(Outcome& outcome) const;

    Driver& _driver;
    Engine::Handle<Pelmo::Game::GameEngine> _engine;
    std::vector<Goal> _goals;
    GoalSet _reached = 0;
    Vec2 _place;

    // Of the move being played.
    std::optional<Footing> _footing;
    const Pelmo::Game::IGrabbable* _hold = nullptr;
    bool _left = false;
    std::optional<Vec2> _aimedAt;
    Vec2 _miss;
};

}
