/*
 * Lends out clones of a template and takes them back for reuse. An instance is either in the free
 * list or in the allocated list: Allocate moves it to the second or clones a new one, and Release
 * moves it back. Both lists hold handles, so instances destroyed elsewhere turn up as null and are
 * dropped when met.
 */
#include "model/TemplatePool.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"

namespace Pelmo::Utils {

using Engine::Transform;

namespace {

// Only reserves room; a pool may grow past it.
constexpr std::size_t kInitialCapacity = 10;

}

TemplatePool::TemplatePool(const Transform* original, Transform& container)
    : _template(original), _container(&container) {
    _pool.reserve(kInitialCapacity);
    _allocated.reserve(kInitialCapacity);
}

void TemplatePool::Prewarm(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject& instance = Engine::Instantiate(original(), _container);
        // Its animations are tied to their fields now, as the template left them, rather than when the instance is
        // first played in the middle of a climb.
        for (Engine::Animator* animator : instance.GetComponentsInChildren<Engine::Animator>(true))
            Engine::Guarded(animator, [&] { animator->Bind(); });
        instance.SetActive(false);
        _pool.emplace_back(&instance.transform());
    }
}

Transform& TemplatePool::Allocate(Transform* parent) {
    Transform* reused = TakeFree(parent);
    if (!reused) return HandOut(Engine::Instantiate(original(), parent).transform());
    // Recorded before it is switched on, so that a callback run by the switch can already release
    // it.
    HandOut(*reused).object().SetActive(true);
    return *reused;
}

Transform& TemplatePool::Allocate(Engine::Vec3 position, float rotation, Transform* parent) {
    Transform* reused = TakeFree(parent);
    if (!reused) return HandOut(Engine::Instantiate(original(), position, rotation, parent).transform());
    // Placed while still switched off, so nothing that runs on activation sees the old pose.
    reused->setPosition(position);
    reused->setRotation(rotation);
    HandOut(*reused).object().SetActive(true);
    return *reused;
}

void TemplatePool::Release(Transform* element) {
    // A destroyed instance arrives as null, and finds the entry of one that is gone.
    const auto found = std::ranges::find(_allocated, element, &Engine::Handle<Transform>::get);
    // A second Release of the same instance ends here, which keeps it from entering the free list
    // twice.
    if (found == _allocated.end()) return;
    // Forgotten first, because switching it off runs callbacks that may release more.
    _allocated.erase(found);
    if (!element || element->object().IsBeingDestroyed()) return;
    element->object().SetActive(false);
    element->SetParent(_container);
    _pool.emplace_back(element);
}

// Each call removes one entry, even a null one, so the loop ends. The last entry is read afresh
// each time because callbacks may release others.
void TemplatePool::ReleaseAll() {
    while (!_allocated.empty()) Release(_allocated.back());
}

void TemplatePool::DestroyAll() {
    // Moves the living instances into the free list, so the loop below reaches them all.
    ReleaseAll();
    for (Transform* instance : _pool) {
        if (instance) instance->object().Destroy();
    }
    _pool.clear();
    _template = nullptr;
}

// Checked only when a clone has to be made.
const Engine::SceneObject& TemplatePool::original() const {
    if (!_template) throw Engine::Error("[TemplatePool] The pool has no template");
    return _template->object();
}

Transform* TemplatePool::TakeFree(Transform* parent) {
    while (!_pool.empty()) {
        Transform* instance = _pool.front();
        _pool.erase(_pool.begin());
        // With a destroyed A ahead of a living B, A is dropped and B is returned.
        if (!instance || instance->object().IsBeingDestroyed()) continue;
        instance->SetParent(parent);
        return instance;
    }
    return nullptr;
}

Transform& TemplatePool::HandOut(Transform& instance) {
    _allocated.emplace_back(&instance);
    return instance;
}

}
