#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

/// A list of handlers, called in the order in which they were added. A subscription ends with its owner.
/// A handler may add or remove handlers, raise the event again or destroy it: one added meanwhile waits for the next
/// raising, one removed meanwhile is not called.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Add(const Object* owner, std::function<void(Args...)> handler) {
        if (!_list) _list = std::make_shared<List>();
        _list->Sweep();
        _list->entries.push_back(std::make_unique<Entry>(Entry{owner, std::move(handler)}));
    }

    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of this owner.
    void Remove(const Object* owner) {
        if (!_list) return;
        for (auto& entry : _list->entries) {
            if (entry->owner.get() == owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        if (!_list) return;
        for (auto& entry : _list->entries) entry->owner = nullptr;
    }

    bool HasHandlers() const {
        return _list && std::ranges::any_of(_list->entries, [](auto& entry) { return entry->owner.get(); });
    }

    void operator()(Args... args) const {
        if (!_list) return;
        const Raising raising(_list);
        const auto& entries = raising.list->entries;
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i]->owner) entries[i]->handler(args...);
        }
    }

private:
    struct Entry {
        Handle<const Object> owner;
        std::function<void(Args...)> handler;
    };

    struct List {
        std::vector<std::unique_ptr<Entry>> entries;
        int raisings = 0;

        void Sweep() {
            if (raisings == 0) std::erase_if(entries, [](auto& entry) { return !entry->owner; });
        }
    };

    /// Keeps the list alive, and its entries in place, while handlers run.
    struct Raising {
        explicit Raising(std::shared_ptr<List> raised) : list(std::move(raised)) { ++list->raisings; }
        ~Raising() { --list->raisings; }

        std::shared_ptr<List> list;
    };

    std::shared_ptr<List> _list;
};

}
