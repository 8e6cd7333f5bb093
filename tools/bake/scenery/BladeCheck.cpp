/*
 * Estimates how many grass blades each level puts into each colour group, and throws if too many
 * could be in reach at once. CheckLevel first turns the grass records into crops by group, then
 * slides a window of heights over them and compares the sum with the renderer's capacity.
 */
#include <map>

#include "bake/Baker.h"
#include "engine/data/Assets.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/level/configurations/GrassConfiguration.h"
#include "render/grass/GrassRenderer.h"

namespace Bake {

using namespace Engine;
using namespace Pelmo::Game;
using Configurations::GrassConfiguration;
using Level::SpawnSettings;
using Level::ThemeGroup;

namespace {

constexpr float kViewHeight = 12.0f;

/// The blades that one placement is expected to put into one colour group.
struct Crop {
    Rect bounds;
    float count;
};

/// Those that it overrides, or else all that its kind scatters over.
std::vector<ThemeGroup> GroupsOf(const SpawnSettings& record, const GrassConfiguration& kind) {
    // The first field with a value above zero wins, so _layer goes before _layerFront, and zero
    // means no override.
    for (const char* field : {"_layer", "_layerFront"}) {
        if (const int group = ToInt(record.GetDynamicField(field).value); group > 0)
            return {static_cast<ThemeGroup>(group)};
    }
    return kind.layers();
}

void CheckLevel(const Level::LevelData& level) {
    std::map<ThemeGroup, std::vector<Crop>> crops;
    level.tree().root().AllData([&](const SpawnSettings& record) {
        const auto* kind = dynamic_cast<const GrassConfiguration*>(record.configuration());
        const float spacing = kind ? 0.5f * (kind->spacingRange().x + kind->spacingRange().y) : 0.0f;
        // Skips what is not grass, and keeps a zero spacing out of the division below.
        if (!(spacing > 0.0f)) return;
        const std::vector<ThemeGroup> groups = GroupsOf(record, *kind);
        for (const ThemeGroup group : groups) {
            // The mean spacing gives the count, shared evenly among the groups: 30 units at 0.1 to
            // 0.2 make 200 blades, or 100 for each of two groups.
            crops[group].push_back(
                {record.Bounds(), record.totalPointDistance() / spacing / static_cast<float>(groups.size())});
        }
    });

    constexpr Vec2 kReach = Level::LevelSpawner::kDefaultSpawnDistance;
    for (const auto& [group, all] : crops) {
        // As the window rises, its count can grow only when its top meets the lower edge of
        // another crop. Trying those edges is therefore enough to find the fullest window.
        for (const Crop& highest : all) {
            const float top = highest.bounds.yMin();
            const float bottom = top - kReach.y - kViewHeight + kReach.x;
            float count = 0.0f;
            // A crop that the window merely touches counts in full, so the sum leans high.
            for (const Crop& crop : all)
                count += crop.bounds.yMax() >= bottom && crop.bounds.yMin() <= top ? crop.count : 0.0f;
            if (count <= GrassRenderer::kLayerCapacity) continue;
            throw Error("about {:.0f} blades of {} between heights {:.0f} and {:.0f}; the game holds {}", count,
                        boost::describe::enum_to_string(group, "one group"), bottom, top,
                        GrassRenderer::kLayerCapacity);
        }
    }
}

/// Refuses a level in which the grass renderer would have to drop blades.
void CheckBlades(Baker& baker) {
    baker.world();
    for (const AssetDraft* level : baker.Assets("LevelData")) {
        baker.Try(level->source, [&] { CheckLevel(Assets::Get<Level::LevelData>(level->name)); });
    }
}

const Step kStep("blades", Stage::Check, CheckBlades);

}

}
