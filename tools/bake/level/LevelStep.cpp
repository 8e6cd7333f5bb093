/*
 * Bakes the claimed level files in two passes. The first reads each file, runs the rules, checks
 * that every key was used and registers the tuned kinds; the second writes the drafts as assets.
 * The passes share `levels`, which receives only drafts that came through the first without a
 * failure.
 */
#include <map>

#include "bake/level/Kinds.h"
#include "bake/level/LevelReader.h"
#include "bake/level/LevelWriter.h"

namespace Bake {
namespace {

/// Gives each tuned placement a kind of its own, shared by those that are tuned alike.
void SettleKinds(LevelDraft& level, Baker& baker) {
    std::map<std::string, const AssetDraft*> kinds;
    std::map<std::string, std::string> tunedKinds;
    for (Placement& placement : level.placements) {
        // A reference to the map's slot, so that the lookup below fills the cache for later
        // placements of the kind.
        const AssetDraft*& kind = kinds[placement.kind];
        if (!kind) kind = FindKind(baker, placement.kind);
        if (!kind) placement.source.Fail(fmt::format("there is no kind \"{}\"", placement.kind));
        placement.source.ExpectNothingLeft();
        if (placement.tuning.empty()) continue;

        // The number counts the distinct tunings so far in this level: cave-Spike-1, then
        // cave-Door-2. A placement tuned like an earlier one ignores this name and takes the
        // stored one.
        const auto name = fmt::format("{}-{}-{}", level.file->name, placement.kind, tunedKinds.size() + 1);
        const auto [tuned, isNew] = tunedKinds.emplace(placement.kind + placement.tuning.dump(), name);
        if (isNew) {
            Json data = kind->data;
            // Works on a copy, so the shared kind keeps its values; a tuned key replaces the whole
            // value under it.
            data.update(placement.tuning);
            AddKind(baker, *level.file, name, std::move(data));
        }
        placement.kind = tuned->second;
    }
}

void BakeLevels(Baker& baker) {
    std::vector<LevelDraft> levels;
    std::map<std::string, std::string> filesById;
    for (const SourceFile* file : baker.Claim(".json", "levels")) {
        baker.Try(file->path, [&] {
            LevelDraft level = ReadLevel(*file);
            const auto [owner, isNew] = filesById.emplace(level.id, file->path);
            if (!isNew) level.source.Fail(fmt::format("id: {} has the same one", owner->second));
            // Rules may add placements and take keys, so both the check for leftovers and
            // SettleKinds must come after them.
            LevelRule::RunAll(level, baker);
            level.source.ExpectNothingLeft();
            SettleKinds(level, baker);
            levels.push_back(std::move(level));
        });
    }
    // Only now, because the baker's world holds the assets that there were when it was first asked for.
    for (const LevelDraft& level : levels) {
        const SourceFile& file = *level.file;
        baker.Try(file.path, [&] { baker.AddAsset(file.bundle, file.name, WriteLevel(level, baker), file.path); });
    }
}

const Step kStep("levels", Stage::Assemble, BakeLevels);

}
}
