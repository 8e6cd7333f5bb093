#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

/// Shows a band along a polyline. Texture u runs along it and v from its right edge (0) to its left (1).
class LineRenderer final : public Renderer {
public:
    enum class TextureMode {
        Stretch,  ///< u runs from 0 to 1 over the whole length.
        Tile,     ///< u is the distance from the start, in world units.
    };
    BOOST_DESCRIBE_NESTED_ENUM(TextureMode, Stretch, Tile)

    const std::vector<Vec3>& positions() const { return _positions; }
    void SetPositions(std::span<const Vec3> positions);
    int positionCount() const { return static_cast<int>(_positions.size()); }
    void setPositionCount(int count);
    /// Throws for an index beyond the count.
    void SetPosition(int index, const Vec3& position);

    /// In world units, whatever the object's scale.
    float startWidth() const { return _startWidth; }
    float endWidth() const { return _endWidth; }
    void SetWidth(float start, float end);
    const Color& startColor() const { return _startColor; }
    const Color& endColor() const { return _endColor; }
    void SetColors(const Color& start, const Color& end);
    bool useWorldSpace() const { return _useWorldSpace; }
    void setUseWorldSpace(bool use) { _useWorldSpace = use; }
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    /// Whether the two ends of a line that is no loop fade as its sides do. A line that other meshes go on from has
    /// hard ends, so that where it meets them no seam shows.
    bool softEnds() const { return _softEnds; }
    void setSoftEnds(bool soft) { _softEnds = soft; }

    void Submit(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override;
    /// The object's, plus in local space the z of the first point.
    float Depth() const override;

private:
    Affine ToWorld() const;
    void GatherPath();
    void BuildBand();

    std::vector<Vec3> _positions;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color _endColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _useWorldSpace = false;
    bool _loop = false;
    bool _softEnds = true;
    TextureMode _textureMode = TextureMode::Stretch;

    // Kept only so that drawing allocates nothing.
    std::vector<Vec2> _path;
    std::vector<Vec2> _corners;
    std::vector<Vec2> _uv;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    Mesh _band;

    BOOST_DESCRIBE_CLASS(LineRenderer, (Renderer), (), (),
                         (_positions, _startWidth, _endWidth, _startColor, _endColor, _useWorldSpace, _loop, _softEnds,
                          _textureMode))
};

}
