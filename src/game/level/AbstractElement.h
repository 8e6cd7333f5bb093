#pragma once

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/level/DynamicField.h"
#include "game/level/TransformProperties.h"
#include "game/level/configurations/ElementConfiguration.h"

namespace Pelmo::Game {

class GameEngine;
class IGameEnvironment;
class IRequiresUpdate;

namespace Level {
class LevelTheme;
class SpawnSettings;
}

/// The base of everything that is placed in a level. Elements are pooled, and one object stands for many placements in
/// turn. At each spawn it is given, in this order: its id, seed and overrides, `OnSpawn`, `SetState` (when it is an
/// `IStateProvider`), `SetTransform` and `SetTheme`. So it is not yet in place during `OnSpawn`, which must reset
/// whatever the last use left behind.
///
///     class LampElement final : public Configured<Configurations::LampConfiguration> {
///         void OnSpawn() override { _door = Resolve<DoorElement>(_target); }
///
///         bool _startsLit = false;
///         Level::ElementReference _target;
///
///         PELMO_DYNAMIC_FIELDS(AbstractElement, _startsLit, _target)
///     };
class AbstractElement : public Engine::Component {
public:
    const std::string& id() const { return _id; }
    int seed() const { return _seed; }
    /// Null unless spawned.
    Level::SpawnSettings* settings() const { return _settings; }
    const Configurations::ElementConfiguration* config() const { return _configuration.get(); }

    /// `environment` may be null.
    void Spawn(Configurations::ElementConfiguration* configuration, IGameEnvironment* environment);
    /// Also sets the depth of the render layer.
    virtual void SetTransform(const Level::TransformProperties& properties);
    virtual Level::TransformProperties GetTransform() const;
    virtual void SetTheme(const Level::LevelTheme& /*theme*/) {}

    /// An unknown name is ignored.
    void SetDynamicField(const Level::DynamicField& field);
    /// Written by `PELMO_DYNAMIC_FIELDS`.
    virtual void VisitDynamicFields(Level::DynamicFieldVisitor& /*visitor*/) {}

    /// Whether the placement comes back after its element was removed.
    virtual bool respawn() const { return true; }
    /// Whether it may leave the scene now that it is far from the camera.
    virtual bool CanRemove() const { return !HasDependencies(); }

    /// For the baker, which asks an element that has its overrides but is not spawned. The unit square by default.
    virtual Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                              const Configurations::ElementConfiguration& configuration) const;
    /// Whether the configuration is of the type that this element reads.
    virtual bool IsConfigType(const Configurations::ElementConfiguration& /*configuration*/) const { return true; }

    /// Dependencies are the placements whose elements refer to this one.
    void ClearDependencies() { _dependencies.clear(); }
    void AddDependency(const Level::SpawnSettings* record) { _dependencies.push_back(record); }
    void RemoveDependency(const Level::SpawnSettings* record);
    /// Whether any of them is spawned.
    bool HasDependencies() const;

    /// For the spawner: the element now stands for `settings`.
    void Bind(Level::SpawnSettings& settings);
    /// For the spawner: it stands for nothing, and has no environment.
    void Unbind();
    /// For the spawner: this element, if it wants a step each frame. Kept, because asking its class is slow.
    IRequiresUpdate* stepped() const { return _stepped; }

protected:
    virtual void OnSpawn() {}

    /// The running level or the map; null unless spawned.
    IGameEnvironment* environment() const { return _environment; }
    /// The environment when it is a running level; null on the map.
    GameEngine* engine() const;

    /// The element that a reference names, if it is a `T`. It is spawned at once if need be, and depends on this one
    /// from then on. Null outside a running level.
    template <class T = AbstractElement>
    T* Resolve(const Level::ElementReference& reference) {
        return dynamic_cast<T*>(ResolveElement(reference));
    }

    /// Makes up an id for a placement that has none.
    void EnsureId();
    /// Seeds the shared generator, so that what is drawn from it next is the same at every spawn of this placement.
    void SeedRandom() const;
    /// `SetTransform` with another render layer, when `overrideLayer` is above 0.
    void SetTransformOnLayer(const Level::TransformProperties& properties, int overrideLayer);

private:
    AbstractElement* ResolveElement(const Level::ElementReference& reference);

    int _renderLayer = 0;

    std::string _id;
    int _seed = -1;
    Level::SpawnSettings* _settings = nullptr;
    Engine::Handle<Configurations::ElementConfiguration> _configuration;
    IGameEnvironment* _environment = nullptr;
    IRequiresUpdate* _stepped = nullptr;
    std::vector<const Level::SpawnSettings*> _dependencies;

    BOOST_DESCRIBE_CLASS(AbstractElement, (Engine::Component), (), (), (_renderLayer))
};

/// The base of an element that reads a configuration of its own type. In `BOOST_DESCRIBE_CLASS` and
/// `PELMO_DYNAMIC_FIELDS` name `Base`, not this.
template <class Configuration, class Base = AbstractElement>
class Configured : public Base {
public:
    /// Null when spawned with a configuration of another type, which the baker does not let happen.
    const Configuration* config() const { return dynamic_cast<const Configuration*>(AbstractElement::config()); }

    bool IsConfigType(const Configurations::ElementConfiguration& configuration) const override {
        return dynamic_cast<const Configuration*>(&configuration) != nullptr;
    }
};

/// Bounds that reach `halfSize` from an element's origin on every side.
inline Engine::Rect SquareBounds(float halfSize) {
    return {-halfSize, -halfSize, 2.0f * halfSize, 2.0f * halfSize};
}

}
