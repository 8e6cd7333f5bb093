/*
 * Turns the two smoothed walls of a shaft into placements, each with a kind of its own that
 * carries the wall's geometry. AddWalls runs in the Expand phase and calls AddWall once a side,
 * which cuts the knots into overlapping four-point sections, builds a tree from them and stores
 * that as JSON in the kind. A level without a shaft gets no walls.
 */
#include <algorithm>

#include "bake/level/Kinds.h"
#include "bake/level/LevelDraft.h"
#include "engine/data/Codec.h"
#include "game/level/configurations/SideWallConfiguration.h"

using Pelmo::Game::Configurations::SideWallConfiguration;
using Pelmo::Game::Configurations::SideWallSection;

namespace Bake {
namespace {

/// How far a wall reaches outwards from its furthest bend: more than any view.
constexpr float kThickness = 14.0f;

void AddWall(LevelDraft& level, Baker& baker, Side side) {
    const Shaft& shaft = *level.shaft;
    const bool left = side == Side::Left;
    const std::vector<float>& knots = shaft.knots(side);
    // There must be at least one knot, since minmax has no answer for an empty range.
    const auto [leftmost, rightmost] = std::ranges::minmax(knots);
    const float outer = left ? leftmost - kThickness : rightmost + kThickness;

    const int last = static_cast<int>(knots.size()) - 1;
    const auto point = [&](int index) {
        // Only the x is clamped, while the height goes on by whole sections. Index -1 thus has the
        // first knot's x but lies 1.5 below the bottom, which gives the end sections a neighbour
        // on both sides.
        const float inner = knots[static_cast<std::size_t>(std::clamp(index, 0, last))];
        const float y = shaft.bottom() + static_cast<float>(index) * Shaft::kSectionHeight;
        return Engine::Vec3(std::min(inner, outer), y, std::max(inner, outer));
    };
    std::vector<SideWallSection> sections;
    // Neighbouring sections share three points. Five knots make four sections, the last from
    // points 2, 3, 4 and 5, where 5 is past the end.
    for (int i = 0; i < last; ++i) sections.push_back({point(i - 1), point(i), point(i + 1), point(i + 2)});
    const SideWallConfiguration::SectionTree tree(std::move(sections), shaft.bottom(), shaft.top());

    const std::string name = left ? "left-wall" : "right-wall";
    // The level's name is part of the kind, because the geometry belongs to this level alone; the
    // placement's own name leaves it out.
    Placement& wall = level.Add(fmt::format("{}-{}", level.file->name, name));
    AddKind(baker, *level.file, wall.kind,
            {{"type", "SideWallConfiguration"},
             {"_templateReference", "SideWall"},
             {"_tree", Json::parse(Engine::ToJson(tree))}});
    wall.name = name;
    // The edge that faces the shaft is the right one of the left wall and the left one of the
    // right wall.
    wall.fields = {{"_leftEdge", !left}, {"_rightEdge", left}};
    wall.bounds = Engine::Rect::FromMinMax({std::min(leftmost, outer), shaft.bottom()},
                                           {std::max(rightmost, outer), shaft.top()});
}

/// Each wall is one placement, as tall as the level, that is solid only on the side of the shaft.
void AddWalls(LevelDraft& level, Baker& baker) {
    if (!level.shaft) return;
    AddWall(level, baker, Side::Left);
    AddWall(level, baker, Side::Right);
}

const LevelRule kRule("walls", LevelRule::Phase::Expand, AddWalls);

}
}
