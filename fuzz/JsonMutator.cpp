/*
 * Parses a text as JSON, changes one value of the tree and prints it again. The seed drives each
 * choice, so the same text and seed give the same result. A string that is itself JSON is changed
 * by recursion.
 */
#include "JsonMutator.h"

#include <array>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/data/Json.h"

namespace Pelmo::Fuzz {
namespace {

using Engine::Json;

// Kept as text so that parsing gives integers and fractions their own types. 3e38 still fits a
// float, 1e300 does not.
constexpr std::array kAwkwardNumbers = {"0",      "-1",         "1",           "2",    "-0.5",  "1e-30", "1000",
                                        "100000", "2147483647", "-2147483648", "3e38", "-3e38", "1e300"};
constexpr std::array kAwkwardValues = {"null", "true", "false", "0", "[]", "{}", R"("")", R"(".")", R"("..")"};

void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& child : value) Collect(child, values);
}

}

std::optional<std::string> MutateJson(std::string_view text, unsigned seed) try {
    const std::shared_ptr<Json> document = Engine::ParseJson(text, "input");
    std::vector<Json*> values;
    Collect(*document, values);

    std::mt19937 random(seed);
    const auto anyOf = [&](auto& list) -> auto& { return list[random() % list.size()]; };
    const auto oneIn = [&](unsigned count) { return random() % count == 0; };
    Json& value = *anyOf(values);

    if (oneIn(8)) {
        // Copied first, because the picked value may contain the one being overwritten, or lie
        // inside it.
        value = Json(*anyOf(values));
    } else if (value.is_number() && !oneIn(8)) {
        value = Json::parse(anyOf(kAwkwardNumbers));
    } else if (value.is_array() && !value.empty() && oneIn(2)) {
        // The copy is finished before the array grows, which may move its elements.
        value.push_back(Json(anyOf(value)));
    } else if (value.is_structured() && !value.empty() && !oneIn(4)) {
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(random() % value.size())));
    } else if (const auto inner = value.is_string() ? MutateJson(value.get<std::string>(), random()) : std::nullopt) {
        value = *inner;
    } else {
        value = Json::parse(anyOf(kAwkwardValues));
    }
    // Replacing bad UTF-8 keeps the dump from throwing an error that the handler below does not
    // catch.
    return document->dump(-1, ' ', false, Json::error_handler_t::replace);
} catch (const Engine::DataError&) {
    return std::nullopt;
}

}
