/*
 * Turns a content folder into the game's data in a fixed series of passes, each of which runs only
 * if no error has been recorded so far. Assets wait as drafts in the shared State, where steps
 * claim files and add, change or remove drafts, while finished entries gather in the output until
 * Write stores them. Loading needs a world, which is built from the drafts as they stand and
 * closed after each step before the checks, so the next step sees fresh ones. ForEach spreads work
 * over threads, which is why the methods that change State take its lock.
 */
#include "bake/Baker.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "bake/Cache.h"
#include "bake/DataFolder.h"
#include "bake/DraftBundle.h"
#include "bake/Extends.h"
#include "engine/data/Bundle.h"
#include "engine/data/TypeInfo.h"
#include "framework/localisation/LocalisationString.h"

namespace Bake {
namespace {

using AssetKey = std::pair<std::string, std::string>;

/// Content may name a registered type in full or without its namespace.
AssetKey KeyOf(std::string_view type, std::string_view name) {
    // The name comes first, so assets are listed by name and then by type. "Engine::Template" and
    // "Template" lead to the same key.
    return {std::string(name), std::string(Engine::Types::ShortName(type))};
}

bool IsAsset(const Json& json) {
    // The order matters: reading a missing key from constant JSON is not allowed.
    return json.contains("type") && json["type"].is_string();
}

void OnAllCores(size_t count, const std::function<void(size_t)>& work) {
    // Threads draw the next index from this counter, so a slow item holds up only its own thread.
    // It is declared before the threads because it has to outlive them.
    std::atomic<size_t> next = 0;
    // The number of cores may be reported as 0, hence at least one. The threads are joined when
    // this vector goes, so all work is done on return. An exception that left a thread would end
    // the program, so callers wrap their work in Try.
    std::vector<std::jthread> threads(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}

std::string AssetDraft::Origin() const {
    // "plants/leaf.json" with the asset "leaf" is named by its path alone, but with "fern" it
    // becomes "plants/leaf.json (fern)". The dot keeps "leaf" from matching "leaf2.json".
    const bool namesFile = std::filesystem::path(source).filename().string().starts_with(name + '.');
    return namesFile ? source : fmt::format("{} ({})", source, name);
}

struct Baker::State {
    std::vector<SourceFile> files;
    Cache cache;

    // Recursive, because AddAsset calls FindAsset and Error while it holds the lock.
    std::recursive_mutex lock;
    // Used files are spared the report of unused ones. Claimed files are those that a step has
    // taken, which also drops the assets read from them.
    std::set<std::string> usedFiles;
    std::set<std::string> claimedFiles;
    // A set, so a mistake met several times is reported once.
    std::set<std::string> errors;
    // Map nodes stay where they are, so pointers to drafts survive the adding of others.
    std::map<AssetKey, AssetDraft> assets;
    /// Removed assets live on, so that a step may go on reading one that it has replaced.
    std::vector<std::map<AssetKey, AssetDraft>::node_type> removedAssets;
    DataFolder output;

    std::optional<Engine::World> world;
    // Declared after the world so that the bundles are destroyed before it, as in CloseWorld.
    std::map<std::string, DraftBundle> openBundles;
};

Baker::Baker(const std::filesystem::path& contentFolder, std::filesystem::path cacheFolder)
    : _state(new State{SourceFile::Scan(contentFolder), Cache(std::move(cacheFolder))}) {}

Baker::~Baker() = default;

std::vector<std::string> Baker::Run(const std::vector<const Step*>& steps) {
    const std::function<void()> passes[] = {
        [this] { ReadAssetFiles(); },
        [this] { ExpandExtends(*this); },
        [&] { RunStage(Stage::Convert, steps); },
        [&] { RunStage(Stage::Assemble, steps); },
        [&] { RunStage(Stage::Index, steps); },
        [this] { ReportUnusedFiles(), LoadEveryAsset(); },
        [&] { RunStage(Stage::Check, steps); },
    };
    for (const auto& pass : passes) {
        // Errors are looked at between passes only, so one run reports all that a pass finds.
        if (_state->errors.empty()) pass();
    }
    CloseWorld();
    return {_state->errors.begin(), _state->errors.end()};
}

void Baker::ReadAssetFiles() {
    for (const SourceFile& file : _state->files) {
        if (!file.path.ends_with(".json")) continue;
        Try(file.path, [&] {
            Json json = file.ReadJson();
            // A file that is itself one asset is wrapped under the file's name, so both forms go
            // through the same loop below.
            if (IsAsset(json)) json = Json{{file.name, std::move(json)}};
            // Other JSON is left unused without an error, since a later step may claim it.
            if (!json.is_object() || json.empty() || !std::ranges::all_of(json, IsAsset)) return;
            _state->usedFiles.insert(file.path);
            for (auto& [name, data] : json.items()) AddAsset(file.bundle, name, std::move(data), file.path);
        });
    }
}

void Baker::RunStage(Stage stage, const std::vector<const Step*>& steps) {
    // Keeps the order of the given list; Step::All sorts it by name.
    for (const Step* step : steps) {
        if (step->stage != stage) continue;
        Try(step->name, [&] { step->run(*this); });
        // Checks change nothing, so they share the world in which every asset is already loaded.
        if (stage != Stage::Check) CloseWorld();
    }
}

// The unused files are recorded as errors, but the loading that follows in the same pass still
// runs, so both kinds of mistake come out together.
void Baker::ReportUnusedFiles() {
    for (const SourceFile& file : _state->files) {
        if (_state->usedFiles.contains(file.path)) continue;
        Error(file.path, file.path.ends_with(".json") ? "expected a \"type\", or named assets that each have one"
                                                      : "nothing bakes a file of this kind here");
    }
}

void Baker::LoadEveryAsset() {
    world();
    Engine::Assets& assets = Engine::World::Get<Engine::Assets>();
    // Listens before the first asset is looked up below, so that references from one bundle to
    // another become dependencies in the output. The casts rely on the sources being the bundles
    // opened by world().
    assets.EventReferenceAcross.Add(&assets, [this](Engine::AssetSource& from, Engine::AssetSource& to) {
        _state->output.AddDependency(static_cast<DraftBundle&>(from).name(), static_cast<DraftBundle&>(to).name());
    });

    for (const AssetDraft* asset : Assets()) {
        Try(asset->Origin(), [&] {
            const Engine::TypeInfo* type = Engine::Types::Find(asset->type);
            if (!type) throw Engine::Error("\"{}\" is not a type of asset", asset->type);
            if (asset->bundle.empty()) throw Engine::Error("an asset belongs under builtin, common or themes/<theme>");
            // The result is dropped, as the call is there to make a broken asset throw. The entry
            // below is then skipped.
            _state->openBundles.at(asset->bundle).Find(asset->name, type->type);
            _state->output.AddEntry(asset->bundle, Engine::Bundle::AssetEntry(type->name, asset->name),
                                    DraftBundle::StoredText(*asset));
        });
    }
}

void Baker::Write(const std::filesystem::path& dataFolder) const {
    _state->output.Write(dataFolder);
}

std::vector<const SourceFile*> Baker::Claim(std::string_view suffix, std::string_view folder) {
    // The closing slash keeps the folder "art" from matching "artwork/leaf.png". An empty folder
    // matches all paths.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    std::vector<const SourceFile*> claimed;
    for (const SourceFile& file : _state->files) {
        if (file.path.starts_with(prefix) && file.path.ends_with(suffix)) claimed.push_back(Take(file));
    }
    return claimed;
}

const SourceFile* Baker::ClaimFile(std::string_view path) {
    const auto found = std::ranges::find(_state->files, path, &SourceFile::path);
    // A missing file is no error here; the caller has to deal with the null.
    return found == _state->files.end() ? nullptr : Take(*found);
}

const SourceFile* Baker::Take(const SourceFile& file) {
    const std::scoped_lock lock(_state->lock);
    _state->usedFiles.insert(file.path);
    // Only the first claim drops the assets read from the file. A later one must not, because a
    // step may have added its own assets with this source since.
    if (!_state->claimedFiles.insert(file.path).second) return &file;
    std::erase_if(_state->assets, [&](const auto& entry) { return entry.second.source == file.path; });
    return &file;
}

std::vector<AssetDraft*> Baker::Assets(std::string_view type) {
    const std::scoped_lock lock(_state->lock);
    // The list is a snapshot, so a step may add or remove assets while it goes through it.
    std::vector<AssetDraft*> found;
    for (auto& [key, asset] : _state->assets) {
        if (type.empty() || key.second == Engine::Types::ShortName(type)) found.push_back(&asset);
    }
    return found;
}

AssetDraft* Baker::FindAsset(std::string_view type, std::string_view name) {
    const std::scoped_lock lock(_state->lock);
    const auto found = _state->assets.find(KeyOf(type, name));
    return found == _state->assets.end() ? nullptr : &found->second;
}

void Baker::AddAsset(std::string bundle, std::string name, Json data, std::string source) {
    const std::scoped_lock lock(_state->lock);
    std::string type = data.at("type").get<std::string>();
    if (const AssetDraft* other = FindAsset(type, name)) {
        // The first asset keeps its place and the second is only reported.
        Error(source, fmt::format("{} already has a {} named \"{}\"", other->source, type, name));
        return;
    }
    // Built before the assignment, whose right side is evaluated first and moves the name and the
    // type away.
    const AssetKey key = KeyOf(type, name);
    _state->assets[key] = {std::move(name), std::move(type), std::move(bundle), std::move(source), std::move(data)};
}

void Baker::RemoveAsset(const AssetDraft& asset) {
    const std::scoped_lock lock(_state->lock);
    // Extracting the node leaves the draft at its address, so `asset` and other pointers to it
    // stay valid.
    _state->removedAssets.push_back(_state->assets.extract(KeyOf(asset.type, asset.name)));
}

void Baker::AddBundleFile(const std::string& bundle, const std::string& name, std::string bytes) {
    const std::scoped_lock lock(_state->lock);
    _state->output.AddEntry(bundle, Engine::Bundle::FileEntry(name), std::move(bytes));
}

void Baker::AddDataFile(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(_state->lock);
    _state->output.AddFile(path, std::move(bytes));
}

std::vector<std::string> Baker::Bundles() const {
    std::set<std::string> names;
    for (const auto& [name, entries] : _state->output.bundles()) names.insert(name);
    for (const auto& [key, asset] : _state->assets) names.insert(asset.bundle);
    // Drafts without a bundle have no place in the list; LoadEveryAsset reports them.
    names.erase("");
    return {names.begin(), names.end()};
}

Engine::World& Baker::world() {
    if (_state->world) return *_state->world;
    _state->world.emplace();
    Engine::World::Get<Kavu::Localisation::TextKeyUses>();
    // All bundles are opened before any asset is added, which is what the at() below relies on.
    for (const std::string& name : Bundles()) _state->openBundles.try_emplace(name, name, _state->output.bundle(name));
    for (const AssetDraft* asset : Assets()) {
        // A type that the game does not know may yet be taken by a later step.
        if (asset->bundle.empty() || !Engine::Types::Find(asset->type)) continue;
        Try(asset->Origin(), [&] { _state->openBundles.at(asset->bundle).Add(*asset); });
    }
    return *_state->world;
}

void Baker::CloseWorld() {
    // The bundles go first, while the world still exists.
    _state->openBundles.clear();
    _state->world.reset();
}

void Baker::Error(std::string_view source, std::string_view message) {
    const std::scoped_lock lock(_state->lock);
    _state->errors.insert(fmt::format("{}: {}", source, message));
}

// Records an exception as an error instead of passing it on, so that one broken file does not keep
// the others from being baked. Returns whether the work reached its end.
bool Baker::Try(std::string_view source, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Engine::DataError& mistake) {
        // It names its own file, which is not `source` when a broken asset was only referred to.
        const std::scoped_lock lock(_state->lock);
        _state->errors.insert(mistake.what());
    } catch (const std::exception& failure) {
        Error(source, failure.what());
    }
    return false;
}

void Baker::ForEach(const std::vector<const SourceFile*>& files, const std::function<void(const SourceFile&)>& work) {
    // Calls run at the same time and in no fixed order, so the work may share State only through
    // the locking methods.
    OnAllCores(files.size(), [&](size_t index) { Try(files[index]->path, [&] { work(*files[index]); }); });
}

void Baker::ForEach(const std::vector<AssetDraft*>& assets, const std::function<void(AssetDraft&)>& work) {
    // Each draft goes to a single thread, which may change it without the lock.
    OnAllCores(assets.size(), [&](size_t index) { Try(assets[index]->Origin(), [&] { work(*assets[index]); }); });
}

std::string Baker::Cached(const std::vector<std::string_view>& key, const std::function<std::string()>& make) const {
    // The key must cover everything that the result depends on, or an outdated result could be
    // returned.
    return _state->cache.Get(key, make);
}

}
