#include "framework/geometry/UtilsMesh.h"

#include <algorithm>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sprite.h"

using Engine::Vec2;

namespace UtilsMesh {

void CreateSpriteMesh(Engine::Mesh& mesh, const Engine::Sprite& sprite, bool flipX) {
    std::vector<Vec2> uv(sprite.uv().begin(), sprite.uv().end());
    if (flipX && !uv.empty()) {
        const auto [left, right] = std::ranges::minmax(uv, {}, [](Vec2 point) { return point.x; });
        for (Vec2& point : uv) point.x = left.x + right.x - point.x;
    }
    mesh.Clear();
    mesh.setVertices(sprite.vertices());
    mesh.setUv(uv);
    mesh.setTriangles(sprite.triangles());
}

void CreateLineMesh(Engine::Mesh& mesh, int divisions, float width, float height) {
    divisions = std::max(divisions, 1);
    const auto fraction = [divisions](int row) { return static_cast<float>(row) / static_cast<float>(divisions); };
    std::vector<Engine::Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    for (int row = 0; row <= divisions; ++row) {
        for (const float u : {0.0f, 1.0f}) {
            vertices.emplace_back((u - 0.5f) * width, fraction(row) * height, fraction(row - 1));
            uv.emplace_back(u, fraction(row));
        }
        const int left = 2 * row;
        if (row < divisions)
            triangles.insert(triangles.end(), {left, left + 2, left + 1, left + 1, left + 2, left + 3});
    }
    mesh.Clear();
    mesh.setVertices(vertices);
    mesh.setUv(uv);
    mesh.setTriangles(triangles);
}

}
