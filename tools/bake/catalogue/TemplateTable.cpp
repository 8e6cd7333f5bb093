/*
 * Collects the templates that asset data refers to and works out how many instances of each to
 * prepare. The constructor settles the rows; AddLevel afterwards only raises their counts, so the
 * indexes that it answers stay valid for later levels and match the order in which ToAsset writes.
 */
#include "bake/catalogue/TemplateTable.h"

#include <algorithm>

#include "game/level/LevelData.h"

namespace Bake {
namespace {

using Pelmo::Game::Level::SpawnSettings;

/// The height around the camera in which elements are alive, with some to spare.
constexpr float kStreamedHeight = 24.0f;
/// Pools grow on demand, so an unusually crowded stretch need not slow down the load of every level.
constexpr int kMaxPrewarmCount = 48;

/// The most placements that any one window of the streamed height touches.
int MostAtOnce(const std::vector<Engine::Rect>& bounds) {
    std::vector<std::pair<float, int>> changes;
    for (const Engine::Rect& rect : bounds) {
        // A window starting at height h touches a placement when h lies between its bottom less 24
        // and its top. For spans 0 to 1, 24 to 25 and 26 to 27, the running count peaks at 2, as
        // the first and last are 25 apart.
        changes.emplace_back(rect.min().y - kStreamedHeight, 1);
        changes.emplace_back(rect.max().y, -1);
    }
    // At equal heights the -1 sorts before the +1, so a placement that ends just where another
    // begins to count is not added to it.
    std::ranges::sort(changes);
    int alive = 0;
    int most = 0;
    for (const auto& [height, change] : changes) most = std::max(most, alive += change);
    return most;
}

}

TemplateTable::TemplateTable(Baker& baker) {
    for (const AssetDraft* asset : baker.Assets()) FindReferences(baker, asset->data);
}

void TemplateTable::FindReferences(Baker& baker, const Json& value) {
    if (!value.is_structured()) return;
    if (const auto name = value.find("assetName"); name != value.end() && name->is_string()) {
        // A name that matches no template is passed over, and repeated references share one row.
        if (const AssetDraft* stored = baker.FindAsset("Template", name->get<std::string>()))
            _rows[stored->name].bundle = stored->bundle;
    }
    for (const Json& inner : value) FindReferences(baker, inner);
}

std::vector<int> TemplateTable::AddLevel(const Pelmo::Game::Level::LevelData& level) {
    std::map<std::string, std::vector<Engine::Rect>> uses;
    level.tree().root().AllData([&](const SpawnSettings& placement) {
        const auto& configuration = *placement.configuration();
        uses[configuration.templateReference().assetName].push_back(placement.Bounds());
        for (const auto& other : configuration.otherTemplates()) uses[other.assetName].push_back(placement.Bounds());
    });

    std::vector<int> indexes;
    for (const auto& [name, bounds] : uses) {
        const auto row = _rows.find(name);
        if (row == _rows.end()) throw Engine::Error("No template data found for {}", name);
        // The earlier count is the lower bound, so a quieter level never reduces it: after 10, a
        // need of 6 keeps 10 and a need of 60 gives 48.
        row->second.count = std::clamp(MostAtOnce(bounds), row->second.count, kMaxPrewarmCount);
        indexes.push_back(static_cast<int>(std::distance(_rows.begin(), row)));
    }
    return indexes;
}

// The row has to be an index that AddLevel answered.
const std::string& TemplateTable::BundleOf(int row) const {
    return std::next(_rows.begin(), row)->second.bundle;
}

Json TemplateTable::ToAsset() const {
    Json rows = Json::array();
    for (const auto& [name, row] : _rows) {
        rows.push_back(
            {{"templateReference", {{"contentBundle", row.bundle}, {"assetName", name}}}, {"count", row.count}});
    }
    return {{"type", "TemplateDataVO"}, {"_data", rows}};
}

}
