/*
 * Stores a route as JSON with each step on a line of its own and reads it back, and turns
 * challenges into names and names into challenges. Save writes the text by hand, through Describe
 * and Lines, while Load maps it onto the described members, so a key that changes here has to
 * change in the structs too.
 */
#include "drive/route/Route.h"

#include "engine/data/Codec.h"
#include "engine/data/Files.h"

namespace Drive {
namespace {

/// By `ChallengeType`.
constexpr std::array<std::string_view, 4> kChallengeNames{"default", "time", "nightmare", "bonus"};

std::string Describe(const RouteStep& step) {
    using boost::describe::enum_to_string;
    std::string text =
        fmt::format(R"({{"at": {}, "wait": {}, "gesture": "{}")", step.at, step.wait, enum_to_string(step.gesture, ""));
    // Angle and strength are written only for a sling, and the collectables only if the step takes
    // some, so other steps stay short.
    if (step.gesture == Gesture::Sling)
        text += fmt::format(R"(, "angle": {}, "strength": {})", step.angle, step.strength);
    text +=
        fmt::format(R"(, "lands": "{}", "on": [{:.2f}, {:.2f}])", enum_to_string(step.lands, ""), step.on.x, step.on.y);
    if (!step.takes.empty()) text += fmt::format(R"(, "takes": {})", Engine::ToJson(step.takes));
    return text + '}';
}

template <class Item, class Format>
std::string Lines(const std::vector<Item>& items, Format format) {
    std::string text;
    for (const Item& item : items) text += (text.empty() ? "\n        " : ",\n        ") + format(item);
    return text.empty() ? "[]" : '[' + text + "\n    ]";
}

}

std::filesystem::path Route::PathIn(const std::filesystem::path& folder, const std::string& level,
                                    ChallengeType challenge) {
    // Level "tower" in the time challenge gives tower.time.json.
    return Engine::PathInside(folder, fmt::format("{}.{}.json", level, NameOf(challenge)));
}

Route Route::Load(const std::filesystem::path& path) {
    return Engine::FromJson<Route>(Engine::ReadFile(path), path.string());
}

void Route::Save(const std::filesystem::path& path) const {
    Engine::WriteFile(path, fmt::format("{{\n    \"seconds\": {:.1f},\n    \"margins\": {},\n    \"faults\": {},\n"
                                        "    \"steps\": {}\n}}\n",
                                        seconds, Engine::ToJson(margins), Lines(faults, Engine::ToJson<std::string>),
                                        Lines(steps, Describe)));
}

std::string_view NameOf(ChallengeType challenge) {
    return kChallengeNames.at(static_cast<size_t>(challenge));
}

ChallengeType ChallengeNamed(std::string_view name) {
    const auto* found = std::ranges::find(kChallengeNames, name);
    if (found == kChallengeNames.end()) throw Engine::Error("\"{}\" is not a challenge", name);
    // The index is the value, so "nightmare", third in the list, becomes 2; the names have to stay
    // in the order of the enum.
    return static_cast<ChallengeType>(found - kChallengeNames.begin());
}

}
