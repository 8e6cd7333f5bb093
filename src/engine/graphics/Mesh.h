#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"

namespace Engine {

/// Flat triangles: an asset, or made at run time and held by its maker. Both sides are drawn and the z of a vertex is
/// ignored. Rewriting a mesh every frame is cheap and, at a steady size, allocates nothing.
class Mesh final : public Asset {
public:
    /// An edge that belongs to one triangle only.
    struct Edge {
        int from = 0;
        int to = 0;
        int opposite = 0;  ///< The triangle's third corner.
    };

    void Clear();

    const std::vector<Vec3>& vertices() const { return _vertices; }
    /// Also recomputes the bounds.
    void setVertices(std::span<const Vec3> vertices);
    void setVertices(std::span<const Vec2> vertices);
    /// A vertex without one reads (0, 0).
    const std::vector<Vec2>& uv() const { return _uv; }
    void setUv(std::span<const Vec2> uv);
    /// A vertex without one is white.
    const std::vector<Color>& colors() const { return _colors; }
    void setColors(std::span<const Color> colors);
    const std::vector<int>& triangles() const { return _triangles; }
    void setTriangles(std::span<const int> triangles);

    /// What culling goes by. Set it, after the vertices, when a shader moves them.
    const Rect& bounds() const { return _bounds; }
    void setBounds(const Rect& bounds) { _bounds = bounds; }

    /// Whether the triangles are whole and name only vertices that exist. Any other mesh is not drawn.
    bool IsValid() const;
    /// Less the seams.
    std::span<const Edge> OuterEdges() const;
    /// Outer edges, as pairs of vertices, where another mesh goes on. A smooth material gives them no rim: where two
    /// see-through meshes meet, both rims would overlap in a line darker than either.
    void setSeams(std::span<const std::pair<int, int>> seams);

    void OnLoaded(const Reader& reader);

private:
    void RecalculateBounds();

    std::vector<Vec3> _vertices;
    std::vector<Vec2> _uv;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    std::vector<std::pair<int, int>> _seams;  ///< Each with the smaller index first.

    Rect _bounds;
    mutable std::vector<Edge> _outerEdges;
    mutable bool _outerEdgesKnown = false;

    BOOST_DESCRIBE_CLASS(Mesh, (Asset), (), (), (_vertices, _uv, _colors, _triangles))
};

}
