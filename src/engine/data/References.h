#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Json.h"

namespace Engine {

class SceneObject;

/// The asset that the value names, from any open source. Fails the reader when there is none of that type.
Asset& ReadAssetReference(const Reader& reader, std::type_index type);

/// Is offered the named object, then each of its components, and answers true once it has taken one.
using ReferenceTaker = std::function<bool(Object&)>;
void ReadSceneReference(const Reader& reader, ReferenceTaker take);

/// The references inside one template or scene, which can be resolved only once all its objects exist.
/// A path starts at the object of the component that holds it: "." is that object, "Eye/Pupil" a descendant, "../Body"
/// a sibling; "/Camera" starts at the document's root. The first component that fits is taken, unless a suffix names
/// it by its key: ".:CircleCollider#2".
class ReferenceFixups {
public:
    /// The object whose components are being read.
    void setHolder(SceneObject& holder) { _holder = &holder; }
    void Add(const Reader& reader, ReferenceTaker take) { _pending.push_back({reader, _holder, std::move(take)}); }
    void Resolve(SceneObject& root) const;

private:
    struct Pending {
        Reader reader;
        SceneObject* holder;
        ReferenceTaker take;
    };

    SceneObject* _holder = nullptr;
    std::vector<Pending> _pending;
};

/// Pairs each object and component of a cloned tree with its copy.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { _pairs.emplace_back(&original, &copy); }
    /// Null for something outside the tree.
    Object* CopyOf(const Object* original) const;

private:
    std::vector<std::pair<const Object*, Object*>> _pairs;
};

}
