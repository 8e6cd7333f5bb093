/*
 * Builds, at compile time and from a class's Boost.Describe description, the TypeInfo through
 * which other code creates, reads, inspects and clones the class without knowing it.
 * ENGINE_REGISTER initialises a static with Register, so registration happens while the program's
 * statics are set up. Register collects the ancestry and the fields, adds functions that know the
 * concrete class, and hands all of it to Types::Add. For components it also makes a copy function,
 * which uses Remap to turn references towards the clone.
 */
#pragma once

#include <boost/config.hpp>

#include "engine/data/Codec.h"
#include "engine/data/TypeInfo.h"

/// Lets content make a component or asset class by this name, and lets it be cloned. It goes once into the class's
/// source file, inside its namespace. The class describes its stored fields with `BOOST_DESCRIBE_CLASS`, even if it has
/// none, and so does each base that has any or that it is looked up by.
#define ENGINE_REGISTER(Class, name) \
    [[maybe_unused]] static const bool BOOST_JOIN(kRegistered, __COUNTER__) = ::Engine::Detail::Register<Class>(name)

namespace Engine {
// A declaration is enough here: std::is_base_of needs only the derived class to be complete.
class Component;
}

namespace Engine::Detail {

template <class T>
constexpr bool kIsHandle = false;
template <class T>
constexpr bool kIsHandle<Handle<T>> = true;

// Looks for handles at any depth of a field: in described records, optionals, the second half of
// pairs (so the values of a map, not its keys) and ranges of class elements. What fits no branch,
// such as a number or a string, stays as copied.
template <class T>
void Remap(T& value, const CloneMap& map) {
    if constexpr (kIsHandle<T>) {
        using Target = std::remove_pointer_t<decltype(value.get())>;
        // Handles to assets are left alone, so a clone shares its assets with the original. A
        // handle to something outside the cloned tree has no copy in the map and keeps its target
        // too.
        if constexpr (!std::is_base_of_v<Asset, Target>) {
            if (Object* copy = map.CopyOf(dynamic_cast<const Object*>(value.get())))
                value = dynamic_cast<Target*>(copy);
        }
    } else if constexpr (Described<T>) {
        ForEachField<T>([&](const char*, auto member) { Remap(value.*member, map); });
    } else if constexpr (requires { value.has_value(); }) {
        if (value) Remap(*value, map);
    } else if constexpr (requires { value.second; }) {
        Remap(value.second, map);
    } else if constexpr (requires { requires std::is_class_v<std::remove_reference_t<decltype(*value.begin())>>; }) {
        for (auto& item : value) Remap(item, map);
    }
}

template <class T>
constexpr FieldInfo::Kind KindOf() {
    using enum FieldInfo::Kind;
    if (std::is_same_v<T, bool>) return Bool;
    if (std::is_same_v<T, int>) return Int;
    // Only enums as large as an int count as Enum, because they are reached through the address as
    // an int. Smaller ones become Other.
    if (std::is_enum_v<T> && sizeof(T) == sizeof(int)) return Enum;
    if (std::is_same_v<T, float>) return Float;
    if (std::is_same_v<T, glm::vec2>) return Vec2;
    if (std::is_same_v<T, glm::vec3>) return Vec3;
    if (std::is_same_v<T, glm::vec4>) return Vec4;
    if (std::is_same_v<T, std::string>) return String;
    return Described<T> ? Record : Other;
}

/// `Holder` is what the address functions are given: `Object` for a class, the record itself for a record.
template <class T, class Holder>
std::vector<FieldInfo> DescribeFields() {
    std::vector<FieldInfo> fields;
    ForEachField<T>([&]<class Value, class Owner>(const char* name, Value Owner::*member) {
        FieldInfo& field = fields.emplace_back(FieldInfo{
            name, KindOf<Value>(), typeid(Value),
            [member](void* holder) -> void* { return &(static_cast<T*>(static_cast<Holder*>(holder))->*member); },
            [](void* value, const Reader& reader) { ReadValue(*static_cast<Value*>(value), reader); }});
        if constexpr (std::is_enum_v<Value>) field.enumTable = &EnumTable::Of<Value>();
        // A record is its own holder, so the addresses of its inner fields start from the record
        // and not from the object around it.
        if constexpr (Described<Value>) field.fields = DescribeFields<Value, Value>();
    });
    return fields;
}

template <class T>
void ListAncestry(std::vector<std::type_index>& types) {
    types.emplace_back(typeid(T));
    if constexpr (Described<T>) {
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
            [&](auto base) { ListAncestry<typename decltype(base)::type>(types); });
    }
}

// The name is kept as a view, so it must live as long as the registry, as a string literal does.
template <class T>
bool Register(std::string_view name) {
    static_assert(Described<T>, "A registered class needs its own BOOST_DESCRIBE_CLASS");
    TypeInfo info{name, typeid(T)};
    ListAncestry<T>(info.ancestry);
    info.fields = DescribeFields<T, Object>();
    info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    info.read = [](Object& object, const Reader& reader) { ReadValue(static_cast<T&>(object), reader); };
    if constexpr (std::is_base_of_v<Component, T>) {
        info.copy = [](Object& to, const Object& from, const CloneMap& map) {
            // Copies and remaps in one pass, so the map must already hold every pair of the cloned
            // tree. Both objects must really be of class T, as the casts do not check it.
            ForEachField<T>([&](const char*, auto member) {
                static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
                Remap(static_cast<T&>(to).*member, map);
            });
        };
    }
    return Types::Add(std::move(info));
}

}
