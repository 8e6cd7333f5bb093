#include <list>
#include <nlohmann/json.hpp>

#include "Target.h"
#include "engine/data/Bundle.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "main/Launch.h"

namespace Pelmo::Fuzz {
namespace {

using namespace Engine;

constexpr std::size_t kLargestSeed = 24'000;
constexpr int kFramesPerInput = 3;
constexpr std::string_view kTemplatePrefix = "assets/Template/";

/// The baked bundles, but for one small level in place of all.
const std::vector<ZipArchive>& BakedBundles() {
    static const auto bundles = [] {
        std::vector<ZipArchive> read;
        const auto folder = Device::DataFolder(LaunchOptions::kProgramName) / Bundle::kFolder;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (!name.starts_with("level-") || name == "level-intro") read.emplace_back(ReadFile(entry.path()));
        }
        return read;
    }();
    return bundles;
}

/// Cuts long lists short, so that a large asset can serve as a seed.
void Shorten(Json& value) {
    constexpr std::ptrdiff_t kLongestList = 4;
    if (value.is_array() && std::ssize(value) > kLongestList) value.erase(value.begin() + kLongestList, value.end());
    if (!value.is_structured()) return;
    for (Json& child : value) Shorten(child);
}

/// Every asset as {"its entry": its document}.
Seeds BakedAssets() {
    Seeds seeds;
    for (const ZipArchive& bundle : BakedBundles()) {
        for (const auto& [entry, text] : bundle.files()) {
            if (!entry.starts_with("assets/")) continue;
            Json seed = Json::object();
            seed[entry] = *ParseJson(text, entry);
            if (text.size() > kLargestSeed) Shorten(seed);
            seeds.push_back(seed.dump());
        }
    }
    return seeds;
}

/// One document under the name of a baked asset, with the files of that asset's bundle.
class StandIn final : public AssetSource {
public:
    StandIn(Bundle& baked, const Entry& entry, std::string text) : _baked(baked), _text(std::move(text)) {
        AddEntry(entry.type, entry.name);
    }

    std::string ReadFile(std::string_view path) override { return _baked.ReadFile(path); }

private:
    Document ReadDocument(const Entry& entry) override { return {_text, entry.name}; }

    Bundle& _baked;
    std::string _text;
};

/// A world with the baked bundles open. It serves all inputs, since opening them takes far longer than using one.
class Stage {
public:
    Stage() {
        for (const ZipArchive& archive : BakedBundles()) {
            Bundle& bundle = _bundles.emplace_back("bundle", archive);
            for (const auto& entry : bundle.entries())
                _assets[Bundle::AssetEntry(entry.type, entry.name)] = {&bundle, entry};
        }
    }

    /// Loads the document as that asset, and runs a template. The one way to refuse it is an `Error`.
    void Use(const std::string& zipEntry, std::string document) {
        if (!_assets.contains(zipEntry)) return;
        const auto& [bundle, entry] = _assets[zipEntry];
        StandIn source(*bundle, entry, std::move(document));
        if (const auto* stored = dynamic_cast<Template*>(source.Find<Asset>(entry.name))) Run(*stored);
    }

private:
    void Run(const Template& stored) {
        const Handle<Scene> scene = &Scenes::instance().Load(stored);
        Scenes::instance().setActive(*scene);
        if (!stored.name().starts_with("Scene")) Instantiate(stored);
        for (int i = 0; i < kFramesPerInput; ++i) _world.RunFrame(Time::kFixedDeltaTime);
        if (scene) Scenes::instance().Unload(*scene);
        _world.RunFrame(Time::kFixedDeltaTime);
    }

    World _world;
    std::list<Bundle> _bundles;
    std::map<std::string, std::pair<Bundle*, AssetSource::Entry>> _assets;
};

void UseAsset(const std::string& input) try {
    static Stage& stage = *new Stage;  // Never ended: the engine's own statics may go first.
    const std::shared_ptr<Json> json = ParseJson(input, "input");
    if (json->is_object() && json->size() == 1) stage.Use(json->begin().key(), json->front().dump());
} catch (const Error&) {
}

Seeds BakedTemplates(bool wanted) {
    Seeds seeds = BakedAssets();
    std::erase_if(seeds,
                  [&](const std::string& seed) { return seed.substr(2).starts_with(kTemplatePrefix) != wanted; });
    return seeds;
}

/// The first few small entries of each bundle.
Seeds SmallArchives() {
    constexpr std::size_t kEntries = 3;
    constexpr std::size_t kLargestEntry = 2000;
    Seeds seeds;
    for (const ZipArchive& bundle : BakedBundles()) {
        ZipEntries few;
        for (const auto& [name, bytes] : bundle.files()) {
            if (few.size() < kEntries && bytes.size() < kLargestEntry) few.emplace(name, bytes);
        }
        if (!few.empty()) seeds.push_back(Zip(few));
    }
    return seeds;
}

void OpenArchive(const std::string& input) try {
    const std::filesystem::path folder = ScratchFolder();
    WriteFile(folder / "bundle", input);
    World world;
    const std::shared_ptr<Bundle> bundle = Bundle::Open(folder, "bundle");
    for (const AssetSource::Entry& entry : bundle->entries()) bundle->Find<Asset>(entry.name);
} catch (const Error&) {
}

const Target kTargets[] = {
    {"bundle", SmallArchives, OpenArchive},
    {"templates", [] { return BakedTemplates(true); }, UseAsset},
    {"assets", [] { return BakedTemplates(false); }, UseAsset},
};

}
}
