#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace Pelmo::Model::Data {

enum class AssetLoadType { Preload, OnDemand };
BOOST_DESCRIBE_ENUM(AssetLoadType, Preload, OnDemand)

struct AssetMapInfo {
    std::string contentBundleName;
    bool hasVariants = false;  ///< The bundle's file is named "<name>.<variant>".
    AssetLoadType loadType = AssetLoadType::Preload;
    std::string tags;  ///< Free text for tools.

    BOOST_DESCRIBE_CLASS(AssetMapInfo, (), (contentBundleName, hasVariants, loadType, tags), (), ())
};

/// The table of content bundles. Of two rows with one name, the first counts. The baker writes it.
class AssetMap final : public Engine::Asset {
public:
    int GetLength() const { return static_cast<int>(_map.size()); }
    const AssetMapInfo& GetAt(int index) const;
    /// Opened at start-up and never closed.
    std::vector<std::string> GetPreloadBundles() const;
    bool HasVariants(std::string_view contentBundle) const;
    /// Also true for a bundle that the table does not know.
    bool IsPreload(std::string_view contentBundle) const;

private:
    const AssetMapInfo* Find(std::string_view contentBundle) const;

    std::vector<AssetMapInfo> _map;

    BOOST_DESCRIBE_CLASS(AssetMap, (Asset), (), (), (_map))
};

struct SpriteAtlasInfo {
    std::string _atlasName;
    std::string _contentBundle;

    BOOST_DESCRIBE_CLASS(SpriteAtlasInfo, (), (_atlasName, _contentBundle), (), ())
};

/// Which bundle holds each sprite atlas. The baker writes it.
class SpriteAtlasMap final : public Engine::Asset {
public:
    bool Contains(std::string_view atlasName) const { return GetContentBundleForAtlas(atlasName) != nullptr; }
    /// Null for an atlas that the table does not know.
    const std::string* GetContentBundleForAtlas(std::string_view atlasName) const;

private:
    std::vector<SpriteAtlasInfo> _map;

    BOOST_DESCRIBE_CLASS(SpriteAtlasMap, (Asset), (), (), (_map))
};

}
