#pragma once

#include "views/components/MetaballUICanvas.h"
#include "views/components/RadialMovement.h"

namespace Pelmo::View::Components {

/// One circle of the interface's metaball canvas, as large as fits its rectangle. Lengths are pixels.
class MetaballUIDisplay final : public AbstractDrifter, public IMetaball {
public:
    float radius() const override;
    bool active() const override { return IsActiveAndEnabled(); }
    Engine::Rect bounds() const override { return GetSmoothedBounds(_smooth); }
    Engine::Vec4 color() const override { return MetaballUICanvas::GetLayerVector(_layer); }

    MetaballUICanvas::Layer layer() const { return _layer; }
    float smooth() const { return _smooth; }

    Engine::Rect GetSmoothedBounds(float smooth) const { return GetSmoothedBounds(smooth, radius()); }
    /// The square that reaches `smooth` radii from the drifting centre.
    Engine::Rect GetSmoothedBounds(float smooth, float radius) const;

private:
    void OnEnable() override;
    void OnStart() override { AddToRenderer(); }
    void OnDisable() override { RemoveFromRenderer(); }
    void AddToRenderer();
    void RemoveFromRenderer();

    MetaballUICanvas::Layer _layer = MetaballUICanvas::Layer::Layer0;
    float _smooth = 2.2f;  ///< How far its field reaches, in radii.

    Engine::Handle<MetaballUICanvas> _renderer;

    BOOST_DESCRIBE_CLASS(MetaballUIDisplay, (AbstractDrifter), (), (), (_layer, _smooth))
};

}
