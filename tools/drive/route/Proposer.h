#pragma once

#include <optional>
#include <vector>

#include "drive/route/Launch.h"
#include "drive/route/Survey.h"

namespace Drive {

/// Works out by ballistics which jumps are worth playing: to each target the few arcs that forgive the most, those that
/// pass a goal or a switch on the way, and a coarse fan for all that ballistics cannot foresee.
class Proposer {
public:
    Proposer(const Launch& launch, std::span<const Goal> goals, GoalSet reached);

    std::vector<Proposal> Propose() const;
    /// Only the arcs to one target, the least doubtful first.
    std::vector<Proposal> ProposeAt(const Target& target) const;

private:
    struct Arc {
        Vec2 velocity;
        float flightTime = 0.0f;
        float slack = 0.0f;  ///< How far within reach of the target a slightly wrong jump still passes.
        GoalSet reaches = 0;
        bool passesSwitch = false;
    };

    void ProposeArcs(const Target& target, std::vector<Proposal>& proposals) const;
    void ProposeFan(std::vector<Proposal>& proposals) const;
    std::vector<Arc> ArcsTo(const Target& target) const;
    float NearestPass(Vec2 velocity, Vec2 point, Vec2 pointVelocity, float from, float to) const;
    float Slack(const Arc& arc, const Target& target) const;
    /// None when the way is blocked.
    std::optional<float> DoubtOfWay(const Arc& arc, const Target& target) const;
    Obstacle FirstObstacle(const Arc& arc, const Target& target, float radius) const;

    Launch _launch;
    std::vector<Target> _targets;
    std::vector<std::pair<GoalSet, Vec2>> _goalsNear;
};

}
