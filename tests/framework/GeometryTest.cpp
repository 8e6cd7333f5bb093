/*
 * Checks the geometry helpers on shapes small enough to work out by hand. The quadtree is also
 * compared with a linear count over random items, and the triangulator's indices go through
 * MeshData so that edges can be counted. No test here needs a scene or frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"
#include "framework/geometry/MeshData.h"
#include "framework/geometry/QuadTree.h"
#include "framework/geometry/Triangulator.h"
#include "framework/geometry/UtilsLines.h"
#include "framework/geometry/UtilsMesh.h"

using Engine::Vec2;
using Engine::Vec3;

namespace {

struct Band {
    Engine::Rect Bounds() const { return {0.0f, bottom, 1.0f, top - bottom}; }

    float bottom;
    float top;
};

TEST(QuadTree, SplitsAtTheSixthItemAndKeepsThoseOnABoundary) {
    std::deque<Band> items{{25, 26}, {1, 2}, {30, 31}, {60, 61}, {80, 81}, {90, 91}};
    QuadTree<Band> tree(nullptr, 0, 100);
    // The second round shows that a cleared tree fills and splits like a new one.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(tree.data().size(), i);
            tree.Insert(&items[i]);
        }
        // Five items rest in the root until the sixth splits it. Then they move down, apart from
        // 25 to 26, which touches the line between two parts at 25.
        EXPECT_EQ(tree.data(), std::vector{&items[0]});
        std::vector<Band*> found;
        tree.Query(2, 25, found);
        EXPECT_EQ(found, (std::vector{&items[0], &items[1]})) << "touching counts, and the root's items come first";
        tree.Clear();
    }
}

TEST(QuadTree, FindsWhatALinearSearchFindsAndNeverOverrunsABuffer) {
    Engine::RandomGenerator random(7);
    // The tree keeps pointers, and a deque does not move its elements when it grows at the end; a
    // growing vector would leave them dangling.
    std::deque<Band> items;
    QuadTree<Band> tree(nullptr, 0, 100);
    for (int i = 0; i < 400; ++i) {
        const auto bottom = static_cast<float>(random.Range(-10, 110));
        tree.Insert(&items.emplace_back(Band{bottom, bottom + static_cast<float>(random.Range(0, 4))}));
    }
    for (int y = -15; y < 115; y += 3) {
        const auto bottom = static_cast<float>(y);
        const auto expected = static_cast<std::size_t>(
            std::ranges::count_if(items, [=](Band item) { return item.top >= bottom && item.bottom <= bottom + 5; }));
        std::array<Band*, 20> buffer{};
        std::size_t count = 0;
        // The query returns whether everything fitted; if not, it stops at 20, and count tells how
        // much of the buffer is filled.
        EXPECT_EQ(tree.Query(bottom, bottom + 5, buffer, count), expected <= buffer.size());
        EXPECT_EQ(count, std::min(expected, buffer.size()));
    }
}

TEST(UtilsLines, WalksAndProjectsOntoACorner) {
    const std::vector<Vec2> line{{0, 0}, {4, 0}, {4, 0}, {4, 4}};
    EXPECT_EQ(UtilsLines::GetPolylineDistance(line), 8);
    // The repeated point has no direction and must be passed over: at t = 0.5, distance 4, the
    // sample is the corner and already points up the next side. Despite its name the normal runs
    // along the line. A t below 0 is held at the start.
    const struct {
        float t;
        Vec2 point, direction;
    } samples[] = {{-1, {0, 0}, {1, 0}}, {0.25f, {2, 0}, {1, 0}}, {0.5f, {4, 0}, {0, 1}}, {1, {4, 4}, {0, 1}}};
    for (const auto& [t, point, direction] : samples) {
        EXPECT_EQ(UtilsLines::SamplePolyline(line, t, 8), point) << t;
        EXPECT_EQ(UtilsLines::SamplePolylineNormal(line, t, 8), direction) << t;
    }
    // (5, 2) falls on (4, 2), which is 4 + 2 = 6 along a line of 8.
    EXPECT_EQ(UtilsLines::GetDeltaOnPolyline(line, {5, 2}, 8), 0.75f);
    EXPECT_EQ(UtilsLines::GetDeltaOnPolyline(line, {-3, 0}, 8), 0);
    EXPECT_EQ(UtilsLines::ClosestPointToPolyLine({3, 1}, line), Vec2(3, 0)) << "the first of two equally near";
    EXPECT_EQ(UtilsLines::DistanceToPolyLine({7, 8}, line), 5);

    const std::vector<Vec3> deep{{0, 0, 0}, {2, 0, 10}};
    EXPECT_EQ(UtilsLines::SamplePolyline(deep, 0.5f, UtilsLines::GetPolylineDistance(deep)), Vec3(1, 0, 5));
}

TEST(UtilsLines, ShortLinesGiveDefinedAnswers) {
    // The length passed is 0 in these cases, so dividing by it would give no usable number; the
    // direction has to be a zero vector.
    for (const std::vector<Vec2>& line : {std::vector<Vec2>{}, {{1, 2}}, {{1, 2}, {1, 2}}}) {
        const Vec2 only = line.empty() ? Vec2(0) : line.front();
        EXPECT_EQ(UtilsLines::SamplePolyline(line, 0.5f, 0), only);
        EXPECT_EQ(UtilsLines::ClosestPointToPolyLine({5, 5}, line), only);
        EXPECT_EQ(UtilsLines::SamplePolylineNormal(line, 0.5f, 0), Vec2(0));
        EXPECT_EQ(UtilsLines::GetDeltaOnPolyline(line, {5, 5}, 0), 0);
    }
}

TEST(UtilsLines, TrimmingCutsOnlyTheRadiusOffEachEnd) {
    const std::vector<Vec2> line{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    EXPECT_EQ(UtilsLines::TrimLineEnds(line, 0.5f, 4),
              (std::vector<Vec2>{{1.5f, 0}, {2, 0}, {3, 0}, {4, 0}, {4.5f, 0}}));
    // Cutting 2 off both ends would leave a single point at 3, so the cut is shortened and 1 goes
    // from each end.
    EXPECT_EQ(UtilsLines::TrimLineEnds(std::vector<Vec2>{{1, 0}, {5, 0}}, 2, 4), (std::vector<Vec2>{{2, 0}, {4, 0}}));
}

TEST(UtilsMesh, ALineMeshIsAStripWhoseDepthLagsOneRow) {
    Engine::Mesh mesh;
    UtilsMesh::CreateLineMesh(mesh, 1, 2, 3);
    EXPECT_EQ(mesh.vertices(), (std::vector<Vec3>{{-1, 0, -1}, {1, 0, -1}, {-1, 3, 0}, {1, 3, 0}}));
    EXPECT_EQ(mesh.triangles(), (std::vector{0, 2, 1, 1, 2, 3}));
}

TEST(Triangulator, CoversAConcavePolygonInEitherWinding) {
    std::vector<Vec3> outline{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    for (int winding = 0; winding < 2; ++winding) {
        std::vector<int> indices;
        Triangulator::Triangulate(outline, indices);
        const MeshData mesh(indices);
        // Eight corners give 8 - 2 = 6 triangles, and 8 sides with 5 inner cuts make 13 edges. The
        // area is 9 less the notch of 2, negative for clockwise.
        ASSERT_EQ(mesh.numberOfTriangles(), 6u);
        EXPECT_EQ(mesh.numberOfEdges(), 13u);
        EXPECT_EQ(mesh.numberOfOuterEdges(), 8u);

        const auto at = [&](int index) { return outline[static_cast<std::size_t>(index)]; };
        float area = 0;
        for (std::size_t i = 0; i < mesh.numberOfTriangles(); ++i) {
            const TriangleData& triangle = mesh.GetTriangle(i);
            area += Triangulator::Area(std::array{at(triangle.i0), at(triangle.i1), at(triangle.i2)});
        }
        EXPECT_EQ(area, -7) << "clockwise triangles that do not overlap";
        // The outline starts counterclockwise and is turned round for the second pass; the
        // triangles must come out clockwise both times.
        std::ranges::reverse(outline);
    }
}

TEST(Triangulator, GivesUpOnAPolygonWithoutEars) {
    std::vector<int> indices;
    // The points lie on one line, so no corner is an ear; the search must end with no indices
    // instead of looping for ever.
    Triangulator::Triangulate(std::vector<Vec3>{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}, indices);
    EXPECT_TRUE(indices.empty());
}

}
