/*
 * Keeps the object tree: parents own their children, and objects own their components. A change of
 * place or of the active flag ends in `RefreshActive`, which updates the flags of the tree and
 * then lets its components react. `Destroy` just queues the object with `Scenes`, which later
 * calls `Retire` and `Detach`.
 */
#include "engine/scene/SceneObject.h"

#include "engine/data/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/Walk.h"

namespace Engine {

// Uses `Link` and not `Attach`: the transform takes the first slot, and nothing is woken yet.
SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    Link(std::move(transform));
}

// Defined here because the header merely declares `Component`, and deleting one needs the whole
// type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& created = TreeBuilder::Plant(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
    created.RefreshActive();
    return created;
}

std::string SceneObject::path() const {
    // Stops below the hidden root, giving "Body/Eye". In a template no object has `_scene` set, so
    // the template's root is named too.
    return _parent && !_parent->_scene ? _parent->path() + "/" + _name : _name;
}

Scene* SceneObject::scene() const {
    return _parent ? _parent->scene() : _scene;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::Destroy() {
    if (!scene()) throw Error("{} is part of a template and cannot be destroyed", path());
    // The flag keeps a second call from queueing the object twice.
    if (!std::exchange(_doomed, true)) Scenes::instance()._doomedObjects.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
    // Passes the hidden root itself, as a null parent would leave the object in its present scene.
    _transform->SetParent(&Scenes::instance().permanent()._root->transform());
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    Link(std::move(component));
    attached.Refresh();
    return attached;
}

void SceneObject::Link(std::unique_ptr<Component> component) {
    Component& linked = *_components.emplace_back(std::move(component));
    linked._object = this;
    // A key set beforehand is kept; a type that is not registered leaves it empty.
    if (!linked._key.empty()) return;
    if (const TypeInfo* info = Types::Find(typeid(linked))) linked._key = Types::ShortName(info->name);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    // The world pose now depends on another parent. Active flags are left alone, so the caller has
    // to refresh them.
    child->_transform->MarkStale();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The result is the object's sole owner, so dropping it deletes the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::RefreshActive() {
    // An equal flag means that the tree below is in line too. So switching on a child of an
    // inactive parent records `_activeSelf` and wakes nothing.
    if (_activeInHierarchy == ShouldBeActive()) return;
    // All flags are set before any callback runs, so a component that wakes sees the final state
    // of the whole tree.
    UpdateActiveFlags();
    RefreshComponents();
}

bool SceneObject::ShouldBeActive() const {
    return _activeSelf && (_parent ? _parent->_activeInHierarchy : _scene != nullptr);
}

void SceneObject::UpdateActiveFlags() {
    _activeInHierarchy = ShouldBeActive();
    for (const auto& child : _children) child->UpdateActiveFlags();
}

void SceneObject::RefreshComponents() {
    // Callbacks may add or move things here, unlike in `UpdateActiveFlags`, where a plain loop
    // will do.
    WalkChanging(_components, [](Component& component) { component.Refresh(); });
    WalkChanging(_children, [](SceneObject& child) { child.RefreshComponents(); });
}

void SceneObject::Retire() {
    // Set before the callbacks, so that `SetParent` no longer moves this object, while children
    // not yet reached can still be taken away.
    _doomed = _retired = true;
    WalkChanging(_components, [](Component& component) { component.Retire(); });
    WalkChanging(_children, [](SceneObject& child) { child.Retire(); });
}

}
