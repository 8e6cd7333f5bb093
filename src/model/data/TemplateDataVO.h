#pragma once

#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "framework/utils/AssetReference.h"

namespace Pelmo::Model::Data {

struct TemplatePrewarmData {
    AssetReference templateReference;
    int count = 0;  ///< Instances made when a level that lists the template loads.

    BOOST_DESCRIBE_CLASS(TemplatePrewarmData, (), (templateReference, count), (), ())
};

/// Every pooled template of the game. Levels list the ones they use by row index. The baker writes it.
class TemplateDataVO final : public Engine::Asset {
public:
    int GetCount() const { return static_cast<int>(_data.size()); }
    /// Throws for an index out of range.
    const TemplatePrewarmData& GetDataAt(int index) const;
    /// -1, with a logged error, when no row has that template.
    int GetTemplateIndex(std::string_view assetName) const;
    bool HasTemplateAsset(std::string_view assetName) const { return GetTemplateIndex(assetName) >= 0; }

private:
    std::vector<TemplatePrewarmData> _data;

    BOOST_DESCRIBE_CLASS(TemplateDataVO, (Asset), (), (), (_data))
};

}
