#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/Singleton.h"

namespace Engine {
class Bundle;
class BundleManifest;
}

namespace Pelmo::Model {

namespace Data {
class AssetMap;
}

/// Opens and closes content bundles and hands out their assets. Lists hold base names; `LoadAsset` takes a file name,
/// which differs only for a bundle with variants.
class AssetController final : public Kavu::Singleton<AssetController> {
public:
    using BundleList = std::vector<std::string>;

    static constexpr const char* kAssetVariant2K = "2k";

    /// Starts opening the manifest and the preload bundles.
    void Load();
    bool IsLoaded() const { return _loaded; }
    /// Why the last `Load` will never finish; empty otherwise.
    const std::string& failure() const { return _failure; }
    int LoadedCount() const { return static_cast<int>(_loadedBundles.size()); }
    const std::string& Variant() const { return _variant; }

    /// Opens these and their dependencies, one at a time. `onComplete` may be empty; it learns whether all are open.
    void LoadContentBundles(BundleList contentBundles, std::function<void(bool)> onComplete);
    /// Preload bundles, and those that the table does not know, stay open.
    void UnloadContentBundles(BundleList contentBundles, bool includeDependencies);
    bool IsOpen(const std::string& contentBundle) const {
        return _loadedBundles.contains(GetContentBundleName(contentBundle));
    }

    /// These append what is not listed yet, and throw until the manifest has been read.
    void AppendContentBundleDependencies(BundleList& contentBundles) const;
    void AppendContentBundleDependencies(const std::string& contentBundleName, BundleList& list) const;
    std::string GetContentBundleName(const std::string& contentBundle) const;

    /// For a component type, that component of the template's root. Null when the bundle is not open or holds no such
    /// asset. Throws until loaded.
    template <class T>
    T* LoadAsset(std::string_view assetName, std::string_view contentBundle) const {
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            const auto* stored = LoadAsset<Engine::Template>(assetName, contentBundle);
            return stored ? stored->root().template GetComponent<T>() : nullptr;
        } else {
            return static_cast<T*>(FindAsset(assetName, contentBundle, typeid(T)));
        }
    }

private:
    using BundlePtr = std::shared_ptr<Engine::Bundle>;

    void OnWake() override;
    Engine::Routine RoutineLoad();
    Engine::Routine RoutineLoadContentBundles(BundleList contentBundles, std::function<void(bool)> onComplete);
    /// Leaves `bundle` null when the file does not open.
    Engine::Routine RoutineOpen(std::string fileName, BundlePtr& bundle);
    Engine::Asset* FindAsset(std::string_view assetName, std::string_view contentBundle, std::type_index type) const;

    bool _autoLoad = false;
    Engine::Handle<Data::AssetMap> _assetMap;

    bool _loaded = false;
    std::string _failure;
    std::string _lastOpenError;
    std::filesystem::path _pathRoot;
    std::string _variant = kAssetVariant2K;
    std::map<std::string, BundlePtr, std::less<>> _loadedBundles;  ///< By file name.
    std::vector<BundlePtr> _unlisted;                              ///< The manifest's, and those of an earlier `Load`.
    Engine::Handle<Engine::BundleManifest> _manifest;

    BOOST_DESCRIBE_CLASS(AssetController, (Singleton<AssetController>), (), (), (_autoLoad, _assetMap))
};

}
