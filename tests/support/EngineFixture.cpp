/*
 * Serves the engine assets and files from maps in memory and steps its world by hand. Spawn
 * registers its JSON as a template and instantiates it through the usual lookup. Errors that the
 * log redirect has gathered and TakeErrors has not removed become failures on destruction.
 */
#include "support/EngineFixture.h"

#include "engine/data/Json.h"

namespace Pelmo::Tests {

void TextAssets::Add(std::string_view type, const std::string& name, std::string json) {
    AddEntry(type, name);
    _documents[{std::string(type), name}] = std::move(json);
}

std::string TextAssets::ReadFile(std::string_view path) {
    const auto found = _files.find(path);
    if (found == _files.end()) throw Engine::DataError(path, {}, "there is no such file");
    return found->second;
}

TextAssets::Document TextAssets::ReadDocument(const Entry& entry) {
    return {_documents.at({entry.type, entry.name}), entry.name + ".json"};
}

EngineFixture::~EngineFixture() {
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged: " << error;
}

void EngineFixture::RunFrames(int count, double frameTime) {
    for (int i = 0; i < count; ++i) world.RunFrame(frameTime);
}

Engine::SceneObject& EngineFixture::Spawn(std::string json) {
    // The count gives each template its own name, "Spawned1", then "Spawned2", so none replaces an
    // earlier one.
    const std::string name = fmt::format("Spawned{}", ++_spawnCount);
    assets.Add("Template", name, std::move(json));
    return Engine::Instantiate(*assets.Find<Engine::Template>(name));
}

}
