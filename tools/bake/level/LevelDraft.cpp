#include "bake/level/LevelDraft.h"

#include <algorithm>
#include <cstdint>

using Engine::Vec2;

namespace Bake {
namespace {

/// FNV-1a. Saves hold ids made from it, so it must never change.
std::uint64_t StableHash(std::string_view scope, std::string_view key) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char letter : fmt::format("{}/{}/{}", scope, key, scope)) {
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 0x100000001B3;
    }
    return hash;
}

std::vector<const LevelRule*>& Rules() {
    static std::vector<const LevelRule*> rules;
    return rules;
}

}

void Placement::SetLine(const std::vector<Vec2>& line) {
    points.clear();
    if (line.empty()) return;
    Engine::Rect box = Engine::Rect::FromMinMax(line.front(), line.front());
    for (const Vec2& point : line) box = box.Including(point);
    position = box.center();
    for (const Vec2& point : line) points.push_back(point - position);
}

Placement& LevelDraft::Add(std::string kind, Vec2 position) {
    Placement& placement = placements.emplace_back();
    placement.source = SourceObject(Json::object(), fmt::format("a generated {}", kind));
    placement.kind = std::move(kind);
    placement.position = position;
    return placement;
}

int LevelDraft::SeedFor(std::string_view purpose) const {
    return static_cast<int>(StableHash(id, purpose) >> 34) + 1;
}

std::string LevelDraft::IdFor(std::string_view key) const {
    constexpr std::uint64_t kLeast = 0x10000000000;
    return fmt::format("{:X}", kLeast + StableHash(id, key) % (15 * kLeast));
}

const std::string& LevelDraft::ThemeAt(float y) const {
    const auto band = std::find_if(bands.rbegin(), bands.rend(), [y](const Band& each) { return y >= each.y; });
    return band == bands.rend() ? theme : band->theme;
}

LevelRule::LevelRule(std::string_view ruleName, Phase rulePhase, Function function)
    : name(ruleName), phase(rulePhase), run(function) {
    const auto order = [](const LevelRule* rule) { return std::pair(rule->phase, rule->name); };
    Rules().insert(std::ranges::upper_bound(Rules(), order(this), {}, order), this);
}

void LevelRule::RunAll(LevelDraft& level, Baker& baker) {
    for (const LevelRule* rule : Rules()) rule->run(level, baker);
}

}
