/*
 * Draws the part of the canvas's picture where the layer's circles and this rectangle overlap, and
 * picks the layer by a channel vector given to the shader.
 */
#include "views/components/MetaballUIViewport.h"

#include "engine/data/Register.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"

namespace Pelmo::View::Components {

using namespace Engine;

ENGINE_REGISTER(MetaballUIViewport, "MetaballUIViewport");

namespace {

constexpr PropertyId kShaderLayer("_Layer");
constexpr PropertyId kShaderStep("_Step");

}

void MetaballUIViewport::Draw(const Brush& brush) {
    const MetaballUICanvas* canvas = MetaballUICanvas::instance;
    if (!canvas || canvas->GetCountForLayer(_layer) == 0) return;
    const Rect circles = canvas->GetBoundsForLayer(_layer);
    const Rect own = brush.matrix.Bounds(brush.rect);
    // The overlap of the two: circles from 100 to 300 and an own span of 200 to 500 leave 200 to
    // 300.
    const Rect seen = Rect::FromMinMax(glm::max(circles.min(), own.min()), glm::min(circles.max(), own.max()));

    _properties.SetVector(kShaderLayer, MetaballUICanvas::GetLayerVector(_layer));
    _properties.SetFloat(kShaderStep, _step);
    // Texture coordinates are screen fractions, so pixel 200 of 1000 samples at 0.2.
    brush.InView().AddRect({MaterialOr("MetaballUIViewport"), nullptr, &_properties}, seen,
                           Rect::FromMinMax(seen.min() / Screen::size(), seen.max() / Screen::size()));
}

}
