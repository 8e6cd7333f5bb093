#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

class Template;

/// A set of objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::unique_ptr<SceneObject> root);

    const std::string& name() const { return _root->name(); }
    /// An object at the top by its name, or one below by its path; null when there is none.
    Transform* Find(std::string_view path) const { return _root->transform().Find(path); }

    /// The first `T` on an active object.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        return _root->GetComponentInChildren<T>(includeInactive);
    }

private:
    friend class SceneObject;
    friend class Scenes;
    friend class Transform;
    friend class TreeBuilder;

    std::unique_ptr<SceneObject> _root;  ///< Hidden: its children are the top of the scene.
};

/// The loaded scenes.
class Scenes final : public System {
public:
    static Scenes& instance() { return World::Get<Scenes>(); }
    Scenes();

    /// Adds a scene whose top objects are clones of the template's children. They have all been made before the first
    /// wakes, and what they create while waking goes into this scene.
    Scene& Load(const Template& stored);
    /// The same by the asset's name. Throws `Error` when there is none.
    Scene& Load(std::string_view name);
    /// Its objects are destroyed at the end of the frame.
    void Unload(Scene& scene);

    /// Null when no such scene is loaded.
    Scene* Find(std::string_view name) const;

    /// Where new objects go: the scene set here while it is loaded, else the one that is never unloaded.
    Scene& active() const;
    void setActive(Scene& scene) { _active = &scene; }

    /// The first `T` on an active object of any scene.
    template <class T>
    T* FindComponent() const {
        for (const auto& scene : _scenes) {
            if (T* found = scene->FindComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class SceneObject;
    friend class World;

    Scene& permanent() const { return *_scenes.front(); }
    void ForEachAwake(const std::function<void(Component&)>& visit);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void DestroyDoomed();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyEverything();

    std::vector<std::unique_ptr<Scene>> _scenes;
    Handle<Scene> _active;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
};

}
