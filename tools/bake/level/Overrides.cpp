/*
 * Visits the overridable fields of one element, replaces the values that the placement overrides
 * and records the outcome for every field. Names of other placements are turned into ids on the
 * way, and the names are kept as targets for the search for circles. `fields` and `targets` are
 * complete only after the element's VisitDynamicFields has run.
 */
#include "bake/level/Overrides.h"

#include <algorithm>

#include "bake/level/Kinds.h"

using Pelmo::Game::Level::DynamicField;

namespace Bake {

const std::vector<DynamicField>& Overrides::fields() const {
    for (const auto& [name, value] : _placement.fields.items()) {
        // An override that matches no visited field is a mistake in the source, so the message
        // lists the names that would have matched.
        if (std::ranges::find(_fields, name, &DynamicField::name) != _fields.end()) continue;
        std::string known;
        for (const DynamicField& field : _fields) known += (known.empty() ? "" : ", ") + field.name;
        _placement.source.Fail(fmt::format("unknown override \"{}\"; it has {}", name, known.empty() ? "none" : known));
    }
    return _fields;
}

void Overrides::Visit(const Field& field) {
    if (const auto given = _placement.fields.find(field.name); given != _placement.fields.end()) {
        // Writes through the field's pointer into the element itself; the line that records the
        // field then reads back either this value or the untouched default.
        if (field.value) *field.value = ReadValue(field, *given);
        if (field.text) *field.text = ReadText(field, *given);
    }
    _fields.push_back({std::string(field.name), field.value ? *field.value : 0.0f, field.text ? *field.text : ""});
}

float Overrides::ReadValue(const Field& field, const Json& given) const {
    const std::string name = given.is_string() ? given.get<std::string>() : "";
    switch (field.type) {
        case Type::Flag:
            if (!given.is_boolean()) Fail(field, "true or false", given);
            // False is stored as -1, not 0.
            return given.get<bool>() ? 1.0f : -1.0f;
        case Type::Enumeration:
            if (const auto value = field.parse(name.c_str())) return *value;
            Fail(field, "the name of one of its choices", given);
        case Type::Whole:
            // A layer's name is tried first; otherwise only an integer passes, so 2.5 fails.
            if (const auto layer = FindRenderLayer(_baker, name)) return static_cast<float>(*layer);
            if (!given.is_number_integer()) Fail(field, "a whole number or a render layer", given);
            [[fallthrough]];
        default: return _placement.source.Number(given, field.name);
    }
}

std::string Overrides::ReadText(const Field& field, const Json& given) {
    if (!given.is_string()) Fail(field, "a text", given);
    auto text = given.get<std::string>();
    // Plain text is kept as it is, and an empty reference stays empty without becoming a target.
    if (field.type == Type::Text || text.empty()) return text;
    const auto target = _ids.find(text);
    if (target == _ids.end()) Fail(field, "the name of a placement", given);
    _targets.push_back(std::move(text));
    return target->second;
}

void Overrides::Fail(const Field& field, std::string_view expected, const Json& given) const {
    _placement.source.Fail(fmt::format("{}: expected {}, not {}", field.name, expected, given.dump()));
}

}
