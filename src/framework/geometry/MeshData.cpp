#include "framework/geometry/MeshData.h"

#include <algorithm>

MeshData::MeshData(std::span<const int> indices) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        _triangles.push_back({a, b, c, CreateEdge(a, b), CreateEdge(b, c), CreateEdge(c, a)});
    }
    for (const EdgeData& edge : _edges) {
        if (edge.IsOuter()) _outerEdges.push_back(&edge);
    }
}

const EdgeData* MeshData::CreateEdge(int i0, int i1) {
    const EdgeData edge{i0, i1};
    const auto known = std::ranges::find(_edges, edge);
    if (known == _edges.end()) return &_edges.emplace_back(edge);
    ++known->sharedEdges;
    return &*known;
}
