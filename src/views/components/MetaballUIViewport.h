#pragma once

#include "engine/ui/Graphic.h"
#include "views/components/MetaballUICanvas.h"

namespace Pelmo::View::Components {

/// Shows one layer of the interface's metaballs in its colour, as far as they lie inside its rectangle.
class MetaballUIViewport final : public Engine::Graphic {
public:
    void Draw(const Engine::Brush& brush) override;

private:
    MetaballUICanvas::Layer _layer = MetaballUICanvas::Layer::Layer0;
    float _step = 0.8f;  ///< The strength of the field at the edge; at 0.8 a lone circle is as large as its rectangle.

    Engine::PropertyBlock _properties;

    BOOST_DESCRIBE_CLASS(MetaballUIViewport, (Graphic), (), (), (_layer, _step))
};

}
