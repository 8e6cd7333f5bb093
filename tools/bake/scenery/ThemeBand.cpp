/*
 * Sets a theme's band apart from the one below it, with a sky behind the shaft, a coat of colour
 * on both walls and mist at the lower border. The coats end in wavy hems that depend only on the
 * side and the height of the seam, so coats of neighbouring bands meet along the same line.
 */
#include "bake/scenery/ThemeBand.h"

#include <algorithm>

#include "bake/level/LevelDraft.h"
#include "bake/scenery/Landscape.h"

namespace Bake {

using namespace Engine;

namespace {

constexpr float kSkyMargin = 0.3f;
constexpr Vec2 kMistSize(24.0f, 4.0f);
constexpr float kMistRise = 0.3f;

/// Further than any view reaches into a wall.
constexpr float kCoatDepth = 8.0f;
constexpr float kCoatOverhang = 0.02f;
constexpr int kHemSteps = 64;

/// How far above the seam one wall colour gives way to the next: about where the mist ends, in a wavy line.
float Hem(float depth) {
    // Stays between 1.41 and 0.59 below the seam. Both sines are zero at depth 0, so at the wall's
    // face it is exactly 1 below.
    return -1.0f + 0.16f * std::sin(4.5f * depth) + 0.25f * std::sin(1.7f * depth);
}

void CoatWall(LevelDraft& level, const Landscape& land, Side side) {
    const auto hem = [&](float seam) {
        std::vector<Vec2> line;
        const float start = land.shaft.WallX(side, seam + Hem(0.0f));
        // Starts at 1, because the face line already supplies the corner at depth 0.
        for (int i = 1; i <= kHemSteps; ++i) {
            const float depth = kCoatDepth * static_cast<float>(i) / kHemSteps;
            line.emplace_back(start - Inward(side) * depth, seam + Hem(depth));
        }
        return line;
    };
    std::vector<Vec2> outline = hem(land.bottom);
    std::ranges::reverse(outline);
    std::vector<Vec2> face = land.shaft.Line(side, land.bottom + Hem(0.0f), land.top + Hem(0.0f), kCoatOverhang);
    // The outline comes in along the lower hem, up the face and out along the upper hem, so the
    // face has to rise here or the outline would cross itself.
    if (side == Side::Right) std::ranges::reverse(face);
    std::ranges::copy(face, std::back_inserter(outline));
    std::ranges::copy(hem(land.top), std::back_inserter(outline));

    Placement& coat = level.Add("Silhouette");
    coat.SetShape(outline);
    coat.fields["_overrideLayer"] = "WallCoat";
}

}

void CoverThemeBelow(LevelDraft& level, const Landscape& land) {
    constexpr float kLeastHeight = 3.0f;
    // Also skips the empty band left when two borders are clamped to the same height.
    if (land.top - land.bottom < kLeastHeight) return;
    const Rect sky = Rect::FromMinMax({std::ranges::min(land.shaft.knots(Side::Left)) - kSkyMargin, land.bottom},
                                      {std::ranges::max(land.shaft.knots(Side::Right)) + kSkyMargin, land.top});
    level.Add("Sky", sky.center()).scale = sky.size();
    CoatWall(level, land, Side::Left);
    CoatWall(level, land, Side::Right);

    Placement& mist = level.Add("ThemeDivider", {land.shaft.CentreX(land.bottom), land.bottom + kMistRise});
    mist.scale = kMistSize;
    mist.fields["_themeColor2"] = "FoliageBack3";
}

}
