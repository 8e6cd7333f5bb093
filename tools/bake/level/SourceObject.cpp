/*
 * Hands out a JSON object's values key by key and checks their form on the way. The typed readers
 * go through Take, which removes the key, so that ExpectNothingLeft can report a key that remains
 * once reading is done. Form errors end in Fail, which throws with the object's place in front.
 */
#include "bake/level/SourceObject.h"

#include "engine/core/Log.h"

using Engine::Json;

namespace Bake {

// The place is stored before the body runs, so that a refusal here can already name it.
SourceObject::SourceObject(Json object, std::string place) : _place(std::move(place)) {
    if (!object.is_object()) Fail("expected an object");
    _object = std::move(object);
}

// Taking removes: a second call for the same key answers nothing. A key that holds null still
// counts as present, so the typed readers refuse it instead of treating it as missing.
std::optional<Json> SourceObject::Take(const std::string& key) {
    if (!Has(key)) return std::nullopt;
    std::optional<Json> value(std::in_place, std::move(_object[key]));
    _object.erase(key);
    return value;
}

std::optional<float> SourceObject::TakeNumber(const std::string& key) {
    const auto value = Take(key);
    return value ? std::optional(Number(*value, key)) : std::nullopt;
}

std::optional<std::string> SourceObject::TakeText(const std::string& key) {
    const auto value = Take(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) Fail(fmt::format("{}: expected a text", key));
    return value->get<std::string>();
}

bool SourceObject::TakeFlag(const std::string& key) {
    const auto value = Take(key);
    if (value && !value->is_boolean()) Fail(fmt::format("{}: expected true or false", key));
    return value && value->get<bool>();
}

std::vector<float> SourceObject::TakeNumbers(const std::string& key) {
    const auto value = Take(key);
    if (!value) return {};
    if (!value->is_array()) return {Number(*value, key)};
    std::vector<float> numbers;
    for (const Json& item : *value) numbers.push_back(Number(item, key));
    return numbers;
}

std::vector<Engine::Vec2> SourceObject::TakePoints(const std::string& key) {
    const auto value = Take(key);
    if (!value) return {};
    // The first element decides: [[1, 2], [3, 4]] is read as it stands, while [1, 2] starts with a
    // number and is wrapped into [[1, 2]]. An empty array is wrapped too, and then fails the size
    // check.
    const bool isList = value->is_array() && !value->empty() && value->front().is_array();
    std::vector<Engine::Vec2> points;
    for (const Json& item : isList ? *value : Json::array({*value})) {
        if (!item.is_array() || item.size() != 2) Fail(fmt::format("{}: expected [x, y] or a list of them", key));
        points.emplace_back(Number(item[0], key), Number(item[1], key));
    }
    return points;
}

Json SourceObject::TakeFields() {
    Json fields = Json::object();
    Json rest = Json::object();
    // The underscored keys leave the object here, so a later Take finds none of them and
    // ExpectNothingLeft no longer counts them.
    for (const auto& [key, value] : _object.items()) (key.starts_with('_') ? fields : rest)[key] = value;
    _object = std::move(rest);
    return fields;
}

float SourceObject::Number(const Json& value, std::string_view key) const {
    constexpr double kLargest = 10000.0;
    // Compared as a double, before narrowing to float; 10000 itself still passes.
    if (!value.is_number() || std::abs(value.get<double>()) > kLargest) {
        Fail(fmt::format("{}: expected a number within {} of zero", key, kLargest));
    }
    return value.get<float>();
}

void SourceObject::ExpectNothingLeft() const {
    if (!_object.empty()) Fail(fmt::format("unknown or misplaced key \"{}\"", _object.begin().key()));
}

void SourceObject::Fail(std::string_view message) const {
    throw Engine::Error("{}{}{}", _place, _place.empty() ? "" : ": ", message);
}

}
