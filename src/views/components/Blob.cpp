/*
 * Draws the panel and its lobes as one rectangle, passing their shapes to the material as centres
 * and half sizes. The shapes are gathered anew in each draw, so moved or scaled children are
 * picked up.
 */
#include "views/components/Blob.h"

#include "engine/data/Register.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/ui/RectTransform.h"

namespace Pelmo::View::Components {

using namespace Engine;

ENGINE_REGISTER(Blob, "Blob");
ENGINE_REGISTER(BlobLobe, "BlobLobe");

namespace {

constexpr PropertyId kPropertyBody("_Body");
constexpr PropertyId kPropertyStyle("_Style");
constexpr PropertyId kPropertyLobes[] = {"_Lobe0", "_Lobe1", "_Lobe2", "_Lobe3", "_Lobe4", "_Lobe5", "_Lobe6"};

Vec4 CenterAndHalfSize(const Rect& shape) {
    return {shape.center(), shape.size() * 0.5f};
}

}

void Blob::Draw(const Brush& brush) {
    const Rect body = brush.matrix.Bounds(brush.rect);
    Rect reach = body;
    _properties.Clear();
    size_t lobes = 0;
    for (int i = 0; i < transform().childCount() && lobes < std::size(kPropertyLobes); ++i) {
        const Transform& child = transform().GetChild(i);
        const auto* lobe = child.GetComponent<BlobLobe>();
        // Skipped children take no slot, so the filled slots stay contiguous and the count in the
        // style vector covers exactly those.
        if (!lobe || !lobe->IsActiveAndEnabled()) continue;
        const Rect shape = child.matrix().Bounds(RectTransform::Of(child));
        if (shape.width <= 0.0f || shape.height <= 0.0f) continue;
        _properties.SetVector(kPropertyLobes[lobes++], CenterAndHalfSize(shape));
        reach = reach.Including(shape);
    }

    const float scale = glm::length(brush.matrix.xAxis);
    // Half the shorter side is the limit: a body of 100 by 40 at scale 1 turns a corner of 90 into
    // 20.
    const float corner = std::min({_corner * scale, body.width * 0.5f, body.height * 0.5f});
    _properties.SetVector(kPropertyBody, CenterAndHalfSize(body));
    _properties.SetVector(kPropertyStyle, {corner, _melt * scale, static_cast<float>(lobes), 0.0f});
    // Leaves a margin around the shapes of half the melt distance plus one pixel.
    reach = reach.Expanded(_melt * scale * 0.5f + brush.list.view().pixelSize);
    brush.InView().AddRect({MaterialOr("Blob"), nullptr, &_properties}, reach, reach);
}

}
