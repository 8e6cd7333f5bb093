/*
 * Keeps one list of record types for the whole program and searches it by C++ type when writing
 * and by stored name when reading.
 */
#include "game/level/State.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace Pelmo::Game {
namespace {

std::vector<State::Type>& Types() {
    // Created on first use, so registrations from the statics of other source files find it ready
    // in whatever order they run.
    static std::vector<State::Type> types;
    return types;
}

}

std::string_view State::typeName() const {
    return type().name;
}

std::string State::ToJson() const {
    return type().write(_record);
}

State State::FromJson(std::string_view typeName, std::string_view data) {
    const auto found = std::ranges::find(Types(), typeName, &Type::name);
    if (found == Types().end()) throw Engine::Error("Unknown state type {}", typeName);
    return found->read(data);
}

bool State::Register(const Type& type) {
    Types().push_back(type);
    return true;
}

const State::Type& State::type() const {
    // An empty `std::any` reports the type `void`, which matches no record, so an empty state
    // reaches the throw below.
    const auto found = std::ranges::find_if(Types(), [this](const Type& each) { return *each.type == _record.type(); });
    if (found == Types().end()) throw Engine::Error("A state of a type that is not registered cannot be stored");
    return *found;
}

}
