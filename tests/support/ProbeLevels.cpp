/*
 * Builds a small content folder of its own, bakes it with a single level, and registers the
 * elements that its templates name. The constructor writes the layers, services, templates and
 * kinds once; a call to Bake then replaces only the level file and runs the baker over the folder.
 * Probe adds the calls that it notes to one string, so that a test can check their order as well
 * as their effect.
 */
#include "support/ProbeLevels.h"

#include "bake/Baker.h"
#include "engine/data/Files.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelSpawner.h"
#include "game/level/LevelTheme.h"
#include "game/level/RegisterState.h"

namespace Pelmo::Tests {
namespace {

class Strip final : public Game::Elements::AbstractPointBasedElement {
    BOOST_DESCRIBE_CLASS(Strip, (Game::Elements::AbstractPointBasedElement), (), (), ())
};

}

// The templates written below list the components by these names, so a change here must be made
// there too.
ENGINE_REGISTER(Probe, "LevelProbe");
ENGINE_REGISTER(Strip, "LevelStrip");
PELMO_REGISTER_STATE(Probe::Count, "Probe+Count");

void Probe::SetState(const Game::State& state) {
    calls += " state";
    // A state of another type puts the count back to 0 instead of leaving the old one.
    count = state.As<Count>() ? state.As<Count>()->value : 0;
}

void Probe::SetTransform(const Game::Level::TransformProperties& properties) {
    calls += " transform";
    AbstractElement::SetTransform(properties);
}

void Probe::SetTheme(const Game::Level::LevelTheme& theme) {
    calls += " " + theme.name();
}

void Probe::OnSpawn() {
    // Assigned, not appended: a second spawn drops the earlier notes. The number shows which value
    // won: 1.5 is the class's own, 2.5 the template's.
    calls = fmt::format("spawn({})", _number);
    auto* spawner = Engine::Scenes::instance().FindComponent<Game::Level::LevelSpawner>();
    target = spawner->GetElementDependencyForID(_target.id, *this);
}

ProbeLevels::ProbeLevels() {
    Engine::WriteFile(_folder / "content/builtin/Layers.json",
                      R"({"type": "RenderLayers", "_layers": [{"_id": 7, "_name": "Front", "_depth": -3}]})");
    Engine::WriteFile(_folder / "content/builtin/Services.json", R"({"type": "Template", "children": {
        "Assets": {"components": {"AssetController": {"_assetMap": "Bundles"}}}}})");
    Engine::WriteFile(_folder / "content/common/Templates.json", R"({
        "Probe": {"type": "Template", "components": {"LevelProbe": {"_number": 2.5, "_renderLayer": "Front"}}},
        "Strip": {"type": "Template", "components": {"LevelStrip": {}}},
        "Hold": {"type": "Template", "components": {"StaticGrabbable": {}, "RigidBody": {"_kinematic": true}}},
        "Mover": {"type": "Template", "components": {"MovingGrabbable": {}}},
        "Checkpoint": {"type": "Template", "components": {"CheckpointElement": {}}},
        "Seed": {"type": "Template", "components": {"CoinCollectableElement": {}}},
        "SideWall": {"type": "Template", "components": {"SideWallElement": {}}},
        "Exit": {"type": "Template", "components": {"ExitElement": {}}}})");
    Engine::WriteFile(_folder / "content/common/Kinds.json", R"({
        "Day": {"type": "LevelTheme"}, "Night": {"type": "LevelTheme"},
        "Probe": {"type": "ElementConfiguration"}, "Strip": {"type": "ElementConfiguration"},
        "Hold": {"type": "ElementConfiguration"}, "Exit": {"type": "ElementConfiguration"},
        "Checkpoint": {"type": "ElementConfiguration"}, "Mover": {"type": "MovingConfiguration"},
        "Seed": {"type": "CollectableConfiguration"},
        "Lawn": {"type": "GrassConfiguration", "_templateReference": "Strip"},
        "Mistaken": {"type": "ElementConfiguration", "_templateReference": "Mover"}})");
}

// The keys are spliced in as the inside of a JSON object, without braces, after a comma that
// already stands there.
std::string ProbeLevels::Bake(const std::string& keys) {
    Engine::WriteFile(_folder / "content/levels/test.json", R"({"theme": "Day", )" + keys + "}");
    Bake::Baker baker(_folder / "content", _folder / "cache");
    const std::vector<std::string> errors = baker.Run();
    // A failed bake writes no data; an empty result means that there is something to load.
    if (errors.empty()) baker.Write(dataFolder());
    return fmt::format("{}", fmt::join(errors, "\n"));
}

}
