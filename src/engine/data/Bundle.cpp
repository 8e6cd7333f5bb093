/*
 * Opens zip archives as asset sources and shares one Bundle among all who hold the same file. Open
 * reads the archive on the spot if the bundle is not already open, while BundleRequest hands the
 * reading to a member and makes the bundle in Take; both end in OpenBundles::Share. The Bundle
 * constructor announces the entries under the asset prefix, and their documents are later looked
 * up by names built the same way.
 */
#include "engine/data/Bundle.h"

#include "engine/data/Files.h"
#include "engine/data/Register.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAssetPrefix = "assets/";

/// Remembers the open bundles by their files, without keeping them open.
class OpenBundles final : public System {
public:
    static std::shared_ptr<Bundle> Share(const fs::path& path, const std::function<ZipArchive()>& read) {
        // Normalized, so that "a/./b" and "a/b" share one bundle. A path not seen before gets an
        // empty weak pointer.
        std::weak_ptr<Bundle>& known = World::Get<OpenBundles>()._bundles[path.lexically_normal()];
        std::shared_ptr<Bundle> bundle = known.lock();
        // The shared pointer is assigned first and keeps the new bundle alive while the weak one
        // is set. If reading throws, the entry stays empty and the next call tries again.
        if (!bundle) known = bundle = std::make_shared<Bundle>(path.filename(), read());
        return bundle;
    }

private:
    std::map<fs::path, std::weak_ptr<Bundle>> _bundles;
};

ZipArchive ReadArchive(const fs::path& path) {
    std::string bytes = ReadFile(path);
    try {
        // Only damage to the archive is reworded with the path; a failure of ReadFile above passes
        // through as it is.
        return ZipArchive(std::move(bytes));
    } catch (const std::runtime_error& damage) {
        throw Error("{} is damaged: {}", path.string(), damage.what());
    }
}

}

std::shared_ptr<Bundle> Bundle::Open(const fs::path& folder, const std::string& name) {
    const fs::path path = PathInside(folder, name);
    return OpenBundles::Share(path, [&] { return ReadArchive(path); });
}

std::string Bundle::AssetEntry(std::string_view type, std::string_view name) {
    return fmt::format("{}{}/{}", kAssetPrefix, type, name);
}

std::string Bundle::FileEntry(std::string_view path) {
    return fmt::format("files/{}", path);
}

Bundle::Bundle(std::string name, ZipArchive archive) : _name(std::move(name)), _archive(std::move(archive)) {
    for (const auto& [entry, bytes] : _archive.files()) {
        if (!entry.starts_with(kAssetPrefix)) continue;
        const std::string_view typeAndName = std::string_view(entry).substr(kAssetPrefix.size());
        // "assets/Sprite/Eye" gives the type "Sprite" and the name "Eye". The first slash splits
        // them, so a name may hold further slashes.
        const size_t slash = typeAndName.find('/');
        AddEntry(typeAndName.substr(0, slash), std::string(typeAndName.substr(slash + 1)));
    }
}

std::string Bundle::ReadFile(std::string_view path) {
    const auto found = _archive.files().find(FileEntry(path));
    if (found == _archive.files().end()) throw DataError(_name, path, "the bundle holds no such file");
    return std::string(found->second);
}

SharedBytes Bundle::ShareFile(std::string_view path) {
    SharedBytes shared = _archive.Share(FileEntry(path));
    if (!shared) ReadFile(path);  // Throws that the bundle holds no such file.
    return shared;
}

AssetSource::Document Bundle::ReadDocument(const Entry& entry) {
    // The text points into the archive, so it is valid only while this bundle lives.
    return {_archive.files().at(AssetEntry(entry.type, entry.name)), fmt::format("{}/{}", _name, entry.name)};
}

// The folder and name are captured by copy, so the reading does not depend on the caller's
// arguments.
BundleRequest::BundleRequest(const fs::path& folder, const std::string& name)
    : _path(folder / name), _reading([folder, name] { return ReadArchive(PathInside(folder, name)); }) {}

std::shared_ptr<Bundle> BundleRequest::Take() {
    try {
        std::optional<ZipArchive> archive = _reading.Take();
        // If the file has been opened by other means meanwhile, that bundle is returned and the
        // archive read here is dropped.
        if (archive) return OpenBundles::Share(_path, [&] { return std::move(*archive); });
        _error = _reading.error();
    } catch (const Error& failure) {
        // An Error thrown while taking the result ends up in the error text, with a null return,
        // rather than reaching the caller.
        _error = fmt::format("{}: {}", _path.string(), failure.what());
    }
    return nullptr;
}

std::vector<std::string> BundleManifest::GetAllBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, dependencies] : _dependencies) names.push_back(name);
    return names;
}

std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundle) const {
    const auto found = _dependencies.find(bundle);
    // An unknown bundle gives an empty list, just like one without dependencies.
    return found == _dependencies.end() ? std::vector<std::string>() : found->second;
}

ENGINE_REGISTER(BundleManifest, "BundleManifest");

}
