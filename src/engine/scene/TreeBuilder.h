#pragma once

#include <memory>

#include "engine/data/References.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Makes trees of objects, which sleep until they are put into a scene.
class TreeBuilder {
public:
    static std::unique_ptr<SceneObject> Read(const std::string& name, const Reader& reader);
    static std::unique_ptr<SceneObject> Clone(const SceneObject& original);

    /// Puts a tree under `parent` or at the top of the active scene, still asleep.
    static SceneObject& Plant(std::unique_ptr<SceneObject> tree, Transform* parent);
    static void Wake(SceneObject& tree) { tree.RefreshActive(); }

private:
    static std::unique_ptr<SceneObject> ReadObject(const std::string& name, const Reader& reader);
    static void ReadComponent(SceneObject& object, const std::string& key, const Reader& reader);
    static std::unique_ptr<SceneObject> CloneShape(const SceneObject& original, CloneMap& map);
    static void CopyFields(SceneObject& copy, const SceneObject& original, const CloneMap& map);
};

}
