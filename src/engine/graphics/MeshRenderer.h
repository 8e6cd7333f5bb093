#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// Shows a mesh in the object's local space.
class MeshRenderer final : public Renderer {
public:
    Mesh* mesh() const;
    /// Does not own it.
    void setMesh(Mesh* mesh);

    void Submit(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override;

private:
    Handle<Mesh> _mesh;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (), (), (_mesh))
};

}
