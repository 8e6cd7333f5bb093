/*
 * Queues newly enabled components, starts them in execution order, then calls them through one
 * sorted list per tick. Disabling removes nothing at once: stale entries are skipped by `live` and
 * erased after the tick.
 */
#include "engine/scene/Callbacks.h"

namespace Engine {
namespace {

template <class Entry>
void InsertInOrder(std::vector<Entry>& entries, std::size_t from, const Entry& entry) {
    const auto first = entries.begin() + static_cast<std::ptrdiff_t>(from);
    // The upper bound puts an entry behind its equals, which keeps them in the order of enabling.
    entries.insert(std::ranges::upper_bound(first, entries.end(), entry.order, {}, &Entry::order), entry);
}

}

Component* Callbacks::Entry::live() const {
    Component* target = component;
    return target && target->_live && target->_enabling == enabling ? target : nullptr;
}

void Callbacks::Add(Component& component) {
    InsertInOrder(_new, _startedCount, Entry{&component, component._enabling, component.executionOrder()});
}

void Callbacks::StartNew() {
    while (_startedCount < _new.size()) {
        // Copied, because `OnStart` may enable components, and `Add` can then reallocate `_new`.
        const Entry entry = _new[_startedCount++];
        Component* component = entry.live();
        if (!component) continue;
        if (!std::exchange(component->_started, true)) Guarded(component, [&] { component->OnStart(); });
        for (int tick = 0; tick < Component::kTickCount; ++tick) {
            if (component->_hasTick[tick]) InsertInOrder(_ticking[tick], 0, entry);
        }
    }
    _new.clear();
    _startedCount = 0;
}

void Callbacks::RunTick(Component::Tick tick, void (Component::*callback)()) {
    StartNew();
    auto& entries = _ticking[tick];
    for (const Entry& entry : entries) {
        if (Component* component = entry.live()) Guarded(component, [&] { (component->*callback)(); });
    }
    // Drops entries whose component was disabled, or whose base callback has just cleared
    // `_hasTick`.
    std::erase_if(entries, [tick](const Entry& entry) { return !entry.live() || !entry.live()->_hasTick[tick]; });
}

}
