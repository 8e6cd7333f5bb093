#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "drive/route/Route.h"

namespace Drive {

/// Looks for a way from one moment of a level, past its goals in order, to the exit.
///
/// It always plays the most promising move that has not been tried, from any moment reached so far. A move promises
/// as much as it shortens the way that is left. An unfair move counts against all that follows it, and each failure
/// against the hold that it was tried from, so the search backs away from dead ends by itself.
class RouteSearch {
public:
    struct Settings {
        std::vector<Goal> goals;
        Vec2 exit;
        std::optional<Margins> fair;  ///< Without them any move that lands will do, which is quicker.
        bool trace = false;
        int patience = 0;  ///< Rehearsals without progress before a goal is given up.
    };

    RouteSearch(const Moment& start, Settings settings);

    /// The moves, with all waiting folded into them. Throws, saying where it got stuck, when there is no way.
    std::vector<Trial> Run();

private:
    /// What makes two moments the same for the search: the hold, the world's state and the goals reached.
    using Key = std::tuple<Footing, int, int, size_t, GoalSet>;

    /// How one way of jumping at one target has fared, at whatever moment.
    class Failures {
    public:
        void Add(int framesHere, Vec2 end);
        /// A failure counts most against the moments around it, so a timed move is tried again once things have moved.
        float DoubtAt(int framesHere) const;

    private:
        struct Failure {
            int framesHere;
            Vec2 end;
            float doubt;
        };

        std::vector<Failure> _failures;
    };

    /// What is known about all the moments of one key.
    struct Spot {
        float penalty = Engine::kMaxFloat;
        int frames = 0;
        float fatigue = 0.0f;
        std::map<std::tuple<int, int, int>, Failures> failures;  ///< By target and variant.
    };

    struct Option {
        Proposal proposal;
        Failures* failures = nullptr;
        int corrections = 0;
        bool tried = false;
    };

    struct Node {
        std::optional<Moment> moment;  ///< Let go when there are too many.
        const Node* parent = nullptr;
        Trial arrival;
        bool waited = false;  ///< It is its parent a little later.
        Stance stance;
        Spot* spot = nullptr;
        float penalty = 0.0f;
        int frames = 0;
        int framesHere = 0;
        std::vector<Option> options;
        bool canWait = true;
    };

    /// Waiting, when it has no option.
    struct Choice {
        Node* node = nullptr;
        Option* option = nullptr;
        float score = -Engine::kMaxFloat;
    };

    static Key KeyOf(Footing footing, Vec2 place, size_t worldState, GoalSet reached);
    size_t NextGoal(GoalSet reached) const;
    float Value(Vec2 position, GoalSet reached) const;
    float Promise(const Node& node, const Option& option) const;
    Choice BestChoice(Node& node) const;
    Choice BestChoice();

    const Node* Try(const Choice& choice);
    const Node* Arrive(Node& from, const Trial& trial, Moment moment, const Outcome& outcome);
    Node& AddNode(Node node, const Outcome& outcome);
    static void Trace(const Node& from, const Trial& trial, const Stance& end, const Node* kept);
    void Correct(Node& node, Option failed, const Outcome& outcome);
    void LimitLiveNodes();
    void GiveUpGoal();
    static std::vector<Trial> MovesTo(const Node& last);

    Settings _settings;
    std::deque<Node> _nodes;
    std::map<Key, Spot> _spots;
    GoalSet _givenUp = 0;
    const Node* _best = nullptr;
    int _rehearsalsSinceProgress = 0;
};

}
