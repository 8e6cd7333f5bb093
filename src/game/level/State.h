#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>

namespace Pelmo::Game {

/// The state of an element or an achievement: a plain record of any registered type, or nothing. A record converts to
/// it, so `GetState` just returns one. See "game/level/RegisterState.h".
class State {
public:
    /// How the records of one type are stored.
    struct Type {
        std::string_view name;
        const std::type_info* type;
        std::string (*write)(const std::any& record);
        State (*read)(std::string_view data);
    };

    State() = default;
    template <class Record>
        requires std::is_aggregate_v<Record>
    State(Record record) : _record(std::move(record)) {}

    explicit operator bool() const { return _record.has_value(); }

    /// Null when it is empty or holds another type.
    template <class Record>
    const Record* As() const {
        return std::any_cast<Record>(&_record);
    }

    /// These two throw `Engine::Error` when it is empty, or its type is not registered.
    std::string_view typeName() const;
    std::string ToJson() const;
    /// Throws `Engine::Error` for an unknown type name, or data that does not fit the type.
    static State FromJson(std::string_view typeName, std::string_view data);

    /// Returns true, to initialise a static with.
    static bool Register(const Type& type);

private:
    const Type& type() const;

    std::any _record;
};

}
