#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// An orthographic view of the world, centred on its object, that fills the screen. It sees every z. Enabled cameras
/// draw in the order of their `depth`.
class Camera final : public Component {
public:
    /// The enabled camera that draws last among those marked as main; null when there is none.
    static Camera* main();

    /// Half the height of the view, in world units.
    float orthographicSize() const { return _orthographicSize; }
    void setOrthographicSize(float size) { _orthographicSize = size; }
    const Color& backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(const Color& color) { _backgroundColor = color; }
    LayerMask cullingMask() const { return _cullingMask; }
    void setCullingMask(LayerMask mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return _cullingMask.Contains(layer); }
    int depth() const { return _depth; }
    /// Whether it starts by filling the screen with its background colour.
    bool clears() const { return _clears; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    /// Screen points are pixels from the lower left corner; viewport points are fractions of the screen.
    Vec2 ScreenToWorldPoint(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec2 point) const;
    Vec2 ViewportToWorldPoint(Vec2 point) const;
    Vec2 WorldToViewportPoint(Vec2 point) const;

    Affine worldToCameraMatrix() const;
    Affine projectionMatrix() const;
    View view() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 HalfSize() const;
    Affine CameraToWorld() const;

    float _orthographicSize = 5.0f;
    Color _backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    LayerMask _cullingMask = LayerMask::All();
    int _depth = 0;
    bool _clears = true;
    bool _main = true;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (), (),
                         (_orthographicSize, _backgroundColor, _cullingMask, _depth, _clears, _main))
};

}
