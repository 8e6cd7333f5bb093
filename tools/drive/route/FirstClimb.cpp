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

std::vector<Target> ByDistance(const Launch& launch, std::vector<Target> targets) {
    std::ranges::stable_sort(targets, {},
                             [&](const Target& target) { return glm::distance(target.position, launch.origin); });
    return targets;
}

/// The most forgiving clear jump at the nearest of the targets that can be reached, as it is aimed before any error.
std::optional<Move> AimAtNearest(const Launch& launch, const std::vector<Target>& targets) {
    const Proposer proposer(launch, {}, 0);
    for (const Target& target : ByDistance(launch, targets)) {
        for (const Proposal& arc : proposer.ProposeAt(target)) {
            if (MeetsFace(arc, target, launch)) return arc.move;
        }
    }
    return std::nullopt;
}

/// The slowest jump that would reach the nearest target if nothing were in the way, such as the rest of the pad that
/// the creature leaves, which takes it again higher up.
std::optional<Move> AimStraightAtNearest(const Launch& launch, const std::vector<Target>& targets) {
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
        if (slowest) return launch.MoveFor(*slowest);
    }
    return std::nullopt;
}

/// At the nearest hold above that is on the screen, by a clear way if there is one; with none in reach, a hop to any
/// other, to see what changes.
std::optional<Move> AimAsNewcomer(const Pelmo::Game::GameEngine& engine) {
    const Launch launch = Launch::Of(engine);
    std::vector<Target> seen = Survey::TargetsAround(launch.origin);
    std::erase_if(seen, [&](const Target& target) { return !IsSeen(target, launch); });
    std::vector<Target> above = seen;
    std::erase_if(above, [&](const Target& target) { return target.position.y < launch.origin.y + kLeastRise; });
    if (std::optional<Move> move = AimAtNearest(launch, above)) return move;
    if (std::optional<Move> move = AimStraightAtNearest(launch, above)) return move;
    return AimAtNearest(launch, seen);
}

class FirstClimber {
public:
    FirstClimber(Driver& driver, const FirstClimbSettings& settings)
        : _driver(driver), _climber(driver), _settings(settings), _random(settings.seed) {}

    FirstClimb Climb() {
        const int startFrame = _driver.frame();
        const int aimFrames = Engine::RoundToInt(_settings.aimSeconds * kFramesPerSecond);
        Stance from = _climber.Play({}).stance;
        Fall fall;
        int idle = 0;
        while (_climb.slings < _settings.maxSlings) {
            const std::optional<Stance> footing = Follow(fall);
            if (!footing) break;
            if (footing->footing == Footing::Exit) {
                _climb.reachedExit = true;
                break;
            }
            // Looking and aiming take a while after landing, and a hold that lets go meanwhile drops the creature.
            const Outcome look = _climber.Play({.move = {.wait = aimFrames}, .until = Trial::Until::Landed});
            if (!look.stayed) {
                fall.dropped = true;
                continue;
            }
            Note(from, look.stance, std::exchange(fall, {}));
            from = look.stance;
            // Nothing in reach: a moving hold may bring something, and otherwise the climb has met a wall.
            const std::optional<Move> aimed = AimAsNewcomer(_climber.engine());
            if (!aimed && ++idle > kLongestIdle) break;
            if (!aimed) continue;
            idle = 0;
            _climber.Play({.move = Missed(*aimed), .until = Trial::Until::Landed});
            ++_climb.slings;
        }
        _climb.seconds = float(_driver.frame() - startFrame) / kFramesPerSecond;
        return _climb;
    }

private:
    /// What happened on the way from one hold to the next that is aimed from.
    struct Fall {
        bool died = false;
        bool dropped = false;
    };

    /// Runs on until the creature is on something to jump from, or in the exit, through deaths and holds that let go.
    /// None when that does not come in the time that a fall may take.
    std::optional<Stance> Follow(Fall& fall) {
        Stance stance = _climber.Play({}).stance;
        for (int frame = 0; frame < kLongestFall; ++frame) {
            const Footing footing = stance.footing;
            if (footing == Footing::Hold || footing == Footing::Ground || footing == Footing::Exit) return stance;
            fall.died = fall.died || footing == Footing::Lost;
            stance = _climber.Play({.move = {.wait = 1}, .until = Trial::Until::Landed}).stance;
        }
        return std::nullopt;
    }

    Move Missed(const Move& move) {
        const auto sign = [this] { return _random.Value() < 0.5f ? -1.0f : 1.0f; };
        // The angle's sign is drawn first, as the braces order them.
        return Aimed(move, {.angle = sign() * _settings.angleError, .strength = sign() * _settings.strengthError});
    }

    void Note(const Stance& from, const Stance& to, const Fall& fall) {
        if (to.footing == Footing::Hold) _climb.highest = std::max(_climb.highest, to.position.y);
        const float depth = from.position.y - to.position.y;
        if (_settings.trace) {
            Engine::Log::Info("from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}){}{}", from.position.x, from.position.y,
                              to.position.x, to.position.y, fall.dropped ? ", let go" : "", fall.died ? ", died" : "");
        }
        if (depth < kLeastFall) return;
        _climb.falls.push_back({.depth = depth,
                                .from = from.place,
                                .to = to.position,
                                .restsOn = to.footing,
                                .died = fall.died,
                                .dropped = fall.dropped,
                                .sling = _climb.slings});
    }

    Driver& _driver;
    Climber _climber;
    FirstClimbSettings _settings;
    Engine::RandomGenerator _random;
    FirstClimb _climb;
};

}

FirstClimb ClimbAsNewcomer(Driver& driver, const FirstClimbSettings& settings) {
    return FirstClimber(driver, settings).Climb();
}

std::string Describe(const FirstClimbFall& fall) {
    const std::string at = fmt::format("({:.1f}, {:.1f})", fall.to.x, fall.to.y);
    std::string rest = fall.restsOn == Footing::Ground ? "to the pool" : "to a hold at " + at;
    if (fall.died) rest = "dies, and is put back at " + at;
    return fmt::format("{:.1f} from ({:.1f}, {:.1f}) after {} slings, {}{}", fall.depth, fall.from.x, fall.from.y,
                       fall.sling, fall.dropped ? "let go, " : "", rest);
}

}
