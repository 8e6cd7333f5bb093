#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"

namespace Pelmo::Game::Level {

/// A placement's own value for one field of its element. Numbers, flags (1 and -1) and enumerations are in `value`;
/// texts and element ids are in `stringValue`.
struct DynamicField {
    std::string name;
    float value = 0.0f;
    std::string stringValue;

    BOOST_DESCRIBE_CLASS(DynamicField, (), (name, value, stringValue), (), ())
};

/// The type of an overridable field that names another placement. See `AbstractElement::Resolve`.
struct ElementReference {
    std::string id;
};

/// Is shown each overridable field of an element in the form in which it is stored, and may change it. The spawner
/// writes overrides through one, and the baker reads the names, types and defaults through another.
class DynamicFieldVisitor {
public:
    enum class Type { Number, Whole, Flag, Enumeration, Text, Reference };

    struct Field {
        std::string_view name;
        Type type;
        float* value = nullptr;                                     ///< Null for a text or reference.
        std::string* text = nullptr;                                ///< Null for the others.
        std::optional<float> (*parse)(const char* name) = nullptr;  ///< An enumeration's number for a member's name.
    };

    /// `names` is the members' names with commas between, as `PELMO_DYNAMIC_FIELDS` spells them.
    template <class... T>
    void VisitAll(std::string_view names, T&... members) {
        (VisitMember(TakeName(names), members), ...);
    }

protected:
    ~DynamicFieldVisitor() = default;

    virtual void Visit(const Field& field) = 0;

private:
    static std::string_view TakeName(std::string_view& names);

    void VisitMember(std::string_view name, float& member);
    void VisitMember(std::string_view name, int& member);
    void VisitMember(std::string_view name, bool& member);
    void VisitMember(std::string_view name, std::string& member);
    void VisitMember(std::string_view name, ElementReference& member);

    template <class E>
        requires std::is_enum_v<E>
    void VisitMember(std::string_view name, E& member) {
        auto value = static_cast<float>(member);
        Visit({name, Type::Enumeration, &value, nullptr, [](const char* text) -> std::optional<float> {
                   E parsed{};
                   if (!boost::describe::enum_from_string(text, parsed)) return std::nullopt;
                   return static_cast<float>(parsed);
               }});
        member = static_cast<E>(Engine::ToInt(value < 0.0f ? 0.0f : value));
    }
};

}

/// Lists, inside an element's class, the members that a placement may override: floats, ints, bools, described
/// enumerations, strings and `ElementReference`s. `Base` is the element class that it derives from.
#define PELMO_DYNAMIC_FIELDS(Base, ...)                                                    \
    void VisitDynamicFields(::Pelmo::Game::Level::DynamicFieldVisitor& visitor) override { \
        Base::VisitDynamicFields(visitor);                                                 \
        visitor.VisitAll(#__VA_ARGS__, __VA_ARGS__);                                       \
    }
