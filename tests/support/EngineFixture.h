#pragma once

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Template.h"

namespace Pelmo::Tests {

/// Assets and their files, given as texts.
class TextAssets final : public Engine::AssetSource {
public:
    /// Complaints name it as "<name>.json".
    void Add(std::string_view type, const std::string& name, std::string json);
    void AddFile(const std::string& path, std::string bytes) { _files[path] = std::move(bytes); }

    std::string ReadFile(std::string_view path) override;

private:
    Document ReadDocument(const Entry& entry) override;

    std::map<std::pair<std::string, std::string>, std::string> _documents;
    std::map<std::string, std::string, std::less<>> _files;
};

/// A bare engine without content. A logged error that the test has not taken fails it.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    ~EngineFixture() override;

    void RunFrames(int count, double frameTime = kFrame);
    /// Instantiates a template given as JSON.
    Engine::SceneObject& Spawn(std::string json);
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
    Engine::Log::Redirect _redirect{[this](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error) _errors.emplace_back(message);
    }};
    int _spawnCount = 0;

protected:
    Engine::World world;
    TextAssets assets;
};

}
