/*
 * Answers which bundle holds an atlas and how a bundle is to be loaded, by searching the rows in
 * order. Where several rows name the same bundle, the first one decides.
 */
#include "model/data/AssetMap.h"

#include "engine/data/Register.h"
#include "model/ListHelpers.h"

namespace Pelmo::Model::Data {

ENGINE_REGISTER(AssetMap, "AssetMap");
ENGINE_REGISTER(SpriteAtlasMap, "SpriteAtlasMap");

const AssetMapInfo& AssetMap::GetAt(int index) const {
    return ItemAt(_map, index);
}

std::vector<std::string> AssetMap::GetPreloadBundles() const {
    std::vector<std::string> names;
    for (const AssetMapInfo& row : _map) {
        // With rows a (Preload), b (not Preload) and a again, the result is a alone.
        if (IsPreload(row.contentBundleName)) AddOnce(names, row.contentBundleName);
    }
    return names;
}

bool AssetMap::HasVariants(std::string_view contentBundle) const {
    const AssetMapInfo* row = Find(contentBundle);
    return row && row->hasVariants;
}

bool AssetMap::IsPreload(std::string_view contentBundle) const {
    const AssetMapInfo* row = Find(contentBundle);
    // A bundle without a row counts as preloaded, whereas HasVariants answers false for it.
    return !row || row->loadType == AssetLoadType::Preload;
}

const AssetMapInfo* AssetMap::Find(std::string_view contentBundle) const {
    const auto found = std::ranges::find(_map, contentBundle, &AssetMapInfo::contentBundleName);
    return found == _map.end() ? nullptr : &*found;
}

const std::string* SpriteAtlasMap::GetContentBundleForAtlas(std::string_view atlasName) const {
    const auto found = std::ranges::find(_map, atlasName, &SpriteAtlasInfo::_atlasName);
    // Points into the map's own row, so it must not outlive the map.
    return found == _map.end() ? nullptr : &found->_contentBundle;
}

}
