#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

/// The moments of a frame at which systems run, in order. Between them the world itself calls components.
enum class Phase {
    Input,      ///< Then new components start.
    Physics,    ///< Once per fixed step, after `OnFixedUpdate`; routines waiting for the step follow.
    Simulated,  ///< After the frame's fixed steps, if any. Then `OnUpdate`, routines and delayed calls.
    Tweens,     ///< Then `OnLateUpdate`.
    Layout,     ///< Everything has moved; nothing is drawn yet.
    Draw,       ///< Then the end-of-frame routines, and destruction.
    Finish,
};

/// A part of the engine with state of its own, such as physics or the mixer. The world makes it on first use and
/// destroys it after every scene object.
class System : public Object {
public:
    virtual void Run(Phase) {}
    /// Within a phase, lower runs first. Systems that share a phase must differ here.
    virtual int order() const { return 0; }
};

struct WorldSettings {
    int workerCount = 0;  ///< Threads for jobs. With none they run on the main thread when completed.
};

/// The running engine: its scenes, clocks and systems. There is one at a time, and nothing outlasts it.
class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws `Error` when there is none.
    static World& current();
    static bool Exists();

    /// The system of this class, made now if need be.
    template <class T>
    static T& Get() {
        Handle<T>& system = Slot<T>();
        if (!system) system = static_cast<T*>(&current().Adopt(std::make_unique<T>()));
        return *system;
    }
    /// Null if it was never made or has gone: what a destructor asks.
    template <class T>
    static T* Find() {
        return Slot<T>();
    }

    /// Runs one frame, `elapsed` real seconds after the last.
    void RunFrame(double elapsed);

    /// Tells every awake component.
    void NotifyFocus(bool focused);
    /// Tells every awake component, once. Destroying the world does it if nobody has.
    void NotifyQuit();
    bool IsQuitting() const { return _quitting; }

    const WorldSettings& settings() const { return _settings; }

private:
    template <class T>
    static Handle<T>& Slot() {
        static Handle<T> slot;
        return slot;
    }

    System& Adopt(std::unique_ptr<System> system);
    void Run(Phase phase);

    WorldSettings _settings;
    std::vector<std::unique_ptr<System>> _systems;  ///< In order of making.
    std::vector<System*> _running;                  ///< By `order`.
    bool _quitting = false;
};

}
