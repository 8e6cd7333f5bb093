#include "framework/geometry/Triangulator.h"

#include <algorithm>
#include <numeric>

using Engine::Vec2;
using Engine::Vec3;

namespace Triangulator {
namespace {

/// Positive when `point` lies to the left of the line from `from` to `to`.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Whether the corner a, b, c of the remaining outline is an ear.
bool Snip(std::span<const Vec3> points, int a, int b, int c, const std::vector<int>& outline) {
    const auto at = [points](int index) { return Vec2(points[static_cast<std::size_t>(index)]); };
    if (Side(at(a), at(b), at(c)) <= 0.0f) return false;
    return std::ranges::none_of(outline, [&](int other) {
        return other != a && other != b && other != c && InsideTriangle(at(a), at(b), at(c), at(other));
    });
}

}

void Triangulate(std::span<const Vec3> points, std::vector<int>& results) {
    if (points.size() < 3) return;
    std::vector<int> outline(points.size());
    std::iota(outline.begin(), outline.end(), 0);
    if (Area(points) <= 0.0f) std::ranges::reverse(outline);

    std::size_t failures = 0;
    std::size_t v = outline.size() - 1;
    while (outline.size() > 2) {
        const std::size_t count = outline.size();
        if (failures++ == 2 * count) return;
        const std::size_t u = v < count ? v : 0;
        v = (u + 1) % count;
        const std::size_t w = (v + 1) % count;
        if (!Snip(points, outline[u], outline[v], outline[w], outline)) continue;
        results.insert(results.end(), {outline[u], outline[v], outline[w]});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(v));
        failures = 0;
    }
    std::ranges::reverse(results);
}

float Area(std::span<const Vec3> points) {
    float doubled = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& previous = points[(i + points.size() - 1) % points.size()];
        doubled += previous.x * points[i].y - points[i].x * previous.y;
    }
    return doubled * 0.5f;
}

bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    return Side(b, c, point) >= 0.0f && Side(c, a, point) >= 0.0f && Side(a, b, point) >= 0.0f;
}

}
