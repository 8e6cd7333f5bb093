#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

/// A side of one or more triangles. Its direction does not count.
struct EdgeData {
    bool IsOuter() const { return sharedEdges == 0; }
    bool operator==(const EdgeData& other) const {
        return (i0 == other.i0 && i1 == other.i1) || (i0 == other.i1 && i1 == other.i0);
    }

    int i0 = 0;
    int i1 = 0;
    int sharedEdges = 0;  ///< How many triangles use it after the first.
};

/// Three vertex indices and the sides i0-i1, i1-i2 and i2-i0, which belong to the `MeshData`.
struct TriangleData {
    int i0, i1, i2;
    const EdgeData *edge0, *edge1, *edge2;
};

/// The triangles of an index list with their distinct edges, in order of first appearance. The getters throw for an
/// index out of range.
class MeshData {
public:
    explicit MeshData(std::span<const int> indices);
    MeshData(const MeshData&) = delete;
    MeshData& operator=(const MeshData&) = delete;

    std::size_t numberOfTriangles() const { return _triangles.size(); }
    std::size_t numberOfEdges() const { return _edges.size(); }
    std::size_t numberOfOuterEdges() const { return _outerEdges.size(); }

    const TriangleData& GetTriangle(std::size_t index) const { return _triangles.at(index); }
    const EdgeData& GetEdge(std::size_t index) const { return _edges.at(index); }
    const EdgeData& GetOuterEdge(std::size_t index) const { return *_outerEdges.at(index); }

private:
    const EdgeData* CreateEdge(int i0, int i1);

    std::vector<TriangleData> _triangles;
    std::deque<EdgeData> _edges;  ///< A deque, so that adding an edge moves none of the others.
    std::vector<const EdgeData*> _outerEdges;
};
