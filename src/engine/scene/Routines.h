#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Recycled.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

/// A started routine, with the inner ones that it is awaiting. Handles to it go null when it ends.
class RunningRoutine final : public Object, public Recycled {
public:
    RunningRoutine(Component& owner, Routine routine, std::string_view callName);

    void Resume();
    void Stop();

    void WaitFor(Wait wait);
    void Enter(Routine::Coroutine inner);

private:
    friend class Routines;

    bool IsDue(Wait::Kind moment);

    Component* _owner;  ///< Null once it has ended.
    std::string_view _callName;
    Routine _routine;
    Routine::Coroutine _current;
    Wait _wait;  ///< Its seconds count from the clock's zero.
    std::int64_t _waitFrame = 0;
    bool _waiting = false;
    bool _executing = false;
};

/// Resumes the routines, in the order in which they were started. A delayed call is a routine with a name.
class Routines final : public System {
public:
    RoutineHandle Start(Component& owner, Routine routine, std::string_view callName);

    /// `moment` is `Frame`, which also serves the clocks and conditions, `FixedStep` or `EndOfFrame`.
    void ResumeDue(Wait::Kind moment);

    /// Calls `visit(RunningRoutine&, callName)` for each of the component's.
    template <class Visit>
    static void ForEachOf(const Component& owner, Visit&& visit) {
        if (owner._routineCount == 0) return;
        const auto& all = World::Get<Routines>()._routines;
        for (std::size_t i = 0; i < all.size() && owner._routineCount > 0; ++i) {
            if (all[i]->_owner == &owner) visit(*all[i], all[i]->_callName);
        }
    }

    static void CountEnded(Component& owner) { --owner._routineCount; }

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

}
