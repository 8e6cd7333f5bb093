/*
 * Collects bundle entries, loose files and links between bundles in memory, and touches the disk
 * only in `Write`. `AddEntry` and `AddFile` refuse a taken name, so nothing gathered is ever
 * overwritten. `Write` zips each bundle, adds a manifest bundle built from the links, and then
 * clears the bundle folder of whatever it did not put there.
 */
#include "bake/DataFolder.h"

#include <nlohmann/json.hpp>

#include "engine/data/Bundle.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/platform/SafeFile.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Engine::Bundle;
using Engine::BundleManifest;

// A missing file reads as an empty optional, which differs from any bytes, even none, so an empty
// file is still created.
void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    if (Engine::ReadFileIfPresent(path) != bytes) Engine::WriteFile(path, bytes);
}

}

void DataFolder::AddEntry(const std::string& bundle, const std::string& entry, std::string bytes) {
    // `SourceFile::bundle` is empty for a file outside the bundle folders; its assets are stopped
    // here.
    if (bundle.empty()) throw Engine::Error("this belongs under builtin, common or themes/<theme>");
    if (!_bundles[bundle].emplace(entry, std::move(bytes)).second)
        throw Engine::Error("the bundle {} already holds {}", bundle, entry);
}

void DataFolder::AddFile(const std::string& path, std::string bytes) {
    // Called only for its exception; `Write` joins the path itself.
    Engine::PathInside("the data folder", path);
    if (!_files.emplace(path, std::move(bytes)).second) throw Engine::Error("{} is made twice", path);
}

void DataFolder::AddDependency(const std::string& bundle, const std::string& needed) {
    if (needed != Bundle::kBuiltin) _dependencies[bundle].insert(needed);
}

// Follows links with a stack: if a needs b and b needs c, a gets {b, c}. The start counts as
// reached, so circles end.
std::set<std::string> DataFolder::AllDependencies(const std::string& bundle) const {
    std::set<std::string> reached{bundle};
    for (std::vector<std::string> pending{bundle}; !pending.empty();) {
        const auto direct = _dependencies.find(pending.back());
        pending.pop_back();
        if (direct == _dependencies.end()) continue;
        for (const std::string& needed : direct->second) {
            if (reached.insert(needed).second) pending.push_back(needed);
        }
    }
    reached.erase(bundle);
    return reached;
}

Engine::ZipEntries DataFolder::Manifest() const {
    Engine::Json dependencies = Engine::Json::object();
    // Goes by `_bundles`, so a bundle that needs nothing still gets an empty list.
    for (const auto& [name, entries] : _bundles) dependencies[name] = AllDependencies(name);
    const Engine::Json manifest{{"_dependencies", dependencies}};
    return {{Bundle::AssetEntry("BundleManifest", BundleManifest::kAsset), manifest.dump()}};
}

void DataFolder::Write(const fs::path& folder) const {
    const fs::path bundleFolder = folder / Bundle::kFolder;
    for (const auto& [path, bytes] : _files) WriteIfChanged(folder / path, bytes);
    for (const auto& [name, entries] : _bundles)
        WriteIfChanged(Engine::PathInside(bundleFolder, name), Engine::Zip(entries));
    WriteIfChanged(bundleFolder / BundleManifest::kBundle, Engine::Zip(Manifest()));

    for (const fs::directory_entry& file : fs::directory_iterator(bundleFolder)) {
        const std::string name = file.path().filename();
        // The manifest is not in `_bundles` and would be deleted without its own exception.
        if (name != BundleManifest::kBundle && !_bundles.contains(name)) fs::remove(file);
    }
}

}
