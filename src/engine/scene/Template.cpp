/*
 * Holds a tree read from JSON and makes live copies of such trees. Both forms of `Instantiate`
 * clone, plant and then wake.
 */
#include "engine/scene/Template.h"

#include "engine/data/Register.h"
#include "engine/scene/TreeBuilder.h"

namespace Engine {

ENGINE_REGISTER(Template, "Template");

SceneObject& Template::root() const {
    // `_root` is assigned when `TreeBuilder::Read` returns, so a request made during that read
    // finds null.
    if (!_root) throw Error("The template \"{}\" is needed while it is being read", name());
    return *_root;
}

void Template::Read(const Reader& reader) {
    _root = TreeBuilder::Read(name(), reader);
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    SceneObject& clone = TreeBuilder::Plant(TreeBuilder::Clone(original), parent);
    TreeBuilder::Wake(clone);
    return clone;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, float rotation, Transform* parent) {
    SceneObject& clone = TreeBuilder::Plant(TreeBuilder::Clone(original), parent);
    // A world pose depends on the parent, so it is set after planting, yet before anything wakes
    // and reads it.
    clone.transform().setPosition(position);
    clone.transform().setRotation(rotation);
    TreeBuilder::Wake(clone);
    return clone;
}

}
