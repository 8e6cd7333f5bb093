#pragma once

#include <mutex>
#include <string>
#include <typeindex>

#include "engine/scene/Scene.h"

namespace Kavu {

/// The name that a service is registered by, which for services includes the namespace: "Pelmo.Model.TimeController".
std::string_view ServiceName(std::type_index type);
/// The same without the namespace.
std::string ShortServiceName(std::type_index type);

/// The base of a scene-wide service `T`, of which one instance is alive at a time. `T` is registered under its full
/// dotted name; content may leave the namespace out. An override of `OnWake` calls this one first.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The live instance, found in the scenes or else created. Null only once the application is quitting.
    static Engine::Handle<T> instance() {
        const std::scoped_lock lock(_instanceLock);
        if (_instance || !Engine::World::Exists() || Engine::World::current().IsQuitting()) return _instance;
        _instance = Engine::Scenes::instance().FindComponent<T>();
        if (!_instance) {
            auto& object = Engine::SceneObject::Create(ShortServiceName(typeid(T)));
            object.KeepAcrossScenes();
            _instance = &object.template AddComponent<T>();
        }
        return _instance;
    }

    /// The live instance if there is one; nothing is searched for or created.
    static Engine::Handle<T> existing() { return _instance; }

protected:
    void OnWake() override {
        if (!_instance) _instance = GetComponent<T>();
        if (_instance.get() == this) return;
        object().Destroy();
        const std::string_view name = ServiceName(typeid(T));
        throw Engine::Error("Instance of {0} already exists, removing {1} ({0})", name, object().name());
    }

private:
    static inline Engine::Handle<T> _instance;
    static inline std::recursive_mutex _instanceLock;

    BOOST_DESCRIBE_CLASS(Singleton, (Engine::Component), (), (), ())
};

}
