/*
 * Holds what pooled elements share: binding to a placement record, applying its stored overrides,
 * placing it at its layer's depth and tracking which placements refer to it. `Bind` supplies the
 * id and seed that later steps rely on, and `Spawn` stores the configuration and environment
 * before `OnSpawn` runs, so that hook can already resolve references. Those go through the running
 * level's spawner, so on the map they give null.
 */
#include "game/level/AbstractElement.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/utils/UIDAttribute.h"
#include "game/GameEngine.h"
#include "game/level/ElementContracts.h"
#include "game/level/LevelSpawner.h"
#include "game/level/SpawnSettings.h"
#include "render/layers/RenderLayers.h"

namespace Pelmo::Game {
namespace {

class OverrideWriter final : public Level::DynamicFieldVisitor {
public:
    explicit OverrideWriter(const Level::DynamicField& stored) : _stored(stored) {}

private:
    void Visit(const Field& field) override {
        if (field.name != _stored.name) return;
        // A visited field may offer a value, a text or both, and only the targets it has are
        // written.
        if (field.value) *field.value = _stored.value;
        if (field.text) *field.text = _stored.stringValue;
    }

    const Level::DynamicField& _stored;
};

}

void AbstractElement::Spawn(Configurations::ElementConfiguration* configuration, IGameEnvironment* environment) {
    _configuration = configuration;
    _environment = environment;
    OnSpawn();
}

void AbstractElement::SetTransform(const Level::TransformProperties& properties) {
    SetTransformOnLayer(properties, -1);
}

Level::TransformProperties AbstractElement::GetTransform() const {
    return Level::TransformProperties(transform());
}

void AbstractElement::SetDynamicField(const Level::DynamicField& field) {
    OverrideWriter writer(field);
    VisitDynamicFields(writer);
}

Engine::Rect AbstractElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                                   const Configurations::ElementConfiguration&) const {
    return SquareBounds(0.5f);
}

void AbstractElement::RemoveDependency(const Level::SpawnSettings* record) {
    const auto found = std::ranges::find(_dependencies, record);
    // Removes one entry only. `AddDependency` does not look for duplicates, so a record added
    // twice must be removed twice.
    if (found != _dependencies.end()) _dependencies.erase(found);
}

bool AbstractElement::HasDependencies() const {
    return std::ranges::any_of(_dependencies, [](const auto* record) { return record && record->IsSpawned(); });
}

void AbstractElement::Bind(Level::SpawnSettings& settings) {
    _settings = &settings;
    // Replaces the id of the previous use, including one that `EnsureId` made up.
    _id = settings.id();
    _seed = settings.seed();
    _stepped = dynamic_cast<IRequiresUpdate*>(this);
}

void AbstractElement::Unbind() {
    _settings = nullptr;
    _environment = nullptr;
}

GameEngine* AbstractElement::engine() const {
    return dynamic_cast<GameEngine*>(_environment);
}

void AbstractElement::EnsureId() {
    if (_id.empty()) _id = UIDAttribute::Generate(false, true, true);
}

void AbstractElement::SeedRandom() const {
    Engine::Random::Seed(_seed);
}

void AbstractElement::SetTransformOnLayer(const Level::TransformProperties& properties, int overrideLayer) {
    properties.ApplyTo(transform());
    // Applied after the transform, so the layer decides the depth. An override of 0 or less, such
    // as the -1 from `SetTransform`, selects the element's own layer.
    RenderLayers::ApplyDepth(transform(), overrideLayer > 0 ? overrideLayer : _renderLayer);
}

AbstractElement* AbstractElement::ResolveElement(const Level::ElementReference& reference) {
    GameEngine* running = engine();
    return running ? running->spawner()->GetElementDependencyForID(reference.id, *this) : nullptr;
}

}
