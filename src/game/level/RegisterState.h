#pragma once

#include "engine/data/Register.h"
#include "game/level/State.h"

/// Lets snapshots hold a described record under this name, which saves depend on. It goes once into a source file.
#define PELMO_REGISTER_STATE(Record, name)                                                                    \
    [[maybe_unused]] static const bool BOOST_JOIN(kRegistered, __COUNTER__) = ::Pelmo::Game::State::Register( \
        {name, &typeid(Record),                                                                               \
         [](const std::any& record) { return ::Engine::ToJson(std::any_cast<const Record&>(record)); },       \
         [](std::string_view data) { return ::Pelmo::Game::State(::Engine::FromJson<Record>(data, name)); }})
