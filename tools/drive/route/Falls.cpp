#include "drive/route/Falls.h"

#include "drive/Driver.h"
#include "drive/route/Climb.h"
#include "drive/route/Climber.h"
#include "engine/core/Log.h"

namespace Drive {
namespace {

constexpr int kHalfSecond = kFramesPerSecond / 2;
constexpr int kQuarterSecond = kFramesPerSecond / 4;

constexpr auto kNearMisses = [] {
    constexpr std::array kAngles{-10.0f, -5.0f, 0.0f, 5.0f, 10.0f};
    constexpr std::array kStrengths{-15.0f, -7.5f, 0.0f, 7.5f, 15.0f};
    constexpr std::array kLateness{-kHalfSecond, -kQuarterSecond, kQuarterSecond, kHalfSecond};
    std::array<Miss, kAngles.size() * kStrengths.size() - 1 + kLateness.size()> misses{};
    size_t count = 0;
    for (const float angle : kAngles) {
        for (const float strength : kStrengths) {
            if (angle != 0.0f || strength != 0.0f) misses[count++] = {.angle = angle, .strength = strength};
        }
    }
    for (const int frames : kLateness) misses[count++] = {.lateBy = frames};
    return misses;
}();

/// A tap can only be early or late, and a wait cannot be missed.
bool Applies(const Miss& miss, const Move& move) {
    if (move.gesture == Gesture::None || move.wait + miss.lateBy < 0) return false;
    return move.gesture == Gesture::Sling || (miss.angle == 0.0f && miss.strength == 0.0f);
}

Trial Missed(const Move& move, const Miss& miss) {
    Trial trial{.move = move, .lateBy = miss.lateBy, .until = Trial::Until::Rested};
    trial.move.angle += miss.angle;
    trial.move.strength = std::clamp(move.strength * (1.0f + miss.strength / 100.0f), 0.0f, 1.0f);
    return trial;
}

Fall DeepestFrom(const Moment& moment, const Stance& before, const Move& move, size_t step) {
    Fall deepest{.step = step, .from = before.place, .to = before.position};
    float lost = 0.0f;
    int tried = 0;
    for (const Miss& miss : NearMisses()) {
        if (!Applies(miss, move)) continue;
        Outcome rested;
        moment.Branch(Missed(move, miss), rested);
        const float depth = rested.stayed ? 0.0f : before.position.y - rested.stance.position.y;
        lost += std::max(depth, 0.0f);
        ++tried;
        if (depth <= deepest.depth) continue;
        deepest = {.depth = depth,
                   .step = step,
                   .from = before.place,
                   .to = rested.stance.position,
                   .restsOn = rested.stance.footing,
                   .died = rested.died,
                   .miss = miss};
    }
    deepest.meanDepth = tried > 0 ? lost / float(tried) : 0.0f;
    return deepest;
}

std::string DescribeMiss(const Miss& miss) {
    std::vector<std::string> parts;
    if (miss.angle != 0.0f)
        parts.push_back(fmt::format("{} degrees {}", std::abs(miss.angle), miss.angle > 0 ? "over" : "under"));
    if (miss.strength != 0.0f)
        parts.push_back(fmt::format("{}% {}", std::abs(miss.strength), miss.strength > 0 ? "strong" : "weak"));
    if (miss.lateBy != 0) {
        parts.push_back(fmt::format("{} s {}", float(std::abs(miss.lateBy)) / kFramesPerSecond,
                                    miss.lateBy > 0 ? "late" : "early"));
    }
    return fmt::format("{}", fmt::join(parts, " and "));
}

std::string DescribeRest(const Fall& fall) {
    const std::string at = fmt::format("({:.1f}, {:.1f})", fall.to.x, fall.to.y);
    if (fall.died) return "dies, and is put back at " + at;
    switch (fall.restsOn) {
        case Footing::Ground: return "to the pool";
        case Footing::Hold: return "to a hold at " + at;
        case Footing::Blaster: return "into a blaster at " + at;
        default: return "and is lost at " + at;
    }
}

}

std::span<const Miss> NearMisses() {
    return kNearMisses;
}

std::vector<Fall> MeasureFalls(Driver& driver, const Route& route) {
    Climber climber(driver);
    Moment moment = climber.Freeze();
    const std::vector<Move> moves = PlanClimb(climber, moment, route);
    Outcome outcome;
    moment.Branch({}, outcome);
    std::vector<Fall> falls;
    for (size_t index = 0; index < moves.size(); ++index) {
        // From the pool there is nothing to lose.
        const Stance before = outcome.stance;
        if (before.footing != Footing::Ground) falls.push_back(DeepestFrom(moment, before, moves[index], index + 1));
        Moment next = moment.Branch({.move = moves[index]}, outcome);
        moment = std::move(next);
    }
    if (outcome.stance.footing != Footing::Exit) throw Engine::Error("the climb went differently from its rehearsal");
    return falls;
}

std::string Describe(const Fall& fall) {
    return fmt::format("{:.1f} from ({:.1f}, {:.1f}) at step {}, {}, {}", fall.depth, fall.from.x, fall.from.y,
                       fall.step, DescribeMiss(fall.miss), DescribeRest(fall));
}

}
