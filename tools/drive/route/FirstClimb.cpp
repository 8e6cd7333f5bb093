#include "drive/route/FirstClimb.h"

#include "drive/Driver.h"
#include "drive/route/Climber.h"
#include "drive/route/Falls.h"
#include "drive/route/Launch.h"
#include "drive/route/Proposer.h"
#include "elements/kit/AbstractPointBasedElement.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/TypeInfo.h"
#include "game/GameEngine.h"
#include "game/level/AbstractElement.h"

namespace Drive {
namespace {

using Pelmo::Game::AbstractElement;
using Pelmo::Game::Elements::AbstractPointBasedElement;

/// A hold this little higher is not yet a way up.
constexpr float kLeastRise = 0.3f;
/// Looks in a row that find nothing in reach, after which the climb has met a wall.
constexpr int kLongestIdle = 10;
/// Falls shallower than this are the creature settling.
constexpr float kLeastFall = 0.05f;

/// A pad that throws what lands on its face, which is aimed at as a hold is. Walls that throw are holds' walls to a
/// newcomer; funnels, flowers and the like are not seen as a way up.
const AbstractElement* PadOf(const Target& target) {
    if (target.kind != Target::Kind::Relay) return nullptr;
    const auto* element = static_cast<const AbstractElement*>(target.owner);
    const Engine::TypeInfo* type = element ? Engine::Types::Find(typeid(*element)) : nullptr;
    const bool throws = type && (type->name.ends_with("BounceElement") || type->name.ends_with("BounceWallElement"));
    return throws ? element : nullptr;
}

bool IsSeen(const Target& target, const Launch& launch) {
    const bool holds = target.kind == Target::Kind::Hold || target.kind == Target::Kind::Exit || PadOf(target);
    return holds && target.owner != launch.hold && launch.view.Contains(target.position);
}

/// A jump that meets a pad from behind falls off it.
bool MeetsFace(const Proposal& arc, const Target& target, const Launch& launch) {
    const AbstractElement* pad = PadOf(target);
    if (!pad || dynamic_cast<const AbstractPointBasedElement*>(pad)) return true;
    const Vec2 velocity = Engine::Direction(arc.move.angle) * arc.move.strength * launch.fullSpeed;
    const Vec2 arrival = velocity + launch.gravity * arc.aim.flightTime;
    return glm::dot(arrival, pad->transform().up()) < 0.0f;
}

/// What a newcomer jumps at, and how.
struct Jump {
    Move move;
    PlacementId target{};
};

std::vector<Target> ByDistance(const Launch& launch, std::vector<Target> targets) {
    std::ranges::stable_sort(targets, {},
                             [&](const Target& target) { return glm::distance(target.position, launch.origin); });
    return targets;
}

/// The most forgiving clear jump at the nearest of the targets that can be reached, as it is aimed before any error.
std::optional<Jump> AimAtNearest(const Launch& launch, const std::vector<Target>& targets) {
    const Proposer proposer(launch, {}, 0);
    for (const Target& target : ByDistance(launch, targets)) {
        for (const Proposal& arc : proposer.ProposeAt(target)) {
            if (MeetsFace(arc, target, launch)) return Jump{arc.move, target.placement};
        }
    }
    return std::nullopt;
}

/// The slowest jump that would reach the nearest target if nothing were in the way, such as the rest of the pad that
/// the creature leaves, which takes it again higher up.
std::optional<Jump> AimStraightAtNearest(const Launch& launch, const std::vector<Target>& targets) {
    constexpr float kShortestFlight = 0.2f;
    constexpr float kLongestFlight = 2.0f;
    constexpr float kFlightStep = 1.0f / kFramesPerSecond;
    for (const Target& target : ByDistance(launch, targets)) {
        std::optional<Vec2> slowest;
        for (float flight = kShortestFlight; flight < kLongestFlight; flight += kFlightStep) {
            const Vec2 velocity = launch.VelocityTo(target.PositionIn(flight), flight);
            const float speed = glm::length(velocity);
            if (speed < launch.leastSpeed || speed > launch.fullSpeed) continue;
            if (!slowest || speed < glm::length(*slowest)) slowest = velocity;
        }
        if (slowest) return Jump{launch.MoveFor(*slowest), target.placement};
    }
    return std::nullopt;
}

/// At the nearest hold above that is on the screen, by a clear way if there is one; with none in reach, a hop to any
/// other, to see what changes.
std::optional<Jump> AimAsNewcomer(const Pelmo::Game::GameEngine& engine) {
    const Launch launch = Launch::Of(engine);
    std::vector<Target> seen = Survey::TargetsAround(launch.origin);
    std::erase_if(seen, [&](const Target& target) { return !IsSeen(target, launch); });
    std::vector<Target> above = seen;
    std::erase_if(above, [&](const Target& target) { return target.position.y < launch.origin.y + kLeastRise; });
    if (std::optional<Jump> jump = AimAtNearest(launch, above)) return jump;
    if (std::optional<Jump> jump = AimStraightAtNearest(launch, above)) return jump;
    return AimAtNearest(launch, seen);
}

class FirstClimber {
public:
    FirstClimber(Driver& driver, const FirstClimbSettings& settings)
        : _driver(driver),
          _climber(driver),
          _settings(settings),
          _aimFrames(Engine::RoundToInt(settings.aimSeconds * kFramesPerSecond)),
          _random(settings.seed) {}

    FirstClimb Climb() {
        const int startFrame = _driver.frame();
        Outcome rested = Play({.wait = _aimFrames});
        Stance from = rested.stance;
        Leap jump = WaitingOn(from);
        int idle = 0;
        while (_climb.slings < _settings.maxSlings && !rested.restless) {
            if (rested.stance.footing == Footing::Exit) {
                _climb.reachedExit = true;
                break;
            }
            const bool died = jump.end.died || rested.died;
            jump.end = EndOf(_climber.engine(), rested);
            jump.end.died = died;
            // The pool, and a checkpoint after a death, keep the creature without a hold's say, so it has yet to look
            // round there. A blaster that does not fire is a wall to a newcomer, who does not tap.
            const Footing footing = rested.stance.footing;
            if (footing == Footing::Blaster && ++idle > kLongestIdle) break;
            if (footing == Footing::Blaster || (!rested.stayed && (footing != Footing::Hold || rested.died))) {
                rested = Play({.wait = _aimFrames});
                continue;
            }
            Note(from, rested.stance, jump);
            from = rested.stance;
            jump = WaitingOn(from);
            // Nothing in reach: a moving hold may bring something, and otherwise the climb has met a wall.
            const std::optional<Jump> aimed = AimAsNewcomer(_climber.engine());
            if (!aimed && ++idle > kLongestIdle) break;
            if (!aimed) {
                rested = Play({.wait = _aimFrames});
                continue;
            }
            idle = 0;
            jump.target = Survey::Describe(_climber.engine(), aimed->target);
            jump.error = Error();
            rested = Play(Aimed(aimed->move, jump.error));
            ++_climb.slings;
        }
        _climb.seconds = float(_driver.frame() - startFrame) / kFramesPerSecond;
        return _climb;
    }

private:
    /// Follows the move to where the creature rests: on a hold that keeps it as long as the newcomer takes to aim, so
    /// that it jumps again from there at once, in the pool, in the exit or where a death puts it back.
    Outcome Play(const Move& move) {
        return _climber.Play(
            {.move = move, .until = Trial::Until::Rested, .longestRest = kLongestFall, .keepingFrames = _aimFrames});
    }

    /// What follows if it does not jump.
    Leap WaitingOn(const Stance& stance) const {
        return {.from = stance.position, .hold = DescribeHold(_climber.engine(), stance), .target = "nothing"};
    }

    Miss Error() {
        const auto sign = [this] { return _random.Value() < 0.5f ? -1.0f : 1.0f; };
        // The angle's sign is drawn first, as the braces order them.
        return {.angle = sign() * _settings.error.angle, .strength = sign() * _settings.error.strength};
    }

    /// `jump` left `from`, or the creature waited there, and it came to rest at `to`, as `jump.end` tells if it fell.
    void Note(const Stance& from, const Stance& to, Leap& jump) {
        if (to.footing == Footing::Hold) _climb.highest = std::max(_climb.highest, to.position.y);
        const float depth = from.position.y - to.position.y;
        if (_settings.trace) {
            Engine::Log::Info("from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}){}", from.position.x, from.position.y,
                              to.position.x, to.position.y, jump.end.died ? ", died" : "");
        }
        if (depth < kLeastFall) return;
        jump.depth = depth;
        jump.passed = Passed(FloorUnder(_climber.engine(), _climber.checkpoints(), from), jump.end);
        _climb.falls.push_back({jump, _climb.slings});
    }

    Driver& _driver;
    Climber _climber;
    FirstClimbSettings _settings;
    int _aimFrames;
    Engine::RandomGenerator _random;
    FirstClimb _climb;
};

}

FirstClimb ClimbAsNewcomer(Driver& driver, const FirstClimbSettings& settings) {
    return FirstClimber(driver, settings).Climb();
}

std::string Describe(const FirstClimbFall& fall) {
    return fmt::format("{} after {} slings", Describe(static_cast<const Leap&>(fall)), fall.sling);
}

}
