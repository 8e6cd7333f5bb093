#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/FileRequest.h"
#include "engine/data/Zip.h"

namespace Engine {

/// The assets of one baked file, a zip that is read and checked whole when it opens. All who open the same file share
/// one bundle; it closes, and its assets go, when the last of them lets go.
class Bundle final : public AssetSource {
public:
    /// The folder of the bundle files, inside the data folder.
    static constexpr std::string_view kFolder = "ContentBundles";
    /// Open from the start to the end of the program, so nothing lists it as a dependency.
    static constexpr std::string_view kBuiltin = "builtin";

    /// Opens it now. Throws `Error`, naming the file, when it is missing or damaged or the name leaves the folder.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& folder, const std::string& name);

    /// Where in the zip an asset and an asset's file are kept.
    static std::string AssetEntry(std::string_view type, std::string_view name);
    static std::string FileEntry(std::string_view path);

    Bundle(std::string name, ZipArchive archive);

    const std::string& name() const { return _name; }
    std::string ReadFile(std::string_view path) override;
    SharedBytes ShareFile(std::string_view path) override;

private:
    Document ReadDocument(const Entry& entry) override;

    std::string _name;
    ZipArchive _archive;
};

/// A bundle being opened on another thread; see `FileRequest`.
class BundleRequest {
public:
    BundleRequest(const std::filesystem::path& folder, const std::string& name);

    bool IsDone() const { return _reading.IsDone(); }
    /// The open bundle, once; null when it failed, and then `error` says why.
    std::shared_ptr<Bundle> Take();
    const std::string& error() const { return _error; }

private:
    std::filesystem::path _path;
    FileRequest<ZipArchive> _reading;
    std::string _error;
};

/// Which bundles there are, and which others each needs. It is the one asset of a bundle of its own.
class BundleManifest final : public Asset {
public:
    static constexpr std::string_view kBundle = "Android";
    static constexpr std::string_view kAsset = "ContentBundleManifest";

    std::vector<std::string> GetAllBundles() const;
    /// Direct and indirect ones; none for an unknown bundle.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

private:
    std::map<std::string, std::vector<std::string>> _dependencies;

    BOOST_DESCRIBE_CLASS(BundleManifest, (Asset), (), (), (_dependencies))
};

}
