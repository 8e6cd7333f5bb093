/*
 * Opens content bundles in the background and finds assets in them. Load fetches the manifest
 * first, because working out dependencies needs it, then the preload bundles, and only then lets
 * FindAsset answer. Open bundles are kept in a map by file name, which includes the variant where
 * there is one. Further bundles can be loaded and unloaded later by their content names.
 */
#include "model/AssetController.h"

#include "engine/data/Bundle.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "model/ListHelpers.h"
#include "model/SpriteAtlasController.h"
#include "model/data/AssetMap.h"

namespace Pelmo::Model {

using Engine::BundleManifest;

ENGINE_REGISTER(AssetController, "Pelmo.Model.AssetController");

void AssetController::OnWake() {
    Singleton::OnWake();
    if (_autoLoad) Load();
}

void AssetController::Load() {
    _loaded = false;
    _failure.clear();
    // Bundles from an earlier load leave the map, so they are no longer searched, but they are
    // still held and their assets stay valid.
    for (auto& [name, bundle] : std::exchange(_loadedBundles, {})) _unlisted.push_back(std::move(bundle));
    _pathRoot = Engine::Application::instance().folders().data / Engine::Bundle::kFolder;
    StartRoutine(RoutineLoad());
}

Engine::Routine AssetController::RoutineLoad() {
    try {
        BundlePtr bundle;
        co_await RoutineOpen(std::string(BundleManifest::kBundle), bundle);
        _manifest = bundle ? bundle->Find<BundleManifest>(BundleManifest::kAsset) : nullptr;
        if (!_manifest) throw Engine::Error("Failed to load manifest");
        // The manifest was found inside this bundle, so the bundle is kept along with it.
        _unlisted.push_back(std::move(bundle));

        co_await RoutineLoadContentBundles(_assetMap->GetPreloadBundles(), [this](bool success) { _loaded = success; });
        // The callback above has run by now, so the flag tells whether every preload bundle
        // opened.
        if (!_loaded) throw Engine::Error("Failed to load bundles");
    } catch (const std::exception& error) {
        // The reason is recorded before the error goes on to whoever runs the routine; the cached
        // atlas requests are then not processed.
        _failure = fmt::format("{}\n{}", error.what(), _lastOpenError);
        throw;
    }
    SpriteAtlasController::instance()->ProcessCachedRequests();
}

void AssetController::LoadContentBundles(BundleList contentBundles, std::function<void(bool)> onComplete) {
    StartRoutine(RoutineLoadContentBundles(std::move(contentBundles), std::move(onComplete)));
}

Engine::Routine AssetController::RoutineLoadContentBundles(BundleList contentBundles,
                                                           std::function<void(bool)> onComplete) {
    // The list is this routine's own copy, so it can grow here and outlast the caller across the
    // waits.
    AppendContentBundleDependencies(contentBundles);
    bool allOpen = true;
    for (const std::string& name : contentBundles) {
        if (IsOpen(name)) continue;
        const std::string fileName = GetContentBundleName(name);
        BundlePtr bundle;
        co_await RoutineOpen(fileName, bundle);
        if (bundle) {
            _loadedBundles[fileName] = std::move(bundle);
        } else {
            Engine::Log::Error("Failed to load ContentBundle {}: {}", fileName, _lastOpenError);
            // One failure doesn't stop the rest: the remaining bundles are still tried, and the
            // callback gets false at the end.
            allOpen = false;
        }
    }
    if (onComplete) onComplete(allOpen);
}

// The result is written through the reference after a wait, so the caller's variable must live
// until this routine ends. Both callers keep it in their own routine while they await this one.
Engine::Routine AssetController::RoutineOpen(std::string fileName, BundlePtr& bundle) {
    Engine::BundleRequest request(_pathRoot, fileName);
    while (!request.IsDone()) co_await Engine::NextFrame();
    bundle = request.Take();
    if (!bundle) _lastOpenError = request.error();
}

void AssetController::UnloadContentBundles(BundleList contentBundles, bool includeDependencies) {
    if (includeDependencies) AppendContentBundleDependencies(contentBundles);
    for (const std::string& name : contentBundles) {
        // Preload bundles stay even when they are named here, and a name that isn't in the map is
        // ignored.
        if (!_assetMap->IsPreload(name)) _loadedBundles.erase(GetContentBundleName(name));
    }
}

void AssetController::AppendContentBundleDependencies(BundleList& contentBundles) const {
    // Walks a copy, because the call adds to the list and could move the elements under the loop.
    for (const std::string& name : BundleList(contentBundles)) AppendContentBundleDependencies(name, contentBundles);
}

void AssetController::AppendContentBundleDependencies(const std::string& contentBundleName, BundleList& list) const {
    if (!_manifest) throw Engine::Error("Manifest not loaded");
    for (const std::string& fileName : _manifest->GetAllDependencies(GetContentBundleName(contentBundleName))) {
        // The manifest lists file names, while the list holds content names: "ui.hd" becomes "ui",
        // and a name without a dot is kept whole.
        AddOnce(list, fileName.substr(0, fileName.find('.')));
    }
}

std::string AssetController::GetContentBundleName(const std::string& contentBundle) const {
    // With the variant "hd", a bundle "ui" that has variants gives "ui.hd"; one without them keeps
    // its name.
    return _assetMap->HasVariants(contentBundle) ? fmt::format("{}.{}", contentBundle, _variant) : contentBundle;
}

Engine::Asset* AssetController::FindAsset(std::string_view assetName, std::string_view contentBundle,
                                          std::type_index type) const {
    // Asking before loading has finished throws, while a bundle that isn't open is only logged and
    // gives null.
    if (!_loaded) throw Engine::Error("AssetController not loaded");
    const auto found = _loadedBundles.find(contentBundle);
    if (found != _loadedBundles.end()) return found->second->Find(assetName, type);
    Engine::Log::Error("ContentBundle {} isn't loaded", contentBundle);
    return nullptr;
}

}
