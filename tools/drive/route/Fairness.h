#pragma once

#include <string>

#include "drive/route/Route.h"

namespace Drive {

/// The least margins that are fair to a hand.
Margins FairMargins(ChallengeType challenge);

/// Finds out how forgiving one move is, by playing it slightly wrong.
class MarginProbe {
public:
    /// `outcome` is what the move led to from `from`. All three must outlive the probe.
    MarginProbe(const Moment& from, const Trial& trial, const Outcome& outcome)
        : _from(from), _trial(trial), _outcome(outcome) {}

    bool IsFair(const Margins& fair) const;
    /// The move's own margins, as far as they are below `limit`, which saves trying the wider ones.
    Margins Measure(const Margins& limit) const;

private:
    bool AllowsAngle(float degrees) const;
    bool AllowsStrength(float percent) const;
    bool AllowsWindow(float seconds) const;
    bool Lands(Trial trial) const;

    const Moment& _from;
    const Trial& _trial;
    const Outcome& _outcome;
};

}
