#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"

namespace Bake {

/// A JSON object of a level's source, from which keys are taken one by one. Each `Take` answers nothing for a missing
/// key and throws, naming the place, for a value of the wrong form. What nobody has taken in the end is a mistake.
class SourceObject {
public:
    SourceObject() = default;
    /// `place` is how errors name it: "place[3] (GrabPoint)".
    SourceObject(Engine::Json object, std::string place);

    const std::string& place() const { return _place; }
    bool Has(const std::string& key) const { return _object.contains(key); }

    std::optional<Engine::Json> Take(const std::string& key);
    std::optional<float> TakeNumber(const std::string& key);
    std::optional<std::string> TakeText(const std::string& key);
    bool TakeFlag(const std::string& key);
    /// A list of numbers, or one alone.
    std::vector<float> TakeNumbers(const std::string& key);
    /// A list of [x, y], or one alone.
    std::vector<Engine::Vec2> TakePoints(const std::string& key);
    /// All keys that begin with an underscore.
    Engine::Json TakeFields();

    /// Also refuses numbers so large that they can only be a slip.
    float Number(const Engine::Json& value, std::string_view key) const;
    void ExpectNothingLeft() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    Engine::Json _object = Engine::Json::object();
    std::string _place;
};

}
