/*
 * Supplies the generation cells by which handles notice that an object has gone. Cells are reused
 * but not freed, so an old handle can still compare its number.
 */
#include "engine/core/Handle.h"

#include <deque>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Cells {
    // A deque, because growing it at the end leaves the addresses of existing cells valid.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

/// Never freed, so that objects and handles with static storage may go in any order.
Cells& cells() {
    static auto* const cells = new Cells;
    return *cells;
}

}

Object::Object() {
    auto& [all, unused] = cells();
    if (unused.empty()) {
        _generation = &all.emplace_back(0);
    } else {
        _generation = unused.back();
        unused.pop_back();
    }
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!_generation) return;
    // Counting up before the cell is reused keeps old handles from matching its next object.
    ++*_generation;
    cells().unused.push_back(_generation);
    _generation = nullptr;
}

void ThrowNullHandle() {
    throw Error("Use of an object that is missing or has been destroyed");
}

}
