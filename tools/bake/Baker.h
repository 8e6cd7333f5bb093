#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/BakeStep.h"
#include "bake/SourceFile.h"

namespace Engine {
class World;
}

namespace Bake {

/// An asset on its way into a bundle. Steps may change `data` and `bundle` until the end of the Index stage.
struct AssetDraft {
    std::string name;
    std::string type;
    std::string bundle;
    std::string source;  ///< The `SourceFile::path` that errors name.
    Json data;           ///< Holds "type"; "extends" is already expanded.

    /// The source, with the asset's name where the file holds several.
    std::string Origin() const;
};

/// The content being baked, as the steps see it: source files in, assets and files out, all in memory until every
/// step has passed. JSON files with a "type" are read before the first step and need no step of their own.
/// Adding, reporting and `Cached` are safe inside `ForEach`; the output does not depend on the order of adding.
class Baker {
public:
    Baker(const std::filesystem::path& contentFolder, std::filesystem::path cacheFolder);
    ~Baker();

    /// Runs every stage and returns the errors, each as "file: what is wrong".
    std::vector<std::string> Run(const std::vector<const Step*>& steps = Step::All());
    /// Brings the data folder up to date, touching only what changed. Only after a run without errors.
    void Write(const std::filesystem::path& dataFolder) const;

    /// Takes the files whose path ends in `suffix` (".svg", ".sound.json") under `folder` ("levels"; empty for
    /// anywhere), in path order. A claimed file is the step's alone: it no longer counts as a JSON asset. A file that
    /// is no JSON asset and that no step claims is an error.
    std::vector<const SourceFile*> Claim(std::string_view suffix, std::string_view folder = {});
    /// Takes one file by its path under the content folder; null when there is none.
    const SourceFile* ClaimFile(std::string_view path);

    /// The assets of exactly this type (all for an empty one), by name.
    std::vector<AssetDraft*> Assets(std::string_view type = {});
    /// Null when there is none. A name is unique within a type.
    AssetDraft* FindAsset(std::string_view type, std::string_view name);
    /// `data` holds "type". A second asset of the same type and name is an error.
    void AddAsset(std::string bundle, std::string name, Json data, std::string source);
    /// For source-only types (a recipe, a level source) that a step has turned into something else.
    void RemoveAsset(const AssetDraft& asset);
    /// Raw bytes in a bundle (an image, a sound, a font), which an asset of that bundle names in a stored field.
    void AddBundleFile(const std::string& bundle, const std::string& name, std::string bytes);
    /// A loose file in the data folder: "Localisation/en.json".
    void AddDataFile(const std::string& path, std::string bytes);

    /// Every bundle with something in it, by name.
    std::vector<std::string> Bundles() const;
    /// From the Assemble stage on: an engine with no screen, from which every asset so far can be loaded by name.
    /// Each step gets a fresh one, so it sees what earlier steps added or changed.
    Engine::World& world();

    void Error(std::string_view source, std::string_view message);
    /// Runs `work`; an exception becomes an error of `source`. Returns whether it went well.
    bool Try(std::string_view source, const std::function<void()>& work);
    /// Runs `work` for each file on all cores, each inside `Try`.
    void ForEach(const std::vector<const SourceFile*>& files, const std::function<void(const SourceFile&)>& work);
    void ForEach(const std::vector<AssetDraft*>& assets, const std::function<void(AssetDraft&)>& work);

    /// The result of slow work, kept between runs. `key` holds all that the result depends on, starting with a name
    /// and a version to raise when the code changes: `Cached({"svg 1", text, scale}, ...)`.
    std::string Cached(const std::vector<std::string_view>& key, const std::function<std::string()>& make) const;

private:
    struct State;

    void ReadAssetFiles();
    void RunStage(Stage stage, const std::vector<const Step*>& steps);
    void ReportUnusedFiles();
    void LoadEveryAsset();
    void CloseWorld();
    const SourceFile* Take(const SourceFile& file);

    std::unique_ptr<State> _state;
};

}
