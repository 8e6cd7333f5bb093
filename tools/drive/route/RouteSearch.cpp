/*
 * Finds a way to the exit by playing jumps and growing a tree of the moments they lead to. Each
 * round of Run picks the choice with the highest score among the live nodes, an untried proposal
 * or a short wait, lets Try play it and Arrive decide whether the result is worth a node. Nodes at
 * the same spot share its fatigue and its record of failures, which lower the score of what keeps
 * failing there. When progress stalls the next goal is given up, and at the exit MovesTo reads the
 * moves back along the parents.
 */
#include "drive/route/RouteSearch.h"

#include "drive/route/Fairness.h"
#include "engine/core/Log.h"

namespace Drive {
namespace {

// Scores are in units of height.
constexpr float kGoalBonus = 6.0f;
constexpr float kSwitchBonus = 5.0f;
/// More than the goal and the height that a few moves beyond it win, also at a collectable: otherwise the search climbs
/// on from the first unfair way that it tries, without trying the others from the same place.
constexpr float kUnfairPenalty = 24.0f;
constexpr float kRevisitDoubt = 10.0f;
constexpr float kDoubtPerFailure = 0.6f;
/// A failure that ends where the last one did is probably not a matter of timing.
constexpr float kDoubtPerRepeat = 2.5f;
constexpr float kFramesToForget = 40.0f;
constexpr float kShareNeverForgotten = 0.12f;
constexpr float kFatiguePerFailure = 0.2f;
constexpr float kFatiguePerWait = 0.03f;
constexpr float kCostOfWaiting = 0.3f;
constexpr float kCostPerSecondWaited = 0.4f;
constexpr float kHopeOfWaiting = 0.5f;

constexpr float kPlaceGrid = 0.5f;
constexpr int kMuchSooner = 3 * kFramesPerSecond;
constexpr int kLongestWait = 14 * kFramesPerSecond;
constexpr int kMaxCorrections = 3;
constexpr float kLeastMiss = 0.2f;
constexpr float kWidestMiss = 4.0f;
/// Each is a process.
constexpr size_t kMaxLiveNodes = 150;

int WaitStride(Footing footing) {
    return footing == Footing::Air ? 4 : footing == Footing::Blaster ? 6 : 10;
}

// Rounds to half units: 3.1 and 3.2 share cell 6, while 3.3 goes to 7.
int Cell(float coordinate) {
    return Engine::RoundToInt(coordinate / kPlaceGrid);
}

}

void RouteSearch::Failures::Add(int framesHere, Vec2 end) {
    const bool repeated = !_failures.empty() && glm::distance(_failures.back().end, end) < kLeastMiss;
    _failures.push_back({framesHere, end, repeated ? kDoubtPerRepeat : kDoubtPerFailure});
}

float RouteSearch::Failures::DoubtAt(int framesHere) const {
    float doubt = 0.0f;
    for (const Failure& failure : _failures) {
        // A failure 20 frames away counts 0.56 of its doubt, so 0.6 becomes about 0.34; at 40
        // frames 0.12 of it is left.
        const float apart = float(std::abs(framesHere - failure.framesHere)) / kFramesToForget;
        doubt += failure.doubt * Engine::Lerp(1.0f, kShareNeverForgotten, apart);
    }
    return doubt;
}

RouteSearch::RouteSearch(const Moment& start, Settings settings) : _settings(std::move(settings)) {
    const Trial look{.until = Trial::Until::Proposed};
    Outcome outcome;
    Moment moment = start.Branch(look, outcome);
    const Stance& stance = outcome.stance;
    Spot& spot = _spots[KeyOf(stance.footing, stance.place, stance.worldState, stance.reached)];
    spot.penalty = 0.0f;
    // Node parents and _best are plain pointers, so nodes have to keep their address while others
    // are added.
    _best = &AddNode({.moment = std::move(moment), .arrival = look, .spot = &spot}, outcome);
}

std::vector<Trial> RouteSearch::Run() {
    for (;;) {
        const Choice choice = BestChoice();
        // Counted only when there is something to play. GiveUpGoal throws once no goal is left,
        // which is the other way out of this loop.
        if (!choice.node || ++_rehearsalsSinceProgress > _settings.patience) {
            GiveUpGoal();
            continue;
        }
        const Node* node = Try(choice);
        if (!node) continue;
        if (node->stance.footing == Footing::Exit) return MovesTo(*node);
        if (!node->waited && Value(node->stance.position, node->stance.reached) >
                                 Value(_best->stance.position, _best->stance.reached) + kPlaceGrid) {
            _best = node;
            _rehearsalsSinceProgress = 0;
        }
        LimitLiveNodes();
    }
}

RouteSearch::Key RouteSearch::KeyOf(Footing footing, Vec2 place, size_t worldState, GoalSet reached) {
    return {footing, Cell(place.x), Cell(place.y), worldState, reached};
}

size_t RouteSearch::NextGoal(GoalSet reached) const {
    // The lowest goal that is neither reached nor given up: with bits 0 and 2 set it is 1. With
    // none left it is the number of goals.
    return std::min<size_t>(std::countr_one(reached | _givenUp), _settings.goals.size());
}

float RouteSearch::Value(Vec2 position, GoalSet reached) const {
    float value = 0.0f;
    for (size_t index = NextGoal(reached); index < _settings.goals.size(); ++index) {
        if ((reached | _givenUp) & GoalBit(index)) continue;
        const Vec2 goal = _settings.goals[index].position;
        // The exchange moves the position on to the goal, so the distances add up to a path
        // through the open goals in order. With a goal 4 away and the exit 10 beyond it, the value
        // is -4 - 6 - 10 = -20, and -10 once the goal is taken.
        value -= glm::distance(std::exchange(position, goal), goal) + kGoalBonus;
    }
    return value - glm::distance(position, _settings.exit);
}

float RouteSearch::Promise(const Node& node, const Option& option) const {
    const Proposal& proposal = option.proposal;
    const GoalSet reached = node.stance.reached | proposal.reaches;
    float promise = Value(proposal.landing, reached) - proposal.doubt - option.failures->DoubtAt(node.framesHere);
    // Returns before the lookup below, whose key holds the present world state and would not fit
    // the changed one.
    if (proposal.changesWorld) return promise + kSwitchBonus;
    if (!proposal.landsOn) return promise;

    const auto known = _spots.find(KeyOf(*proposal.landsOn, proposal.aim.place, node.stance.worldState, reached));
    // A spot known only at a higher penalty is not marked down, since this way could improve on
    // it.
    return known != _spots.end() && known->second.penalty <= node.penalty ? promise - kRevisitDoubt : promise;
}

RouteSearch::Choice RouteSearch::BestChoice(Node& node) const {
    Choice best;
    if (!node.moment) return best;
    // Whatever has failed here may work a little later.
    float later = Value(node.stance.position, node.stance.reached) + kHopeOfWaiting;
    for (Option& option : node.options) {
        const float promise = Promise(node, option);
        if (option.tried) {
            // What was tried here is not offered again, but it keeps up the worth of waiting, as
            // its failures weigh less at a later frame.
            later = std::max(later, promise - kCostOfWaiting);
        } else if (promise > best.score) {
            best = {&node, &option, promise};
        }
    }
    if (node.canWait && later > best.score) best = {&node, nullptr, later};
    // These costs are the same for each choice of the node, so they matter only against other
    // nodes; three seconds of waiting cost 1.2.
    best.score -= node.penalty + node.spot->fatigue + kCostPerSecondWaited * float(node.framesHere) / kFramesPerSecond;
    return best;
}

RouteSearch::Choice RouteSearch::BestChoice() {
    Choice best;
    for (Node& node : _nodes) {
        const Choice choice = BestChoice(node);
        if (choice.node && choice.score > best.score) best = choice;
    }
    return best;
}

const RouteSearch::Node* RouteSearch::Try(const Choice& choice) {
    Node& from = *choice.node;
    Trial trial{.move = {.wait = WaitStride(from.stance.footing)}, .until = Trial::Until::Proposed};
    if (choice.option) {
        choice.option->tried = true;
        trial.move = choice.option->proposal.move;
        trial.aim = choice.option->proposal.aim;
        trial.aimAgain = choice.option->corrections > 0;
    } else {
        from.canWait = false;
    }

    Outcome outcome;
    Moment moment = from.moment->Branch(trial, outcome);
    trial.move = outcome.move;
    trial.aimAgain = false;
    const Node* node = Arrive(from, trial, std::move(moment), outcome);

    if (_settings.trace) Trace(from, trial, outcome.stance, node);

    if (!choice.option) {
        from.spot->fatigue += kFatiguePerWait;
    } else if (!node || node->penalty > from.penalty) {
        from.spot->fatigue += kFatiguePerFailure;
        choice.option->failures->Add(from.framesHere, outcome.stance.position);
        // Comes last and passes a copy, for the added option may move the one that the choice
        // points to.
        Correct(from, *choice.option, outcome);
    }
    return node;
}

const RouteSearch::Node* RouteSearch::Arrive(Node& from, const Trial& trial, Moment moment, const Outcome& outcome) {
    const Stance& stance = outcome.stance;
    // An exit taken while a goal is still open is refused, or the search would end without that
    // goal.
    const bool leavesGoals = stance.footing == Footing::Exit && NextGoal(stance.reached) < _settings.goals.size();
    if (stance.footing == Footing::Lost || leavesGoals) return nullptr;

    Node node{.moment = std::move(moment), .parent = &from, .arrival = trial, .spot = from.spot};
    node.penalty = from.penalty;
    node.frames = from.frames + outcome.frames;
    if (outcome.stayed) {
        if (trial.move.gesture != Gesture::None) return nullptr;
        node.waited = true;
        node.framesHere = from.framesHere + outcome.frames;
        node.canWait = node.framesHere < kLongestWait;
        return &AddNode(std::move(node), outcome);
    }

    Spot& spot = _spots[KeyOf(stance.footing, stance.place, stance.worldState, stance.reached)];
    const auto improves = [&] {
        // At equal penalty the new way has to be more than three seconds sooner, or places would
        // be searched over again for small gains.
        return node.penalty < spot.penalty || (node.penalty == spot.penalty && node.frames < spot.frames - kMuchSooner);
    };
    // Asked before the probe to spare it for ways that are dropped anyhow, and after it because
    // the penalty may have grown.
    if (!improves()) return nullptr;
    if (_settings.fair && !MarginProbe(*from.moment, trial, outcome).IsFair(*_settings.fair))
        node.penalty += kUnfairPenalty;
    if (!improves()) return nullptr;

    // The failures move over, since options of earlier nodes point into them and the new node goes
    // on counting them.
    spot = {.penalty = node.penalty, .frames = node.frames, .failures = std::move(spot.failures)};
    node.spot = &spot;
    return &AddNode(std::move(node), outcome);
}

RouteSearch::Node& RouteSearch::AddNode(Node node, const Outcome& outcome) {
    node.stance = outcome.stance;
    for (const Proposal& proposal : outcome.proposals()) {
        const Vec2 target = proposal.aim.place;
        node.options.push_back({proposal, &node.spot->failures[{Cell(target.x), Cell(target.y), proposal.variant}]});
    }
    return _nodes.emplace_back(std::move(node));
}

void RouteSearch::Trace(const Node& from, const Trial& trial, const Stance& end, const Node* kept) {
    using boost::describe::enum_to_string;
    if (kept && kept->waited) return;
    const char* verdict = !kept ? "no use" : kept->penalty > from.penalty ? "unfair" : "kept";
    Engine::Log::Info("({:.1f}, {:.1f}) +{} frames: {} {} {} at ({:.1f}, {:.1f}) ends {} ({:.1f}, {:.1f}), {}",
                      from.stance.position.x, from.stance.position.y, from.framesHere,
                      enum_to_string(trial.move.gesture, ""), trial.move.angle, trial.move.strength, trial.aim.place.x,
                      trial.aim.place.y, enum_to_string(end.footing, ""), end.position.x, end.position.y, verdict);
}

// A jump that missed for a reason unknown to ballistics, such as wind, is tried again as far to the other side.
void RouteSearch::Correct(Node& node, Option failed, const Outcome& outcome) {
    const float miss = glm::length(outcome.miss);
    if (failed.corrections >= kMaxCorrections || miss < kLeastMiss || miss > kWidestMiss) return;
    // A miss of 0.5 to the right shifts the aim 0.5 to the left, and further misses add to that.
    // The copy is untried but shares the failures of the original.
    failed.proposal.aim.offset -= outcome.miss;
    ++failed.corrections;
    failed.tried = false;
    node.options.push_back(failed);
}

void RouteSearch::LimitLiveNodes() {
    if (std::ranges::count_if(_nodes, [](const Node& node) { return node.moment.has_value(); }) <= int(kMaxLiveNodes))
        return;
    // Moments of waiting go first, since there is always an earlier one of the same hold.
    std::vector<std::tuple<bool, float, size_t>> ranked;
    for (size_t index = 0; index < _nodes.size(); ++index) {
        Node& node = _nodes[index];
        // False sorts first, so a waiting moment that can wait no further goes before the others,
        // and among equals the lowest score goes.
        if (node.moment) ranked.emplace_back(!node.waited || node.canWait, BestChoice(node).score, index);
    }
    // One is enough, as a round adds at most one node. The node itself stays, for its children
    // need it in MovesTo.
    _nodes[std::get<size_t>(std::ranges::min(ranked))].moment.reset();
}

void RouteSearch::GiveUpGoal() {
    const Stance& stance = _best->stance;
    const size_t goal = NextGoal(stance.reached);
    if (goal == _settings.goals.size()) {
        const auto highest =
            std::ranges::max_element(_nodes, {}, [](const Node& node) { return node.stance.position.y; });
        throw Engine::Error("stuck: no way on from ({:.1f}, {:.1f}); the highest place reached is ({:.1f}, {:.1f})",
                            stance.position.x, stance.position.y, highest->stance.position.x,
                            highest->stance.position.y);
    }
    _givenUp |= GoalBit(goal);
    _rehearsalsSinceProgress = 0;
    for (auto& [key, spot] : _spots) spot.fatigue = 0.0f;
}

std::vector<Trial> RouteSearch::MovesTo(const Node& last) {
    std::vector<Trial> moves;
    for (const Node* node = &last; node->parent; node = node->parent) {
        if (node->waited) {
            // Walking back, the move after a wait is already in the list: two waits of 10 before a
            // jump make it wait 20 longer. So the last node must not be a wait.
            moves.back().move.wait += node->arrival.move.wait;
        } else {
            moves.push_back(node->arrival);
        }
    }
    std::ranges::reverse(moves);
    return moves;
}

}
