#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "drive/route/Falls.h"

namespace Pelmo::Game {
class GameEngine;
}

namespace Drive {

/// A player new to a level, who jumps at the holds that it sees without knowing the route. It is put on each hold by
/// playing into it: on those of the route as the climb passes them, then on every hold that a clean jump from one of
/// those, or a newcomer's jump, ends on. From each hold that keeps it for two seconds it jumps at every hold above it
/// in sight and reach, along each arc to it that the aim line can show, as `FairErrors` miss the aim, and each jump is
/// followed to where it ends. From a hold that moves or slides it jumps as soon as it can; from a still one at the
/// moment at which the arc forgives most.
class Newcomer {
public:
    /// A moment at which the creature has just come to a hold.
    struct Visit {
        Moment moment;
        Outcome arrival;
    };

    /// A jump has `longestFall` frames to find its end. `checkpoints` are the level's, as `Stance::flowered` counts
    /// them.
    Newcomer(const Pelmo::Game::GameEngine& engine, std::span<const Checkpoint> checkpoints, int longestFall)
        : _engine(engine), _checkpoints(checkpoints), _longestFall(longestFall) {}

    /// Visits the holds of the route at the moments that it reaches them, then each hold that they lead to, once.
    /// Throws where a jump finds no end.
    void Explore(std::span<const Visit> route);
    /// Adds what the visits found.
    void Report(Falls& falls) const;

private:
    /// A jump at one hold along one of the arcs that the aim line can show, from the best moment to make it.
    struct Sight {
        size_t look = 0;
        Proposal proposal;
    };
    /// What staying still on a hold for a while shows: the moments to jump from, and what each offers.
    struct Looks {
        std::vector<Moment> moments;
        std::vector<Outcome> outcomes;
        bool kept = false;
    };

    void VisitOne(const Moment& moment, const Outcome& arrival, std::vector<Visit>& pending);
    Looks LookAround(const Moment& moment, const Outcome& arrival) const;
    /// By the hold's id and the arc.
    std::map<std::pair<std::string, int>, Sight> InSight(const Looks& looks, const std::string& own);
    void LeapAt(const Looks& looks, const Sight& sight, const std::string& from, std::vector<Visit>& pending);
    void Enqueue(Moment moment, const Outcome& outcome, std::vector<Visit>& pending);

    const Pelmo::Game::GameEngine& _engine;
    std::span<const Checkpoint> _checkpoints;
    int _longestFall;
    std::set<std::string> _visited;  ///< By placement id; "" for the pool.
    std::set<std::string> _queued;
    std::set<std::string> _onRoute;  ///< Visited as the route passes them, with all that it has done on the way.
    std::map<std::string, std::string> _seen;  ///< The name of each hold in sight of a visited one, by id.
    std::vector<Leap> _leaps;
    size_t _keepers = 0;
};

}
