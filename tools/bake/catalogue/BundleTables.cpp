/*
 * Builds two lookup assets in the built-in bundle from what the baker holds at the Index stage,
 * with one entry for each bundle and one for each sprite atlas.
 */
#include "bake/Baker.h"
#include "engine/data/Bundle.h"

namespace Bake {
namespace {

const std::string kBuiltin(Engine::Bundle::kBuiltin);

/// Writes which bundles there are and when they open, and which of them holds each sprite atlas.
void BakeBundleTables(Baker& baker) {
    Json bundles = Json::array();
    for (const std::string& name : baker.Bundles()) {
        const bool preload = name == kBuiltin || name == "common";
        bundles.push_back({{"contentBundleName", name}, {"loadType", preload ? "Preload" : "OnDemand"}});
    }
    baker.AddAsset(kBuiltin, "Bundles", {{"type", "AssetMap"}, {"_map", bundles}}, "the bundle table");

    // Starts as an array, so that without any atlas "_map" is an empty list and not null.
    Json atlases = Json::array();
    for (const AssetDraft* atlas : baker.Assets("SpriteAtlas")) {
        atlases.push_back({{"_atlasName", atlas->name}, {"_contentBundle", atlas->bundle}});
    }
    baker.AddAsset(kBuiltin, "Atlases", {{"type", "SpriteAtlasMap"}, {"_map", atlases}}, "the atlas table");
}

const Step kStep("tables of bundles", Stage::Index, BakeBundleTables);

}
}
