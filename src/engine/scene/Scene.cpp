/*
 * Owns the loaded scenes, each a tree under a hidden root, with the permanent one at the front of
 * the list. `Load` clones a template and wakes it, while `Unload` merely dooms the root.
 * `DestroyDoomed` later empties the lists of doomed objects and components, ending each through
 * `DestroyNow`.
 */
#include "engine/scene/Scene.h"

#include "engine/data/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeBuilder.h"

namespace Engine {

Scene::Scene(std::unique_ptr<SceneObject> root) : _root(std::move(root)) {
    // This link makes the tree live: without it `scene()` is null and `ShouldBeActive` is false
    // for everything below.
    _root->_scene = this;
}

Scenes::Scenes() {
    // `permanent()` is whatever stands first, so this must precede any other scene.
    _scenes.push_back(std::make_unique<Scene>(std::unique_ptr<SceneObject>(new SceneObject("Permanent"))));
    permanent()._root->RefreshActive();
}

Scene& Scenes::Load(const Template& stored) {
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(TreeBuilder::Clone(stored.root())));
    // Objects created by waking components go to the active scene, hence the switch around
    // `RefreshActive`.
    const Handle<Scene> before = std::exchange(_active, &scene);
    scene._root->RefreshActive();
    _active = before;
    return scene;
}

Scene& Scenes::Load(std::string_view name) {
    return Load(Assets::Get<Template>(name));
}

void Scenes::Unload(Scene& scene) {
    if (&scene != &permanent()) scene._root->Destroy();
}

Scene* Scenes::Find(std::string_view name) const {
    // While a level is being reloaded, the old and the new one may share a name; skipping the
    // doomed one finds the new.
    const auto found = std::ranges::find_if(
        _scenes, [name](const auto& scene) { return scene->name() == name && !scene->_root->IsBeingDestroyed(); });
    return found == _scenes.end() ? nullptr : found->get();
}

Scene& Scenes::active() const {
    return _active && !_active->_root->IsBeingDestroyed() ? *_active : permanent();
}

void Scenes::ForEachAwake(const std::function<void(Component&)>& visit) {
    // Collected before any visit, since a visit may add objects or load scenes and so change the
    // lists being walked. What it adds is not visited.
    std::vector<Component*> awake;
    for (const auto& scene : _scenes) {
        scene->_root->ForEachInChildren<Component>([&](Component& component) {
            if (component._awake) awake.push_back(&component);
        });
    }
    for (Component* component : awake) Guarded(component, [&] { visit(*component); });
}

void Scenes::NotifyFocus(bool focused) {
    ForEachAwake([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scenes::NotifyQuit() {
    ForEachAwake([](Component& component) { component.OnApplicationQuit(); });
}

// Doomed components take precedence: if the first of two objects dooms a component as it ends,
// that component goes before the second object. The lists are cleared once both are used up.
void Scenes::DestroyDoomed() {
    // By index, since the end of one may doom others.
    for (std::size_t objects = 0, components = 0;;) {
        if (components < _doomedComponents.size()) {
            // The handle is null if the component has already gone along with its object.
            if (Component* component = _doomedComponents[components++]) DestroyNow(*component);
        } else if (objects < _doomedObjects.size()) {
            if (SceneObject* object = _doomedObjects[objects++]) DestroyNow(*object);
        } else {
            break;
        }
    }
    _doomedComponents.clear();
    _doomedObjects.clear();
}

void Scenes::DestroyNow(SceneObject& object) {
    // Components are disabled, then retired, while the object still has its place in the tree.
    object.SetActive(false);
    object.Retire();
    if (object._parent) {
        // The returned pointer is dropped, which deletes the object and the children that were not
        // moved away.
        object.Detach();
    } else {
        const auto place = std::ranges::find(_scenes, object._scene, &std::unique_ptr<Scene>::get);
        // Held until the function returns, so the scene is deleted after the list has closed up.
        const auto unloaded = std::move(*place);
        _scenes.erase(place);
    }
}

void Scenes::DestroyNow(Component& component) {
    component.Retire();
    auto& components = component.object()._components;
    // Looked up after `Retire`, whose callbacks may add components and move the vector's storage.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const auto removed = std::move(*place);
    components.erase(place);
}

void Scenes::DestroyEverything() {
    // The newest first: a level goes while the services that it uses are still there.
    const auto& kept = permanent()._root->_children;
    // With scenes permanent, A and B, the order is B, A, then the permanent scene's top objects
    // from last to first. Both sizes are read anew each time, as an ending object may create
    // others. The permanent scene itself and its hidden root remain.
    while (_scenes.size() > 1 || !kept.empty()) {
        DestroyNow(_scenes.size() > 1 ? *_scenes.back()->_root : *kept.back());
        DestroyDoomed();
    }
}

}
