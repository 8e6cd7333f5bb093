/*
 * Gives elements the polyline from their spawn settings, its bounds and a walk that plants things
 * along it. WalkLine calls back at each spot, and the returned distance leads to the next. Without
 * settings the line is empty and its length zero, so nothing is planted.
 */
#include "elements/kit/AbstractPointBasedElement.h"

#include "game/level/SpawnSettings.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

namespace {

/// Both keep a bad spacing or a vast line from stalling the game. Nothing could draw more anyway.
constexpr float kLeastSpacing = 0.005f;
constexpr int kMostSpots = 8192;

}

std::span<const Vec2> AbstractPointBasedElement::points() const {
    return settings() ? settings()->points() : std::span<const Vec2>();
}

float AbstractPointBasedElement::totalPointDistance() const {
    return settings() ? settings()->totalPointDistance() : 0.0f;
}

Rect AbstractPointBasedElement::CalculateLocalBounds(const Level::SpawnSettings& settings,
                                                     const Configurations::ElementConfiguration&) const {
    const auto line = settings.points();
    if (line.empty()) return {};
    Rect bounds = Rect::FromMinMax(line.front(), line.front());
    for (const Vec2& point : line.subspan(1)) {
        bounds = bounds.Including(Rect::FromCenter(point, Vec2(1.0f)));
    }
    return bounds;
}

void AbstractPointBasedElement::WalkLine(FunctionRef<float(const Spot&)> plant, bool flip, Stance stance,
                                         float start) const {
    const auto& line = points();
    const auto count = static_cast<float>(line.size());
    const bool upright = stance == Stance::Upright;
    float walked = 0.0f;
    float along = start;
    int spots = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 back = line[i - 1] - line[i];
        // Upright things are spaced by horizontal distance, so a vertical stretch takes up no
        // room.
        const float length = upright ? std::abs(back.x) : glm::length(back);
        const float rotation = transform().rotation() + (upright ? 0.0f : AngleOf(back)) + (flip ? 180.0f : 0.0f);
        // The count of spots runs on from segment to segment, so the cap holds for the whole line.
        for (; along < length && spots < kMostSpots; ++spots) {
            const float fraction = along / length;
            const float t = static_cast<float>(i - 1) / (count - 1.0f) + fraction / count;
            const Vec2 position = transform().TransformPoint(Lerp(line[i - 1], line[i], fraction));
            along += std::max(kLeastSpacing, plant({position, rotation, t, walked + along}));
        }
        // Carries the remainder past the corner to keep the spacing even: steps of 0.4 on a
        // segment of 1.0 end at 1.2, so the next one begins at 0.2.
        along -= length;
        walked += length;
    }
}

}
