/*
 * Sets up the current World's folders and bundles, then loads either the main scene or a single
 * level. PrepareWorld has to run first, because each bundle is opened from the data folder that it
 * sets. The bundles are held by a system of the World, so they last as long as it does.
 */
#include "main/Launch.h"

#include "engine/data/Bundle.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "game/LevelEditorController.h"
#include "game/level/LevelData.h"

namespace Pelmo {
namespace {

using Engine::Bundle;
using Engine::BundleManifest;

constexpr std::string_view kMainScene = "SceneMain";
constexpr std::string_view kServicesScene = "Services";
constexpr std::string_view kLevelScene = "SceneGame";
constexpr std::string_view kLevelBundlePrefix = "level-";

/// The bundles that stay open until the World ends.
class LastingBundles final : public Engine::System {
public:
    static Bundle& Open(std::string_view name) {
        const auto folder = Engine::Application::instance().folders().data / Bundle::kFolder;
        // The reference is to the bundle and not to the vector's slot, so it stays good when the
        // vector grows.
        return *Engine::World::Get<LastingBundles>()._bundles.emplace_back(Bundle::Open(folder, std::string(name)));
    }

private:
    std::vector<std::shared_ptr<Bundle>> _bundles;
};

const BundleManifest& Manifest() {
    // The bundle has to be open before the manifest is looked up in it.
    LastingBundles::Open(BundleManifest::kBundle);
    return Engine::Assets::Get<BundleManifest>(BundleManifest::kAsset);
}

}

void PrepareWorld(const LaunchOptions& options) {
    Engine::Folders folders = options.folders;
    if (folders.data.empty()) folders.data = Engine::Device::DataFolder(LaunchOptions::kProgramName);
    Engine::Application::instance().setFolders(std::move(folders));
    LastingBundles::Open(Bundle::kBuiltin);
}

void OpenSharedBundles() {
    for (const std::string& name : Manifest().GetAllBundles()) {
        if (!name.starts_with(kLevelBundlePrefix)) LastingBundles::Open(name);
    }
}

void OpenLevelBundles(const std::string& level) {
    const BundleManifest& manifest = Manifest();
    const std::string bundle = std::string(kLevelBundlePrefix) + level;
    // Checked before anything of the level is opened, so a mistyped name gives a clear error.
    if (std::ranges::count(manifest.GetAllBundles(), bundle) == 0)
        throw Engine::Error("There is no level named \"{}\"", level);
    // What the level depends on is opened ahead of the level's own bundle.
    for (const std::string& needed : manifest.GetAllDependencies(bundle)) LastingBundles::Open(needed);
    LastingBundles::Open(bundle);
}

void StartGame(const LaunchOptions& options) {
    if (options.level.empty()) {
        Engine::Scenes::instance().Load(kMainScene);
        return;
    }
    // An unknown level throws here, before any scene is loaded.
    OpenLevelBundles(options.level);
    Engine::Scenes& scenes = Engine::Scenes::instance();
    scenes.Load(kServicesScene);
    Engine::Scene& scene = scenes.Load(kLevelScene);
    scenes.setActive(scene);
    auto* harness = scene.FindComponent<Game::Level::LevelEditorController>();
    if (!harness) throw Engine::Error("{} has no level harness", kLevelScene);
    // The level's data goes by the bare name, its bundle by the same name behind the prefix.
    harness->Configure(Engine::Assets::Get<Game::Level::LevelData>(options.level), options.challenge, options.spawnAt);
}

}
