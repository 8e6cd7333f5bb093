/*
 * Keeps pools in a map by template name, and a list of the table rows in use so that Prewarm can
 * tell which pools to end. GetPool makes a pool on first use, and Prewarm goes through it for the
 * rows that have none.
 */
#include "model/TemplatePoolManager.h"

#include <algorithm>

#include "engine/data/Register.h"
#include "model/AssetController.h"
#include "model/ListHelpers.h"
#include "model/data/TemplateDataVO.h"

namespace Pelmo::Utils {

ENGINE_REGISTER(TemplatePoolManager, "Pelmo.Utils.TemplatePoolManager");

TemplatePool& TemplatePoolManager::GetPool(std::string_view assetName, std::string_view contentBundle) {
    if (TemplatePool* pool = FindPool(assetName)) return *pool;

    // Loaded before the old pool is touched, so a failure throws with the map unchanged.
    const auto* original = Model::AssetController::instance()->LoadAsset<Engine::Transform>(assetName, contentBundle);
    if (!original)
        throw Engine::Error("[TemplatePoolManager] No template {} in the bundle {}", assetName, contentBundle);
    DestroyPool(assetName);  // One whose bundle was closed under it.
    if (_templateData) Record(_templateData->GetTemplateIndex(assetName));
    return *(_poolLookup[std::string(assetName)] = std::make_unique<TemplatePool>(original, transform()));
}

void TemplatePoolManager::ReleasePool(const AssetReference& reference) {
    if (TemplatePool* pool = FindPool(reference.assetName)) pool->ReleaseAll();
}

void TemplatePoolManager::ReleaseAll() {
    for (const auto& [name, pool] : _poolLookup) pool->ReleaseAll();
}

void TemplatePoolManager::Prewarm(std::span<const int> templates) {
    // Runs backwards so that erasing does not shift rows still to be visited. With rows 2, 5 and 7
    // in use and 5 and 9 listed, 7 and 2 are ended, 5 stays and 9 is made below. Pools whose
    // template is not in the table are never recorded, so they survive this.
    for (auto i = std::ssize(_currentTemplates) - 1; i >= 0; --i) {
        const int index = _currentTemplates[static_cast<std::size_t>(i)];
        if (Model::Contains(templates, index)) continue;
        DestroyPool(_templateData->GetDataAt(index).templateReference.assetName);
        _currentTemplates.erase(_currentTemplates.begin() + i);
    }
    for (auto index = templates.rbegin(); index != templates.rend(); ++index) {
        const Model::Data::TemplatePrewarmData& row = _templateData->GetDataAt(*index);
        Record(*index);
        // A pool that already exists is not topped up to the row's count.
        if (!FindPool(row.templateReference.assetName)) GetPool(row.templateReference).Prewarm(row.count);
    }
}

TemplatePool* TemplatePoolManager::FindPool(std::string_view assetName) const {
    const auto found = _poolLookup.find(assetName);
    // A pool that has lost its template counts as absent, which lets GetPool replace it.
    return found != _poolLookup.end() && found->second->HasTemplate() ? found->second.get() : nullptr;
}

void TemplatePoolManager::DestroyPool(std::string_view assetName) {
    const auto found = _poolLookup.find(assetName);
    if (found == _poolLookup.end()) return;
    found->second->DestroyAll();
    _poolLookup.erase(found);
}

void TemplatePoolManager::Record(int templateIndex) {
    // Negative indices are ignored, and a row is listed once however often it is recorded.
    if (templateIndex >= 0) Model::AddOnce(_currentTemplates, templateIndex);
}

}
