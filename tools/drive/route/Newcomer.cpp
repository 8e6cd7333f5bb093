/*
 * Plays the jumps of somebody who does not know the route and gathers where they end. Explore
 * visits the holds of the route first, then works through a stack of further ones. Each visit
 * looks around from its hold, leaps with flawed aim at higher holds in sight and stacks the new
 * holds on which clean or flawed jumps come to rest. The sets of visited, queued and route holds
 * keep a hold from being visited twice. Report reads what the visits gathered, so it belongs after
 * Explore.
 */
#include "drive/route/Newcomer.h"

#include "drive/route/Survey.h"
#include "engine/core/Log.h"

namespace Drive {
namespace {

/// A still hold is watched for the best moment to jump at each hold in sight, from the creature's arrival, a moment
/// after the catch, until it has kept the creature as long as ends a fall. So it jumps from each hold that ends one.
constexpr int kLooks = 4;
constexpr int kLookStride = (kKeepingFrames - kSettleFrames) / (kLooks - 1);
static_assert((kKeepingFrames - kSettleFrames) % (kLooks - 1) == 0, "the last look is when the hold has kept it");
/// A hold on which the creature travels further than this while it waits moves or slides.
constexpr float kStill = 0.25f;

std::string KeyOf(const Stance& stance) {
    return stance.footing == Footing::Ground ? std::string() : std::string(stance.holdId.data());
}

}

void Newcomer::Explore(std::span<const Visit> route) {
    // All keys go in before the first visit, since a jump from an early hold can end on a later
    // one of the route, which is to wait for its own moment.
    for (const Visit& visit : route) _onRoute.insert(KeyOf(visit.arrival.stance));
    std::vector<Visit> pending;
    for (const Visit& visit : route) VisitOne(visit.moment, visit.arrival, pending);
    // The latest first keeps few copies of the game waiting.
    while (!pending.empty()) {
        // Taken off the stack before the visit, which pushes onto the same vector and could move
        // its elements.
        const Visit visit = std::move(pending.back());
        pending.pop_back();
        VisitOne(visit.moment, visit.arrival, pending);
    }
}

void Newcomer::Report(Falls& falls) const {
    falls.leaps = _leaps;
    falls.holds = _visited.size() - _visited.count("");
    // The pool does not count here: only a visit of the route can get there, so its key is in both
    // sets.
    falls.offRoute = std::ranges::count_if(_visited, [&](const std::string& id) { return !_onRoute.contains(id); });
    falls.keepers = _keepers;
    for (const auto& [id, name] : _seen) {
        if (!_visited.contains(id)) falls.unreached.push_back(name);
    }
}

void Newcomer::VisitOne(const Moment& moment, const Outcome& arrival, std::vector<Visit>& pending) {
    const Stance& stance = arrival.stance;
    const bool inPool = stance.footing == Footing::Ground;
    const std::string key = KeyOf(stance);
    if ((!inPool && (stance.footing != Footing::Hold || key.empty())) || !_visited.insert(key).second) return;

    const Looks looks = LookAround(moment, arrival);
    const bool leaps = looks.kept && !inPool;
    _keepers += leaps ? 1 : 0;
    const std::string from = DescribeHold(_engine, stance);
    // A clean jump at each hold not visited yet, the one that forgives most, puts the creature there.
    const std::map<std::pair<std::string, int>, Sight> sights = InSight(looks, key);
    std::map<std::string, const Sight*> cleanest;
    for (const auto& [aim, sight] : sights) {
        const Outcome& look = looks.outcomes[sight.look];
        // From the pool there is nothing to lose.
        if (leaps && sight.proposal.landing.y > look.stance.position.y) LeapAt(looks, sight, from, pending);
        const auto [found, added] = cleanest.try_emplace(aim.first, &sight);
        if (!added && sight.proposal.doubt < found->second->proposal.doubt) found->second = &sight;
    }
    for (const auto& [id, sight] : cleanest) {
        // The leaps above may have queued some of these holds already, so the test comes after
        // them.
        if (_visited.contains(id) || _queued.contains(id) || _onRoute.contains(id)) continue;
        Outcome landed;
        // Played without any error. What gets queued is the hold on which it lands, which need not
        // be the one aimed at.
        Moment next = looks.moments[sight->look].Branch({.move = sight->proposal.move}, landed);
        Enqueue(std::move(next), landed, pending);
    }
}

Newcomer::Looks Newcomer::LookAround(const Moment& moment, const Outcome& arrival) const {
    Looks looks;
    Outcome outcome;
    looks.moments.push_back(moment.Branch({.until = Trial::Until::Proposed}, outcome));
    looks.outcomes.push_back(outcome);
    const Vec2 start = outcome.stance.position;
    bool still = true;
    // Each look is played on from the one before, so a creature that leaves the hold ends the
    // series, and the hold does not count as keeping it.
    while (looks.moments.size() < kLooks) {
        Moment later =
            looks.moments.back().Branch({.move = {.wait = kLookStride}, .until = Trial::Until::Proposed}, outcome);
        if (!outcome.stayed) break;
        // Measured from the first look and not from the last one: drifting 0.1 with each stride
        // makes 0.3 by the third, and the hold no longer counts as still.
        still = still && glm::distance(outcome.stance.position, start) < kStill;
        looks.moments.push_back(std::move(later));
        looks.outcomes.push_back(outcome);
    }
    // Settled before the looks are cut to one below, or a moving hold could not count as a keeper.
    looks.kept = looks.moments.size() == kLooks;
    // From a hold that moves or slides a newcomer jumps at once, having no way to tell a good moment.
    if (!still || arrival.stance.footing == Footing::Ground) {
        looks.moments.erase(looks.moments.begin() + 1, looks.moments.end());
        looks.outcomes.erase(looks.outcomes.begin() + 1, looks.outcomes.end());
    }
    return looks;
}

std::map<std::pair<std::string, int>, Newcomer::Sight> Newcomer::InSight(const Looks& looks, const std::string& own) {
    std::map<std::pair<std::string, int>, Sight> sights;
    for (size_t look = 0; look < looks.outcomes.size(); ++look) {
        for (const Proposal& proposal : looks.outcomes[look].proposals()) {
            if (proposal.landsOn != Footing::Hold || proposal.aim.flightTime <= 0.0f || !proposal.inView) continue;
            const std::string id(proposal.target.data());
            if (id.empty() || id == own) continue;
            // Noted before any test of height, so a hold that is lower, or that no jump reached,
            // can turn up as unreached in the report.
            _seen.try_emplace(id, Survey::Describe(_engine, proposal.target));
            const auto [found, added] = sights.try_emplace({id, proposal.variant}, Sight{look, proposal});
            if (!added && proposal.doubt < found->second.proposal.doubt) found->second = {look, proposal};
        }
    }
    return sights;
}

void Newcomer::LeapAt(const Looks& looks, const Sight& sight, const std::string& from, std::vector<Visit>& pending) {
    const Outcome& look = looks.outcomes[sight.look];
    const std::string target = Survey::Describe(_engine, sight.proposal.target);
    const std::optional<Floor> floor = FloorUnder(_engine, _checkpoints, look.stance);
    for (const Miss& error : FairErrors()) {
        const Trial trial{
            .move = Aimed(sight.proposal.move, error), .until = Trial::Until::Rested, .longestRest = _longestFall};
        Outcome rested;
        Moment after = looks.moments[sight.look].Branch(trial, rested);
        RequireEnd(rested, trial, fmt::format("a newcomer's jump from {} at {}", from, target), error);
        // Jumping from height 12 and resting at 9 loses 3; coming to rest at 14 gives -2, which is
        // stored as a depth of 0.
        const float lost = rested.stayed ? 0.0f : look.stance.position.y - rested.stance.position.y;
        const FallEnd end = EndOf(_engine, rested);
        _leaps.push_back({.depth = std::max(lost, 0.0f),
                          .from = look.stance.position,
                          .hold = from,
                          .target = target,
                          .error = error,
                          .end = end,
                          .passed = Passed(floor, end)});
        Enqueue(std::move(after), rested, pending);
    }
}

void Newcomer::Enqueue(Moment moment, const Outcome& outcome, std::vector<Visit>& pending) {
    const std::string key = KeyOf(outcome.stance);
    if (outcome.stance.footing != Footing::Hold || key.empty() || _visited.contains(key) || _onRoute.contains(key))
        return;
    // A key stays in the set after its visit, so each hold gets onto the stack at most once.
    if (_queued.insert(key).second) pending.push_back({std::move(moment), outcome});
}

}
