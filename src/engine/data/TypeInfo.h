#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class CloneMap;
class Reader;
struct EnumTable;

/// A stored field, for code that reaches fields by name: clip tracks, overrides, the baker.
struct FieldInfo {
    /// `Enum` is stored as an int; `Record` is a described struct. A colour is a `Vec4`.
    enum class Kind { Bool, Int, Enum, Float, Vec2, Vec3, Vec4, String, Record, Other };

    std::string_view name;
    Kind kind;
    std::type_index type;
    /// From the holder to the field. The holder is an `Object*` for a class's field, the record for a record's.
    std::function<void*(void*)> address;
    /// Reads JSON into the field at that address, whatever its type.
    void (*read)(void* field, const Reader& reader);
    const EnumTable* enumTable = nullptr;
    std::vector<FieldInfo> fields;  ///< Of a `Record`.
};

/// A field of one particular object.
struct FieldRef {
    const FieldInfo* info = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return info != nullptr; }
};

/// What is known of a registered component or asset class. See "engine/data/Register.h".
struct TypeInfo {
    std::string_view name;
    std::type_index type;
    std::vector<std::type_index> ancestry;  ///< The class itself and its described bases.
    std::vector<FieldInfo> fields;          ///< Those of the bases first.
    std::unique_ptr<Object> (*create)();
    void (*read)(Object& object, const Reader& reader);
    /// Components only: copies the stored fields, and points references into the cloned tree at their copies.
    void (*copy)(Object& to, const Object& from, const CloneMap& map) = nullptr;

    bool Is(std::type_index base) const;
    /// By name, or by a dotted path into records. Empty when there is no such field.
    FieldRef FindField(Object& object, std::string_view path) const;
};

namespace Types {

/// Returns true, to initialise a static with.
bool Add(TypeInfo info);

/// A dotted name without its namespace.
std::string_view ShortName(std::string_view name);

/// Null when not registered. The short name serves as well as the full one.
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(std::type_index type);
/// Throws `Error` when the object's class is not registered.
const TypeInfo& Of(const Object& object);

}

}
