#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

/// Starts the enabled components and gives them their per-frame callbacks.
class Callbacks final : public System {
public:
    void Add(Component& component);

    void StartNew();
    void RunFixedUpdates() { RunTick(Component::kFixedTick, &Component::OnFixedUpdate); }
    void RunUpdates() { RunTick(Component::kFrameTick, &Component::OnUpdate); }
    void RunLateUpdates() { RunTick(Component::kLateTick, &Component::OnLateUpdate); }

private:
    struct Entry {
        Handle<Component> component;
        std::uint32_t enabling;
        int order;

        /// Null once the component has been disabled, even if it is enabled again: it then has a newer entry.
        Component* live() const;
    };

    void RunTick(Component::Tick tick, void (Component::*callback)());

    std::vector<Entry> _new;
    std::size_t _startedCount = 0;  ///< How far `StartNew` has come: a start may enable further components.
    std::vector<Entry> _ticking[Component::kTickCount];
};

}
