#pragma once

#include <memory>

#include "engine/data/Asset.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A tree of objects that never wakes and is there to be cloned. A scene is stored as one too: see `Scenes::Load`.
/// Its JSON has the keys "active", "layer", "position", "rotation", "scale", "components" (type to fields) and
/// "children" (name to object), all optional.
class Template final : public Asset {
public:
    /// Throws `Error` while the template is still being read.
    SceneObject& root() const;

    void Read(const Reader& reader);

private:
    std::unique_ptr<SceneObject> _root;

    BOOST_DESCRIBE_CLASS(Template, (Asset), (), (), ())
};

/// Clones an object, of a template or a scene, with its stored fields and all below it. The clone keeps the local pose,
/// goes under `parent` or to the top of the active scene, and has woken, if active, when this returns.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// As above, but it wakes at this world pose.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, float rotation, Transform* parent = nullptr);

inline SceneObject& Instantiate(const Template& original, Transform* parent = nullptr) {
    return Instantiate(original.root(), parent);
}

}
