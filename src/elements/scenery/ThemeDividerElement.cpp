/*
 * Builds a strip of upright columns and moves its lower edge with Perlin noise. SetTheme fixes the
 * number of columns and their triangles; each update then changes only lower vertex heights and
 * upper texture coordinates.
 */
#include "elements/scenery/ThemeDividerElement.h"

#include "engine/core/Noise.h"
#include "engine/data/Register.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(ThemeDividerElement, "ThemeDividerElement");

namespace {

constexpr float kColumnWidth = 0.15f;
constexpr float kRipples = 10.0f;
constexpr float kNoiseOffset = 1000.0f;
constexpr double kRippleSpeed = 0.2;
constexpr float kDeepestRipple = -0.65f;

}

void ThemeDividerElement::SetTheme(const Level::LevelTheme& theme) {
    // Rounded down, so a strip 3.1 wide gets 20 columns.
    const int columns = FloorToInt(transform().localScale().x / kColumnWidth);
    std::vector<int> triangles;
    _vertices.clear();
    for (int column = 0; column < columns; ++column) {
        const float x = static_cast<float>(column) / static_cast<float>(columns) - 0.5f;
        _vertices.insert(_vertices.end(), {{x, -0.5f}, {x, 0.5f}});
        // Joins a column to the one on its left, which the first lacks. Column 1 has i = 2 and
        // adds the triangles 0, 1, 2 and 2, 1, 3.
        if (const int i = 2 * column; i > 0) triangles.insert(triangles.end(), {i - 2, i - 1, i, i, i - 1, i + 1});
    }
    _uv.assign(_vertices.size(), {0.0f, 1.0f});
    _mesh.Clear();
    // This uploads the vertices that the triangle indices refer to, so it comes before
    // setTriangles.
    Ripple();
    _mesh.setTriangles(triangles);

    auto& renderer = RequireComponent<MeshRenderer>();
    renderer.setMesh(&_mesh);
    renderer.properties().SetColor("_Color1", theme.SampleThemeColor(_themeColor, 0.0f));
    renderer.properties().SetColor("_Color2", theme.SampleThemeColor(_themeColor2, 0.0f));
}

void ThemeDividerElement::Ripple() {
    // The height shifts the phase, so strips at different heights ripple differently at the same
    // moment.
    const float phase = static_cast<float>(Time::time() * kRippleSpeed) + transform().position2D().y;
    for (std::size_t i = 0; i < _vertices.size(); i += 2) {
        const float noise = PerlinNoise(_vertices[i].x * kRipples + kNoiseOffset, phase);
        // Noise 0 puts the edge at the middle of the strip, noise 1 at -0.65.
        _vertices[i].y = noise * kDeepestRipple;
        _uv[i + 1] = {0.0f, -noise};
    }
    _mesh.setVertices(_vertices);
    _mesh.setUv(_uv);
}

}
