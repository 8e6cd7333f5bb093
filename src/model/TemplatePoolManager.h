#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "framework/utils/AssetReference.h"
#include "model/TemplatePool.h"

namespace Pelmo::Model::Data {
class TemplateDataVO;
}

namespace Pelmo::Utils {

/// Owns one pool for each template, by the template's name alone, and fills the pools that a level will need.
class TemplatePoolManager final : public Kavu::Singleton<TemplatePoolManager> {
public:
    /// Throws when the template is in no open bundle of that name.
    TemplatePool& GetPool(const AssetReference& reference) {
        return GetPool(reference.assetName, reference.contentBundle);
    }
    TemplatePool& GetPool(std::string_view assetName, std::string_view contentBundle);
    /// Null when there is none yet.
    TemplatePool* FindPool(std::string_view assetName) const;

    void ReleasePool(const AssetReference& reference);
    /// Takes every instance back. The pools and their free instances stay.
    void ReleaseAll();
    /// Ends the pools of the template table's rows that are not listed, and makes and fills those that are new.
    void Prewarm(std::span<const int> templates);

private:
    void DestroyPool(std::string_view assetName);
    void Record(int templateIndex);

    Engine::Handle<Model::Data::TemplateDataVO> _templateData;
    std::map<std::string, std::unique_ptr<TemplatePool>, std::less<>> _poolLookup;
    std::vector<int> _currentTemplates;  ///< Rows of the table that have a pool.

    BOOST_DESCRIBE_CLASS(TemplatePoolManager, (Singleton<TemplatePoolManager>), (), (), (_templateData))
};

}
