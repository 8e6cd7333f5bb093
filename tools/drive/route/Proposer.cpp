/*
 * Turns a launch into a ranked list of jumps worth playing. For each target, ArcsTo solves a
 * launch velocity for a row of flight times and rates how much error each arc forgives.
 * ProposeArcs takes them from the most forgiving down, traces the way against the colliders and
 * keeps a few that differ. Goals nearby are treated as targets to fly through, and a fan of blind
 * jumps is added. A lower doubt makes a better proposal.
 */
#include "drive/route/Proposer.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace Drive {
namespace {

using Engine::Time::kFixedDeltaTime;

constexpr float kBodyRadius = 0.22f;
constexpr float kClearance = 0.25f;
constexpr float kGoalReach = 0.42f;
constexpr float kGoalRange = 10.0f;
/// A hold cannot be taken again before the creature is this far from it.
constexpr float kRegrabDistance = 0.6f;

constexpr float kShortestFlight = 0.1f;
constexpr float kLongestFlight = 2.4f;
constexpr float kFlightTimeStep = 1.0f / 30.0f;
constexpr float kTraceStep = 0.1f;
/// Arcs whose flight times are closer than this count as the same.
constexpr float kVariantSpan = 0.3f;
constexpr int kArcsPerTarget = 3;
constexpr int kTracesPerTarget = 14;

constexpr float kAngleSlip = 3.0f;
constexpr float kStrengthSlip = 0.05f;

// In units of height, like the search's scores.
constexpr float kDoubtOfUnforgiving = 1.0f;
constexpr float kDoubtOfNoSlack = 4.0f;
constexpr float kDoubtOffScreen = 5.0f;
constexpr float kDoubtOfHazard = 3.0f;
constexpr float kDoubtOfGrazing = 1.5f;
constexpr float kDoubtOfFan = 5.0f;
constexpr float kDoubtOfNoLanding = 4.0f;
constexpr float kHopeOfRelay = 3.0f;
constexpr float kHopeOfFan = 2.0f;

std::optional<Footing> FootingOn(Target::Kind kind) {
    switch (kind) {
        case Target::Kind::Hold: return Footing::Hold;
        case Target::Kind::Blaster: return Footing::Blaster;
        case Target::Kind::Token: return Footing::Air;
        default: return std::nullopt;
    }
}

/// Like a person, the search takes two easy jumps rather than one that barely works. So the margins of a route are
/// those that its level asks for.
float DoubtOfSlack(float slack) {
    constexpr float kComfortable = 0.3f;
    // A slack of 0.15 is halfway to the tightest and costs 2; a slack of 0 costs the full 4.
    const float tightness = Engine::InverseLerp(kComfortable, 0.0f, slack);
    // Below zero some slight error already misses, so a fixed 1 and the size of the shortfall come
    // on top.
    return kDoubtOfNoSlack * tightness + (slack < 0.0f ? kDoubtOfUnforgiving - slack : 0.0f);
}

bool SendsOn(Target::Kind kind) {
    return kind == Target::Kind::Blaster || kind == Target::Kind::Token || kind == Target::Kind::Relay;
}

}

Proposer::Proposer(const Launch& launch, std::span<const Goal> goals, GoalSet reached)
    : _launch(launch), _targets(Survey::TargetsAround(launch.origin)) {
    for (size_t index = 0; index < goals.size(); ++index) {
        const Vec2 goal = goals[index].position;
        if (!(reached & GoalBit(index)) && glm::distance(goal, launch.origin) < kGoalRange)
            _goalsNear.emplace_back(GoalBit(index), goal);
    }
}

std::vector<Proposal> Proposer::Propose() const {
    std::vector<Proposal> proposals;
    for (const Target& target : _targets) ProposeArcs(target, proposals);
    for (const auto& [bit, goal] : _goalsNear) {
        const size_t first = proposals.size();
        ProposeArcs({.kind = Target::Kind::Relay, .place = goal, .position = goal, .reach = kGoalReach}, proposals);
        for (Proposal& proposal : std::span(proposals).subspan(first)) proposal.doubt += kDoubtOfNoLanding;
    }
    ProposeFan(proposals);

    std::ranges::stable_sort(proposals, {}, [](const Proposal& proposal) {
        // False sorts before true, so jumps that take a goal lead. After that, doubt 1 with a
        // landing at height 12 gives -11 and goes before doubt 0 at height 10, which gives -10.
        return std::pair(proposal.reaches == 0, proposal.doubt - proposal.landing.y);
    });
    // Cut only after sorting, so what goes is the end of the ranking.
    proposals.resize(std::min(proposals.size(), Outcome::kMaxProposals));
    return proposals;
}

std::vector<Proposal> Proposer::ProposeAt(const Target& target) const {
    std::vector<Proposal> proposals;
    ProposeArcs(target, proposals);
    std::ranges::stable_sort(proposals, {}, &Proposal::doubt);
    return proposals;
}

void Proposer::ProposeArcs(const Target& target, std::vector<Proposal>& proposals) const {
    // Arcs that pass something are a family of their own, so that plainer ones do not crowd them out.
    struct Family {
        std::vector<float> flightTimes;
        int traces = 0;
    };
    std::map<std::pair<GoalSet, bool>, Family> families;

    for (const Arc& arc : ArcsTo(target)) {
        Family& family = families[{arc.reaches, arc.passesSwitch}];
        const bool passes = arc.reaches != 0 || arc.passesSwitch;
        const bool returns = target.owner == _launch.hold && glm::distance(target.position, _launch.origin) < 1.0f;
        const auto isAlike = [&](float other) { return std::abs(other - arc.flightTime) < kVariantSpan; };
        // Compared with arcs already accepted: one of 0.8 s rules out 1.0 s but not 1.2 s, and
        // since arcs come in order of slack, the more forgiving one wins. A jump back to the same
        // place counts only if it passes something.
        if ((returns && !passes) || std::ranges::any_of(family.flightTimes, isAlike)) continue;
        // A full family stops before the counter goes up. Blocked arcs do count, which bounds the
        // casts spent on a target behind a wall.
        if (std::ssize(family.flightTimes) == kArcsPerTarget || ++family.traces > kTracesPerTarget) continue;
        const std::optional<float> doubt = DoubtOfWay(arc, target);
        if (!doubt) continue;

        family.flightTimes.push_back(arc.flightTime);
        const Vec2 landing = target.PositionIn(arc.flightTime);
        const bool inView = target.kind == Target::Kind::Exit || _launch.view.Contains(landing);
        // The variant tells arcs to the same place apart: 0.8 s falls into span 2 and gives 4, or
        // 5 if the arc passes something. The landing is raised by 3 for a target that sends the
        // creature on, so it ranks as if it led higher.
        proposals.push_back({
            .move = _launch.MoveFor(arc.velocity),
            .aim = {.place = target.place, .flightTime = arc.flightTime},
            .landing = landing + Vec2(0.0f, SendsOn(target.kind) ? kHopeOfRelay : 0.0f),
            .reaches = arc.reaches,
            .doubt = *doubt + DoubtOfSlack(arc.slack) + (inView ? 0.0f : kDoubtOffScreen),
            .landsOn = FootingOn(target.kind),
            .changesWorld = arc.passesSwitch,
            .inView = inView,
            .target = target.placement,
            .variant = Engine::FloorToInt(arc.flightTime / kVariantSpan) * 2 + (passes ? 1 : 0),
        });
    }
}

// No target or trace stands behind these 33 jumps, so their landing is a mere guess of at most 2
// units along the direction, and their doubt is high. They set no aim, and the variant tells them
// apart.
void Proposer::ProposeFan(std::vector<Proposal>& proposals) const {
    constexpr std::array kTurns{0.0f, 12.0f, -12.0f, 25.0f, -25.0f, 40.0f, -40.0f, 60.0f, -60.0f, 85.0f, -85.0f};
    constexpr std::array kStrengths{1.0f, 0.8f, 0.6f};
    int variant = 0;
    for (const float strength : kStrengths) {
        for (const float turn : kTurns) {
            const Vec2 direction = Engine::Direction(90.0f + turn);
            proposals.push_back({.move = _launch.MoveFor(direction * strength * _launch.fullSpeed),
                                 .landing = _launch.origin + direction * strength * kHopeOfFan,
                                 .doubt = kDoubtOfFan,
                                 .variant = variant++});
        }
    }
}

std::vector<Proposer::Arc> Proposer::ArcsTo(const Target& target) const {
    std::vector<Arc> arcs;
    for (int step = 0; kShortestFlight + float(step) * kFlightTimeStep < kLongestFlight; ++step) {
        Arc arc{.flightTime = kShortestFlight + float(step) * kFlightTimeStep};
        // Aimed at where a moving target will be after that flight, so each flight time has its
        // own aim point.
        arc.velocity = _launch.VelocityTo(target.PositionIn(arc.flightTime), arc.flightTime);
        const float speed = glm::length(arc.velocity);
        if (speed < _launch.leastSpeed || speed > _launch.fullSpeed) continue;

        const auto passes = [&](Vec2 point) {
            return NearestPass(arc.velocity, point, {0.0f, 0.0f}, 0.0f, arc.flightTime) < kGoalReach;
        };
        for (const auto& [bit, goal] : _goalsNear) arc.reaches |= passes(goal) ? bit : 0;
        arc.passesSwitch = std::ranges::any_of(_targets, [&](const Target& other) {
            return other.kind == Target::Kind::Switch && passes(other.position);
        });
        arc.slack = Slack(arc, target);
        arcs.push_back(arc);
    }
    std::ranges::stable_sort(arcs, std::greater(), &Arc::slack);
    return arcs;
}

float Proposer::NearestPass(Vec2 velocity, Vec2 point, Vec2 pointVelocity, float from, float to) const {
    float nearest = Engine::kMaxFloat;
    for (int step = 0; from + float(step) * kFixedDeltaTime <= to + kFixedDeltaTime; ++step) {
        const float seconds = from + float(step) * kFixedDeltaTime;
        // Seconds count from the launch, so the caller passes the place where the point would have
        // been at launch.
        nearest =
            std::min(nearest, glm::distance(_launch.PositionAt(velocity, seconds), point + pointVelocity * seconds));
    }
    return nearest;
}

// Tries four slips, 3 degrees to either side and 5 percent weaker or stronger, and takes the one
// that passes farthest from the target. With a reach of 0.5 and a worst pass of 0.35 the slack is
// 0.15.
float Proposer::Slack(const Arc& arc, const Target& target) const {
    constexpr float kAround = 0.3f;
    const Vec2 landing = target.PositionIn(arc.flightTime);
    const Vec2 drift = (target.PositionIn(arc.flightTime + kTraceStep) - landing) / kTraceStep;
    float worst = 0.0f;
    for (const Vec2& slipped : {Engine::Rotated(arc.velocity, kAngleSlip), Engine::Rotated(arc.velocity, -kAngleSlip),
                                arc.velocity * (1.0f - kStrengthSlip),
                                Engine::ClampLength(arc.velocity * (1.0f + kStrengthSlip), _launch.fullSpeed)}) {
        worst = std::max(worst, NearestPass(slipped, landing - drift * arc.flightTime, drift,
                                            std::max(0.0f, arc.flightTime - kAround), arc.flightTime + kAround));
    }
    return target.reach - worst;
}

// The wider circle of 0.47 goes first. If its way is free there is no doubt; otherwise the bare
// body of 0.22 decides between grazing, a hazard and a blocked way.
std::optional<float> Proposer::DoubtOfWay(const Arc& arc, const Target& target) const {
    if (FirstObstacle(arc, target, kBodyRadius + kClearance) == Obstacle::None) return 0.0f;
    switch (FirstObstacle(arc, target, kBodyRadius)) {
        case Obstacle::None: return kDoubtOfGrazing;
        case Obstacle::Hazard: return kDoubtOfHazard;  // It may have moved by then.
        default: return std::nullopt;
    }
}

Obstacle Proposer::FirstObstacle(const Arc& arc, const Target& target, float radius) const {
    std::array<Engine::CastHit, 16> buffer;
    const Vec2 landing = target.PositionIn(arc.flightTime);
    Vec2 from = _launch.origin;
    for (int step = 1; float(step - 1) * kTraceStep < arc.flightTime; ++step) {
        const Vec2 to = _launch.PositionAt(arc.velocity, std::min(float(step) * kTraceStep, arc.flightTime));
        for (const Engine::CastHit& hit :
             Engine::Physics::CircleCast(from, radius, to - from, glm::distance(from, to), {}, buffer)) {
            const Vec2 body = from + Engine::Normalized(to - from) * hit.distance;
            const void* owner = Survey::OwnerOf(*hit.collider);
            const bool leaving =
                glm::distance(body, _launch.origin) < kRegrabDistance && (step == 1 || owner == _launch.hold);
            // At the start the body may overlap its hold and what is next to it; without this a
            // jump could be blocked before it began.
            if (leaving && (hit.distance == 0.0f || owner == _launch.hold)) continue;
            // A wider circle touches things sooner, so the tolerance grows with it: with a reach
            // of 0.5 it is 0.5 for the bare body and 0.75 for the wide trace.
            const bool arrived = glm::distance(body, landing) < target.reach + radius - kBodyRadius;
            const bool meetsRelay = target.kind == Target::Kind::Relay && owner && owner == target.owner;
            if (arrived || meetsRelay) return Obstacle::None;
            // The cast meets the target's body where it is now, while the arc is aimed at where it
            // will be.
            if (owner == target.owner && target.moving) continue;
            if (const Obstacle obstacle = Survey::ObstacleOf(*hit.collider); obstacle != Obstacle::None)
                return obstacle;
        }
        from = to;
    }
    return Obstacle::None;
}

}
