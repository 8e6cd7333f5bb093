#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/level/DynamicField.h"
#include "game/level/State.h"
#include "game/level/TransformProperties.h"
#include "game/level/configurations/ElementConfiguration.h"

namespace Pelmo::Game {
class AbstractElement;
}

namespace Pelmo::Game::Level {

/// One placement in a level: which kind of element stands where, with which values of its own. It outlives the pooled
/// element that stands for it near the camera, so it also keeps what must survive streaming.
class SpawnSettings {
public:
    SpawnSettings() = default;
    SpawnSettings(std::string id, Configurations::ElementConfiguration* configuration,
                  const TransformProperties& transform, std::vector<DynamicField> fields, int seed);

    /// May be empty: then nothing can refer to it and snapshots leave its state out.
    const std::string& id() const { return _id; }
    /// What the level's source calls it, for people and tests; often empty.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    Configurations::ElementConfiguration* configuration() const { return _configuration.get(); }
    const TransformProperties& transform() const { return _transform; }
    int seed() const { return _seed; }
    /// In the level. Streaming goes by these, wherever the element has moved since.
    const Engine::Rect& Bounds() const { return _bounds; }
    void SetBounds(const Engine::Rect& bounds) { _bounds = bounds; }

    /// The polyline of a point-based element, in the element's own space.
    std::span<const Engine::Vec2> points() const { return _points; }
    float totalPointDistance() const { return _totalPointDistance; }
    void setPoints(std::vector<Engine::Vec2> points);

    /// A blank field when there is none of that name.
    const DynamicField& GetDynamicField(std::string_view name) const;
    void ApplyTo(AbstractElement& element);

    int spawnCount() const { return _spawnCount; }
    void setSpawnCount(int count) { _spawnCount = count; }
    /// Stays true after the removal of an element that does not respawn.
    bool IsSpawned() const { return _spawned; }
    void SetIsSpawned(bool spawned) { _spawned = spawned; }
    /// Taken from the element when it was last removed, or at the last checkpoint.
    const State& lastState() const { return _lastState; }
    void setLastState(State state) { _lastState = std::move(state); }

private:
    std::string _id;
    Engine::Handle<Configurations::ElementConfiguration> _configuration;
    Engine::Rect _bounds;
    TransformProperties _transform;
    std::vector<DynamicField> _fields;
    std::vector<Engine::Vec2> _points;
    float _totalPointDistance = 0.0f;
    int _seed = -1;
    std::string _name;

    int _spawnCount = 0;
    bool _spawned = false;
    State _lastState;

    BOOST_DESCRIBE_CLASS(SpawnSettings, (), (), (),
                         (_id, _configuration, _bounds, _transform, _fields, _points, _totalPointDistance, _seed,
                          _name))
};

}
