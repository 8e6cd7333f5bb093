/*
 * Holds the arrays of a mesh and derives two things from them: the bounds, recomputed whenever
 * vertices are set, and the outer edges, worked out when first asked for. New triangles or seams
 * only mark the edges as unknown, and `OuterEdges` then rebuilds them in the same vector. The
 * setters do not check indices against vertices, so the arrays may disagree while a mesh is being
 * rewritten; `IsValid` tells whether they fit.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(Mesh, "Mesh");

namespace {

/// `values` may be the list itself, read back through a getter and changed in place.
template <class T>
void Assign(std::vector<T>& list, std::span<const T> values) {
    // A vector must not be assigned from its own elements. They are in place already, so only the
    // length is set.
    if (values.data() == list.data()) {
        list.resize(values.size());
    } else {
        list.assign(values.begin(), values.end());
    }
}

std::pair<int, int> Ends(const Mesh::Edge& edge) {
    return std::minmax(edge.from, edge.to);
}

}

void Mesh::OnLoaded(const Reader& reader) {
    if (!IsValid()) reader.Fail("\"_triangles\" must hold three indices of \"_vertices\" for each triangle");
    RecalculateBounds();
}

void Mesh::Clear() {
    _vertices.clear();
    _uv.clear();
    _colors.clear();
    _triangles.clear();
    _seams.clear();
    _bounds = {};
    _outerEdgesKnown = false;
}

void Mesh::setVertices(std::span<const Vec3> vertices) {
    Assign(_vertices, vertices);
    RecalculateBounds();
}

void Mesh::setVertices(std::span<const Vec2> vertices) {
    _vertices.clear();
    for (const Vec2& vertex : vertices) _vertices.emplace_back(vertex, 0.0f);
    RecalculateBounds();
}

void Mesh::setUv(std::span<const Vec2> uv) {
    Assign(_uv, uv);
}

void Mesh::setColors(std::span<const Color> colors) {
    Assign(_colors, colors);
}

void Mesh::setTriangles(std::span<const int> triangles) {
    // The same triangles again keep the known edges, which spares a mesh that only moves its
    // vertices the sorting.
    if (std::ranges::equal(_triangles, triangles)) return;
    Assign(_triangles, triangles);
    _outerEdgesKnown = false;
}

void Mesh::setSeams(std::span<const std::pair<int, int>> seams) {
    // `std::minmax` returns references here; the stated return type copies them into a pair of
    // ints.
    const auto ordered = [](const std::pair<int, int>& seam) -> std::pair<int, int> {
        return std::minmax(seam.first, seam.second);
    };
    const auto same = [&](const std::pair<int, int>& known, const std::pair<int, int>& given) {
        return known == ordered(given);
    };
    if (std::ranges::equal(_seams, seams, same)) return;
    _seams.clear();
    std::ranges::transform(seams, std::back_inserter(_seams), ordered);
    _outerEdgesKnown = false;
}

void Mesh::RecalculateBounds() {
    // Starts at a vertex, not at zero, so that a mesh far from the origin does not get bounds that
    // reach back to it.
    Vec2 low = _vertices.empty() ? Vec2(0.0f) : Vec2(_vertices.front());
    Vec2 high = low;
    for (const Vec3& vertex : _vertices) {
        low = glm::min(low, Vec2(vertex));
        high = glm::max(high, Vec2(vertex));
    }
    _bounds = Rect::FromMinMax(low, high);
}

bool Mesh::IsValid() const {
    const auto exists = [this](int index) { return index >= 0 && index < std::ssize(_vertices); };
    return _triangles.size() % 3 == 0 && std::ranges::all_of(_triangles, exists);
}

std::span<const Mesh::Edge> Mesh::OuterEdges() const {
    if (_outerEdgesKnown) return _outerEdges;
    _outerEdgesKnown = true;

    std::vector<Edge>& edges = _outerEdges;
    edges.clear();
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const int a = _triangles[i];
        const int b = _triangles[i + 1];
        const int c = _triangles[i + 2];
        edges.insert(edges.end(), {{a, b, c}, {b, c, a}, {c, a, b}});
    }

    // Sorting brings the two sides of an inner edge together.
    std::ranges::sort(edges, {}, Ends);
    // Each run of equal ends is one edge, and a run of one is an outer edge. Triangles 0 1 2 and 0
    // 2 3 give six entries; 0-2 comes twice and goes, which leaves four. `kept` never passes
    // `first`, so the list can be compacted in place.
    std::size_t kept = 0;
    for (std::size_t first = 0, next = 0; first < edges.size(); first = next) {
        while (next < edges.size() && Ends(edges[next]) == Ends(edges[first])) ++next;
        if (next == first + 1 && std::ranges::find(_seams, Ends(edges[first])) == _seams.end()) {
            edges[kept++] = edges[first];
        }
    }
    edges.resize(kept);
    return edges;
}

}
