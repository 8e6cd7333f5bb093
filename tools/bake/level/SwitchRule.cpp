#include <algorithm>

#include "bake/level/Kinds.h"
#include "bake/level/LevelDraft.h"

using Engine::Vec2;

namespace Bake {
namespace {

constexpr float kRootDepth = 0.4f;  ///< Into the wall.
constexpr float kRootDrop = 0.9f;
constexpr float kDoorReach = 1.0f;  ///< How far from its middle a vine may join a door.
constexpr float kMargin = 0.5f;

/// What the reference in that field names. A mistake in it is left for the writer to report.
const Placement* Follow(const LevelDraft& level, const Placement& from, const char* field) {
    const auto name = from.fields.find(field);
    if (name == from.fields.end() || !name->is_string() || *name == "") return nullptr;
    const auto found = std::ranges::find(level.placements, name->get<std::string>(), &Placement::name);
    return found == level.placements.end() ? nullptr : &*found;
}

Vec2 RootOnDoor(const Placement& door, Vec2 orb) {
    const Vec2 along = Engine::Direction(door.rotation) * door.scale.x;
    const float offset = glm::dot(orb - door.position, Engine::Normalized(along));
    return door.position + along * std::clamp(offset, -kDoorReach, kDoorReach);
}

/// On the nearer wall, on the far side of the orb from the other root.
Vec2 RootOnWall(const Shaft& shaft, Vec2 orb, Vec2 otherRoot) {
    const Side side = orb.x < shaft.CentreX(orb.y) ? Side::Left : Side::Right;
    return shaft.Point(side, orb.y + (otherRoot.y > orb.y ? -kRootDrop : kRootDrop), -kRootDepth);
}

void LayVines(const LevelDraft& level, Placement& orb) {
    const Placement* target = Follow(level, orb, "_triggerTarget");
    if (!target || !level.shaft) return;
    const Placement* first = Follow(level, *target, "_triggerTarget1");
    const Placement* second = Follow(level, *target, "_triggerTarget2");

    const Vec2 end = RootOnDoor(first ? *first : (second ? *second : *target), orb.position);
    const Vec2 start =
        first && second ? RootOnDoor(*second, orb.position) : RootOnWall(*level.shaft, orb.position, end);
    orb.fields["_p0X"] = start.x - orb.position.x;
    orb.fields["_p0Y"] = start.y - orb.position.y;
    orb.fields["_p3X"] = end.x - orb.position.x;
    orb.fields["_p3Y"] = end.y - orb.position.y;
    orb.fields.emplace("_orbRotation", Engine::AngleOf(end - start) - 90.0f);
    orb.bounds =
        Engine::Rect::FromMinMax(orb.position - kMargin, orb.position + kMargin).Including(start).Including(end);
}

/// Runs a switch's vines to what it works, so that the player sees the link: one to the door and one to the wall, or
/// one to each door of a relay. A switch that is turned, scaled or given a root of its own is left alone.
void LinkSwitches(LevelDraft& level, Baker& baker) {
    constexpr std::array kRootFields{"_p0X", "_p0Y", "_p3X", "_p3Y"};
    for (Placement& placement : level.placements) {
        if (placement.rotation != 0.0f || placement.scale != Vec2(1.0f)) continue;
        if (std::ranges::any_of(kRootFields, [&](const char* key) { return placement.fields.contains(key); })) continue;
        if (IsKindOfType(baker, placement.kind, "SwitchConfiguration")) LayVines(level, placement);
    }
}

const LevelRule kRule("switches", LevelRule::Phase::Expand, LinkSwitches);

}
}
