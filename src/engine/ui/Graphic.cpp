/*
 * Helps graphics draw themselves, with textured rectangles, the size of a pixel and a material to
 * fall back on.
 */
#include "engine/ui/Graphic.h"

#include <array>

#include "engine/data/Assets.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"

namespace Engine {

void Brush::AddRect(const Paint& paint, const Rect& local, const Rect& uv) const {
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    const auto corner = [&](float x, float y) {
        return Vertex{matrix.Point(local.min() + local.size() * Vec2(x, y)), uv.min() + uv.size() * Vec2(x, y), color};
    };
    list.AddQuads(paint, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

float Brush::PixelSize() const {
    // The shorter axis gives the larger result, so the width covers a pixel both ways: axes of 2
    // and 4 with a pixel size of 1 give 0.5.
    return list.view().pixelSize / std::min(glm::length(matrix.xAxis), glm::length(matrix.yAxis));
}

const Material* Graphic::MaterialOr(std::string_view name) {
    if (_material) return _material;
    // Looked up again only when the name differs or the handle is null.
    if (!_builtIn || _builtIn->name() != name) _builtIn = &Assets::Get<Material>(name);
    return _builtIn;
}

}
