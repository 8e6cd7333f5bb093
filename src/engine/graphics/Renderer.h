#pragma once

#include <optional>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A component that is seen while it is enabled. Each camera that draws its object's layer paints the renderers by
/// rising `sortingOrder`, then from far to near, then in the order in which they were enabled.
///
/// A kind of renderer only has to hand over its triangles:
///
///     void Submit(DrawList& list) override { list.AddQuads(paint(_texture), _corners); }
///
/// `Submit` is not called while nothing is drawn, so it must change nothing that the game reads.
class Renderer : public Component {
public:
    Material* material() const { return _material; }
    /// Does not own it.
    void setMaterial(Material* material) { _material = material; }
    /// This renderer's own shader properties, which come before the material's.
    PropertyBlock& properties() { return _properties; }
    const PropertyBlock& properties() const { return _properties; }

    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }

    virtual void Submit(DrawList& list) = 0;
    /// In the world, for culling; none to be submitted wherever the camera is.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
    /// The object's world z, unless overridden.
    virtual float Depth() const;
    /// An overlay is painted once, after all cameras, in pixels of the screen.
    virtual bool IsOverlay() const { return false; }

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

    /// This renderer's material and properties.
    Paint paint(Texture* texture = nullptr) const { return {material(), texture, &_properties}; }

private:
    Handle<Material> _material;
    int _sortingOrder = 0;

    PropertyBlock _properties;

    BOOST_DESCRIBE_CLASS(Renderer, (Component), (), (), (_material, _sortingOrder))
};

}
