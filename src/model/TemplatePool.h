#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace Pelmo::Utils {

/// Reusable clones of one template. A free instance waits, switched off, under the container; users hand instances
/// back with `Release` and never destroy them. Keep a pool in a `Handle`: loading a level may end it.
class TemplatePool final : public Engine::Object {
public:
    /// With no template, `Allocate` and `Prewarm` throw.
    TemplatePool(const Engine::Transform* original, Engine::Transform& container);

    bool HasTemplate() const { return _template != nullptr; }
    int freeCount() const { return static_cast<int>(_pool.size()); }
    int allocatedCount() const { return static_cast<int>(_allocated.size()); }

    void Prewarm(int count);

    /// The instance that has waited longest, or a new one. A reused one is switched on last, with its old world pose.
    Engine::Transform& Allocate(Engine::Transform* parent);
    Engine::Transform& Allocate(Engine::Vec3 position, float rotation, Engine::Transform* parent);
    /// Null when the instance's root has no `T`.
    template <class T>
    T* Allocate(Engine::Transform* parent) {
        return Allocate(parent).GetComponent<T>();
    }
    template <class T>
    T* Allocate(Engine::Vec3 position, float rotation, Engine::Transform* parent) {
        return Allocate(position, rotation, parent).GetComponent<T>();
    }

    /// Does nothing for what this pool has not handed out.
    void Release(Engine::Transform* element);
    /// The last handed out goes back first.
    void ReleaseAll();
    /// Destroys every instance and drops the template.
    void DestroyAll();

private:
    const Engine::SceneObject& original() const;
    /// Null when none is free.
    Engine::Transform* TakeFree(Engine::Transform* parent);
    Engine::Transform& HandOut(Engine::Transform& instance);

    Engine::Handle<const Engine::Transform> _template;
    Engine::Handle<Engine::Transform> _container;
    /// Oldest first. Pools are short, and unlike a deque a vector stops allocating once it is warm.
    std::vector<Engine::Handle<Engine::Transform>> _pool;
    std::vector<Engine::Handle<Engine::Transform>> _allocated;
};

}
