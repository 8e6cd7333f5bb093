/*
 * Holds a level while it is being baked and works out what its placements need. SetLine and
 * SetShape turn coordinates in the level's space into a position and points around it. Seeds and
 * ids come from hashing the level's id with a key, so they repeat at every bake and change when
 * the id does. Rules enter themselves in one sorted list as they are constructed, and RunAll later
 * passes the draft through it.
 */
#include "bake/level/LevelDraft.h"

#include <algorithm>
#include <cstdint>

#include "framework/geometry/Triangulator.h"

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

/// Drops the points that add nothing to an outline, turns it anticlockwise and cuts it into triangles. There are none
/// for an outline that crosses itself.
std::vector<int> Fill(std::vector<Vec2>& outline) {
    constexpr float kLeastBend = 1e-5f;
    // Runs from the back so that an erase leaves the indices still to visit in place. For (0,0),
    // (1,0), (2,0) the cross product is 0 and the middle point goes; a repeated point goes the
    // same way.
    for (std::size_t i = outline.size(); i-- > 0;) {
        const Vec2 before = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 after = outline[(i + 1) % outline.size()];
        if (std::abs(Engine::Cross(outline[i] - before, after - outline[i])) < kLeastBend)
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::vector<Engine::Vec3> corners;
    for (const Vec2& point : outline) corners.emplace_back(point, 0.0f);
    if (Triangulator::Area(corners) < 0.0f) {
        std::ranges::reverse(outline);
        std::ranges::reverse(corners);
    }
    std::vector<int> triangles;
    Triangulator::Triangulate(corners, triangles);
    // An outline of n corners takes n - 2 triangles, so 3n - 6 indices: for a square, 6 + 6 equals
    // 3 * 4. Adding 6 avoids an unsigned subtraction that could wrap.
    if (triangles.size() + 6 != 3 * corners.size()) triangles.clear();
    return triangles;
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

std::vector<Vec2> Placement::LineInLevel() const {
    const auto toLevel = Engine::Affine::From(position, rotation, scale);
    std::vector<Vec2> line;
    for (const Vec2& point : points) line.push_back(toLevel.Point(point));
    return line;
}

void Placement::SetShape(std::vector<Vec2> outline, std::vector<int> triangles) {
    if (triangles.empty()) triangles = Fill(outline);
    if (triangles.empty()) source.Fail("expected an outline that encloses something and does not cross itself");

    // Fine enough that where two shapes share an edge, as a tunnel's tips and its cover do, no pixel falls between.
    constexpr double kPrecision = 100000.0;
    const auto rounded = [](float value) { return std::round(value * kPrecision) / kPrecision; };
    SetLine(outline);
    rotation = 0.0f;
    scale = Vec2(1.0f);
    // Empties `points`, because LevelWriter would otherwise take the placement for a line. The
    // vertices are appended, so the tuning must not hold any yet.
    for (const Vec2& point : std::exchange(points, {}))
        tuning["_vertices"].push_back({rounded(point.x), rounded(point.y), 0});
    tuning["_triangles"] = triangles;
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
    // The remainder stays below 15 * 16^10, so the sum runs from 10000000000 to FFFFFFFFFFF and
    // needs no padding.
    return fmt::format("{:X}", kLeast + StableHash(id, key) % (15 * kLeast));
}

const std::string& LevelDraft::ThemeAt(float y) const {
    // Relies on `bands` rising. With bands at 0 and 40, a height of 40 gets the second, 39 the
    // first and -1 the level's own theme.
    const auto band = std::find_if(bands.rbegin(), bands.rend(), [y](const Band& each) { return y >= each.y; });
    return band == bands.rend() ? theme : band->theme;
}

LevelRule::LevelRule(std::string_view ruleName, Phase rulePhase, Function function)
    : name(ruleName), phase(rulePhase), run(function) {
    const auto order = [](const LevelRule* rule) { return std::pair(rule->phase, rule->name); };
    // The list keeps this rule's address, so the rule must outlive every RunAll.
    Rules().insert(std::ranges::upper_bound(Rules(), order(this), {}, order), this);
}

void LevelRule::RunAll(LevelDraft& level, Baker& baker) {
    for (const LevelRule* rule : Rules()) rule->run(level, baker);
}

}
