/*
 * Draws a line through a list of points as a textured band of triangles. At each submit the points
 * are taken to world space and thinned into `_path`, from which the mesh `_band` is built anew and
 * added to the draw list. The path has to be gathered first, as building the band relies on at
 * least two points that lie apart.
 */
#include "engine/graphics/LineRenderer.h"

#include <algorithm>
#include <array>

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(LineRenderer, "LineRenderer");

namespace {

/// A sharp corner widens the band at most this many times.
constexpr float kMitreLimit = 2.0f;
constexpr float kShortestSegment = 1e-4f;

/// From a point to the left edge of a band of half width 1 that comes in along `before` and leaves along `after`.
Vec2 Mitre(Vec2 before, Vec2 after) {
    // The edge runs along the bisector of both directions, and the offset grows as the corner
    // sharpens: a right angle has a cosine of 0.707 and widens it 1.41 times. From a turn of 120
    // degrees on, where the cosine falls to 0.5, the limit holds. A line that doubles straight
    // back has no bisector and takes the side of `after`.
    const Vec2 along = Normalized(before + after);
    if (along == Vec2(0.0f)) return Perpendicular(after);
    const float cosine = std::max(glm::dot(along, before), glm::dot(along, after));
    return Perpendicular(along) / std::max(cosine, 1.0f / kMitreLimit);
}

}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

// A negative count empties the line; added points start at zero.
void LineRenderer::setPositionCount(int count) {
    _positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (index < 0 || index >= positionCount()) throw Error("{} has no line position {}", object().path(), index);
    _positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetWidth(float start, float end) {
    _startWidth = start;
    _endWidth = end;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    _startColor = start;
    _endColor = end;
}

Affine LineRenderer::ToWorld() const {
    return _useWorldSpace ? Affine() : transform().matrix();
}

float LineRenderer::Depth() const {
    const float first = _positions.empty() ? 0.0f : _positions.front().z;
    return Renderer::Depth() + (_useWorldSpace ? 0.0f : first);
}

// The margin covers the longest corner `Mitre` can give: a width of 2 adds 2 on each side. It is
// added after the transform because widths are in world units and are not scaled by the matrix.
std::optional<Rect> LineRenderer::WorldBounds() const {
    if (_positions.empty()) return std::nullopt;
    Rect bounds = Rect::FromCenter(Vec2(_positions.front()), Vec2(0.0f));
    for (const Vec3& position : _positions) bounds = bounds.Including(Vec2(position));
    return ToWorld().Bounds(bounds).Expanded(std::max(_startWidth, _endWidth) * 0.5f * kMitreLimit);
}

void LineRenderer::Submit(DrawList& list) {
    GatherPath();
    // With fewer than two distinct points the band would have no direction, and its length of 0
    // would be a divisor.
    if (_path.size() < 2) return;
    BuildBand();
    // The identity matrix, as the path is already in world space.
    list.AddMesh(paint(), _band, {});
}

void LineRenderer::GatherPath() {
    const Affine toWorld = ToWorld();
    const auto add = [&](const Vec3& position) {
        const Vec2 point = toWorld.Point(Vec2(position));
        // Points that nearly coincide with the last one kept are dropped, since a segment between
        // them has no reliable heading.
        if (_path.empty() || glm::distance(point, _path.back()) > kShortestSegment) _path.push_back(point);
    };
    _path.clear();
    std::ranges::for_each(_positions, add);
    // A loop ends on a repeat of its first point, unless the path is already there.
    if (_loop && !_positions.empty()) add(_positions.front());
}

void LineRenderer::BuildBand() {
    const std::size_t last = _path.size() - 1;
    const auto heading = [&](std::size_t segment) { return Normalized(_path[segment + 1] - _path[segment]); };
    float length = 0.0f;
    for (std::size_t i = 0; i < last; ++i) length += glm::distance(_path[i], _path[i + 1]);

    _corners.clear();
    _uv.clear();
    _colors.clear();
    _triangles.clear();
    float walked = 0.0f;
    for (std::size_t i = 0; i <= last; ++i) {
        if (i > 0) {
            walked += glm::distance(_path[i - 1], _path[i]);
            const int right = static_cast<int>(_corners.size());
            // Joins the two corners about to be added to the two before them: at the second point
            // `right` is 2, giving the triangles 0, 2, 1 and 1, 2, 3.
            _triangles.insert(_triangles.end(), {right - 2, right, right - 1, right - 1, right, right + 1});
        }
        // In a loop the first and the last point are the same corner, so each borrows the heading
        // from the other end and both get the same mitre. An open line uses its end segment twice,
        // which gives a square end.
        const Vec2 before = heading(i > 0 ? i - 1 : (_loop ? last - 1 : 0));
        const Vec2 after = heading(i < last ? i : (_loop ? 0 : last - 1));
        const float fraction = walked / length;
        const Vec2 side = Mitre(before, after) * (Lerp(_startWidth, _endWidth, fraction) * 0.5f);
        // Tiling counts the texture in world units walked; otherwise it is stretched once from 0
        // to 1 over the line.
        const float u = _textureMode == TextureMode::Tile ? walked : fraction;
        _corners.insert(_corners.end(), {_path[i] - side, _path[i] + side});
        _uv.insert(_uv.end(), {{u, 0.0f}, {u, 1.0f}});
        _colors.insert(_colors.end(), 2, Lerp(_startColor, _endColor, fraction));
    }
    _band.setVertices(_corners);
    _band.setUv(_uv);
    _band.setColors(_colors);
    _band.setTriangles(_triangles);
    // Each point has two corners, so a path of 4 points has its end edges at corners 0, 1 and 6,
    // 7. They are passed as seams only for an open line without soft ends.
    const int lastLeft = 2 * static_cast<int>(last);
    const std::array<std::pair<int, int>, 2> ends{{{0, 1}, {lastLeft, lastLeft + 1}}};
    _band.setSeams(_softEnds || _loop ? std::span<const std::pair<int, int>>() : ends);
}

}
