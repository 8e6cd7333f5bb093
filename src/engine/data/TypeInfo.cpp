/*
 * Keeps the one registry of component and asset classes, and finds classes by name or type and
 * their fields by path. Types::Add fills it while statics are initialised; afterwards the Find
 * functions only read it, and the pointers they return stay valid because entries are never
 * removed.
 */
#include "engine/data/TypeInfo.h"

#include <cstdlib>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Registry {
    // A deque, because the maps point at its elements, and adding at the end of a deque does not
    // move them.
    std::deque<TypeInfo> all;
    std::map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Made on first use, since registrations in other source files may run before the statics of this
// one.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Takes one name off the path at each step: "shape.radius" finds `shape`, then looks for `radius`
// among its fields from its address. A field without inner fields ends the search empty.
FieldRef FindIn(const std::vector<FieldInfo>& fields, void* holder, std::string_view path) {
    const std::size_t dot = path.find('.');
    const auto field = std::ranges::find(fields, path.substr(0, dot), &FieldInfo::name);
    if (field == fields.end()) return {};
    void* address = field->address(holder);
    if (dot == std::string_view::npos) return {&*field, address};
    return FindIn(field->fields, address, path.substr(dot + 1));
}

}

bool TypeInfo::Is(std::type_index base) const {
    return std::ranges::find(ancestry, base) != ancestry.end();
}

FieldRef TypeInfo::FindField(Object& object, std::string_view path) const {
    return FindIn(fields, &object, path);
}

bool Types::Add(TypeInfo info) {
    Registry& registry = TheRegistry();
    const TypeInfo& added = registry.all.emplace_back(std::move(info));
    // Short names must be unique even across namespaces: a.Ball and b.Ball clash. A name without a
    // dot is its own short name, so adding the full name below then changes nothing.
    if (!registry.byName.emplace(ShortName(added.name), &added).second) {
        // This runs before main, where nobody could catch an exception.
        fmt::print(stderr, "Two types are registered as {}\n", ShortName(added.name));
        std::abort();
    }
    registry.byName.emplace(added.name, &added);
    registry.byType.emplace(added.type, &added);
    return true;
}

std::string_view Types::ShortName(std::string_view name) {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* Types::Find(std::type_index type) {
    const auto& byType = TheRegistry().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

const TypeInfo& Types::Of(const Object& object) {
    const TypeInfo* info = Find(typeid(object));
    if (!info) throw Error("The class {} is not registered", typeid(object).name());
    return *info;
}

}
