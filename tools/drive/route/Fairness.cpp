/*
 * Replays a move from the moment it was made, with angle, strength or timing slightly off, to
 * learn how much error it bears. The Allows methods build the slips, and Lands plays each one in a
 * branch of _from and compares its end with _outcome. IsFair asks about one given set of margins,
 * while Measure searches the lists for the widest that pass.
 */
#include "drive/route/Fairness.h"

namespace Drive {
namespace {

/// The margins that are tried, widest first.
constexpr std::array kAngles{8.0f, 6.0f, 4.5f, 3.0f, 2.0f, 1.0f};
constexpr std::array kStrengths{10.0f, 7.5f, 5.0f, 3.5f, 2.0f, 1.0f};
constexpr std::array kWindows{1.0f, 0.5f, 0.25f, 0.12f, 0.06f};

/// A slip that ends on another hold is harmless when that is at most this much lower.
constexpr float kHarmlessDrop = 0.5f;

// The limit is checked before `allows`, which plays trials. With a limit of 5 the angles 8 and 6
// are skipped unplayed and 4.5 is the first one tried; 0 means that none passed.
float Widest(std::span<const float> margins, float limit, const std::function<bool(float)>& allows) {
    const auto found = std::ranges::find_if(margins, [&](float margin) { return margin <= limit && allows(margin); });
    return found == margins.end() ? 0.0f : *found;
}

}

Margins FairMargins(ChallengeType challenge) {
    // These values also stand in the lists above, so Measure can return them in full when they are
    // its limit.
    return {.angle = 3.0f, .strength = 5.0f, .window = challenge == ChallengeType::Nightmare ? 0.12f : 0.25f};
}

bool MarginProbe::IsFair(const Margins& fair) const {
    // The recorded view check comes first because it costs no trial.
    return _outcome.landedInView && AllowsStrength(fair.strength) && AllowsAngle(fair.angle) &&
           AllowsWindow(fair.window);
}

Margins MarginProbe::Measure(const Margins& limit) const {
    return {Widest(kAngles, limit.angle, [this](float margin) { return AllowsAngle(margin); }),
            Widest(kStrengths, limit.strength, [this](float margin) { return AllowsStrength(margin); }),
            Widest(kWindows, limit.window, [this](float margin) { return AllowsWindow(margin); })};
}

bool MarginProbe::AllowsAngle(float degrees) const {
    return _trial.move.gesture != Gesture::Sling ||
           std::ranges::all_of(std::array{-degrees, degrees}, [&](float error) {
               Trial slip = _trial;
               slip.move.angle += error;
               return Lands(slip);
           });
}

bool MarginProbe::AllowsStrength(float percent) const {
    return _trial.move.gesture != Gesture::Sling ||
           std::ranges::all_of(std::array{-percent, percent}, [&](float error) {
               Trial slip = _trial;
               // A sling cannot exceed full strength: 0.98 with 5% more is played as 1.
               slip.move.strength = std::min(1.0f, slip.move.strength * (1.0f + error / 100.0f));
               return Lands(slip);
           });
}

// The window may lie anywhere around the move. A person who is early or late follows the target with the aim line,
// or keeps the aim where nothing has moved.
bool MarginProbe::AllowsWindow(float seconds) const {
    if (_trial.move.gesture == Gesture::None) return true;
    const auto landsWhenLate = [this](int frames) {
        Trial slip = _trial;
        slip.lateBy = frames;
        Trial aimedAgain = slip;
        aimedAgain.aimAgain = true;
        // A move cannot be made before its moment, so a slip earlier than the wait allows fails
        // unplayed.
        return slip.move.wait + frames >= 0 && (Lands(aimedAgain) || Lands(slip));
    };
    const int window = Engine::RoundToInt(seconds * kFramesPerSecond);
    // The window lies wholly after the move, wholly before it, or half on each side. For 15 frames
    // that is +15, -15, or both -7 and +7.
    return landsWhenLate(window) || landsWhenLate(-window) || (landsWhenLate(-window / 2) && landsWhenLate(window / 2));
}

bool MarginProbe::Lands(Trial trial) const {
    trial.until = Trial::Until::Landed;
    Outcome slipped;
    _from.Branch(trial, slipped);

    const Stance& meant = _outcome.stance;
    const Stance& got = slipped.stance;
    if (got.footing == Footing::Lost || slipped.stayed) return false;
    if (got.footing == Footing::Exit) return true;
    if (got.footing == meant.footing && IsSamePlace(got.place, meant.place)) return true;
    // The same hold counts even if it has moved since and its place no longer matches.
    if (got.hold && got.hold == meant.hold) return true;
    const bool bothHold = got.footing == Footing::Hold && meant.footing == Footing::Hold;
    // Falling back to the start is no success, even though it is a hold. Meant for height 20,
    // another hold must end above 19.5.
    return bothHold && !slipped.cameBack && got.position.y > meant.position.y - kHarmlessDrop;
}

}
