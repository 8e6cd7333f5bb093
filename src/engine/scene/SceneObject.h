#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace Engine {

class Component;
class Scene;
class Transform;

/// A named node of a scene, holding a transform and components. It belongs to its parent, or to its scene.
/// "engine/scene/Transform.h" brings in all that is needed to use it.
class SceneObject final : public Object {
public:
    /// An empty active object under `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The names from the top down, for messages.
    std::string path() const;

    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }

    Transform& transform() const { return *_transform; }
    /// Null for a template's own objects, which never wake.
    Scene* scene() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Components are woken, enabled or disabled before this returns.
    void SetActive(bool active);

    /// It stays valid, and running, until the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed; }
    /// Moves it to the top of a scene that is never unloaded.
    void KeepAcrossScenes();

    /// On an active object it wakes before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The transform comes first. Components may be added while a callback runs, so walk them by index then.
    std::span<const std::unique_ptr<Component>> components() const { return _components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws `Error` when there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) throw Error("{} lacks a component that it needs", path());
        return *found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) {
            if (includeInactive || _children[i]->_activeSelf) {
                found = _children[i]->GetComponentInChildren<T>(includeInactive);
            }
        }
        return found;
    }

    /// Calls `visit(T&)` for every `T` on this object and below it, depth first.
    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit, bool includeInactive = false) const {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (auto* found = dynamic_cast<T*>(_components[i].get())) visit(*found);
        }
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (includeInactive || _children[i]->_activeSelf)
                _children[i]->ForEachInChildren<T>(visit, includeInactive);
        }
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        ForEachInChildren<T>([&](T& found) { all.push_back(&found); }, includeInactive);
        return all;
    }

private:
    friend class Scene;
    friend class Scenes;
    friend class Transform;
    friend class TreeBuilder;

    explicit SceneObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void Link(std::unique_ptr<Component> component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    bool ShouldBeActive() const;
    /// Brings this tree's flags, then its components, in line with its parent.
    void RefreshActive();
    void UpdateActiveFlags();
    void RefreshComponents();
    /// Tells the components of this tree of their end. Parents come first, and may still move their children away.
    void Retire();

    std::string _name;
    SceneObject* _parent = nullptr;  ///< The hidden root of the scene, for an object at the top.
    Scene* _scene = nullptr;         ///< Set on that hidden root only.
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _retired = false;
};

}
