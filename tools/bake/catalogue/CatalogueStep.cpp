/*
 * Describes the levels as records, then lets the catalogue's source pick from them and add
 * challenges. BakeCatalogue fills a map with one record for each level, while a shared
 * TemplateTable gathers what the levels need. CatalogueBuilder holds that same map by reference:
 * it changes the listed records in place and returns the level set. The records may therefore be
 * moved into assets only after the builder is done, and the table is written once it has seen all
 * levels.
 */
#include <set>

#include "bake/Baker.h"
#include "bake/catalogue/TemplateTable.h"
#include "engine/data/Bundle.h"
#include "engine/data/Codec.h"
#include "game/level/LevelData.h"
#include "game/level/LevelTheme.h"
#include "game/level/configurations/GameplayConfigurations.h"

namespace Bake {
namespace {

using Pelmo::Game::Level::LevelData;
using Pelmo::Game::Level::SpawnSettings;

const std::string kBuiltin(Engine::Bundle::kBuiltin);
const std::string kSourcePath = "catalogue.json";
constexpr float kMillisecondsPerSecond = 1000.0f;

/// What both kinds of entry in the catalogue's source have.
struct Entry {
    void OnLoaded(const Engine::Reader& reader) const {
        if (!Engine::Assets::Find<LevelData>(level)) reader.Fail(fmt::format("there is no level named \"{}\"", level));
        // An absent limit passes. The comparison is negated so that a value that is not a number
        // fails along with zero and negative ones.
        if (timeLimit && !(*timeLimit > 0.0f)) reader.Fail("expected a time limit above zero");
    }

    std::string level;
    std::optional<float> timeLimit;  ///< Seconds.

    BOOST_DESCRIBE_CLASS(Entry, (), (level, timeLimit), (), ())
};

struct MainEntry : Entry {
    bool nightmare = false;
    std::uint8_t unlockRange = 2;
    bool requestAppRating = false;

    BOOST_DESCRIBE_CLASS(MainEntry, (Entry), (nightmare, unlockRange, requestAppRating), (), ())
};

struct BonusEntry : Entry {
    std::uint16_t seedsToUnlock = 10;

    BOOST_DESCRIBE_CLASS(BonusEntry, (Entry), (seedsToUnlock), (), ())
};

struct Catalogue {
    std::string map;
    std::vector<MainEntry> levels;
    std::vector<BonusEntry> bonusLevels;

    BOOST_DESCRIBE_CLASS(Catalogue, (), (map, levels, bonusLevels), (), ())
};

/// The `LevelVO` of a level, without challenges.
Json DescribeLevel(const AssetDraft& draft, TemplateTable& table) {
    const auto& level = Engine::Assets::Get<LevelData>(draft.name);
    std::vector<std::string> collectables;
    level.tree().root().AllData([&](const SpawnSettings& placement) {
        using Pelmo::Game::Configurations::CollectableConfiguration;
        // The cast also accepts types derived from CollectableConfiguration. The ids keep the
        // order in which the tree is walked.
        if (dynamic_cast<const CollectableConfiguration*>(placement.configuration()))
            collectables.push_back(placement.id());
    });

    const std::vector<int> templates = table.AddLevel(level);
    // The level and its themes cannot be asked before their bundles are open, so those are listed here as well.
    std::vector<std::string> bundles{draft.bundle};
    for (const int row : templates) bundles.push_back(table.BundleOf(row));
    for (int index = 0; index < level.GetThemeCount(); ++index) {
        if (const auto* theme = level.GetThemeAt(index)) theme->GetContentBundles(bundles);
    }
    // The set drops repeats and sorts the names: a level in "common" whose templates are there too
    // lists that bundle once.
    return {{"type", "LevelVO"},        {"_id", level.id()},
            {"_levelData", draft.name}, {"_collectables", collectables},
            {"_templates", templates},  {"_contentBundles", std::set(bundles.begin(), bundles.end())}};
}

/// Turns the records of all levels into the catalogue that a source describes.
class CatalogueBuilder {
public:
    explicit CatalogueBuilder(std::map<std::string, Json>& records) : _records(records) {}

    /// Answers the `LevelSetVO`.
    Json Build(const Catalogue& source) {
        if (!source.map.empty() && !_records.contains(source.map))
            throw Engine::Error("map: there is no level named \"{}\"", source.map);
        Json set = {{"type", "LevelSetVO"}, {"_levelSelectData", source.map}};
        for (const MainEntry& entry : source.levels) {
            Json& record = List(entry, set["_levels"]);
            record["_unlockRange"] = entry.unlockRange;
            record["_requestAppRating"] = entry.requestAppRating;
            AddChallenge(record, "Default");
            if (entry.timeLimit) AddTimedChallenge(record, "Time", entry);
            if (entry.nightmare) AddChallenge(record, "Nightmare");
        }
        for (const BonusEntry& entry : source.bonusLevels) {
            Json& record = List(entry, set["_bonusLevels"]);
            record["type"] = "BonusLevelVO";
            record["_seedsToUnlock"] = entry.seedsToUnlock;
            AddTimedChallenge(record, "Bonus", entry);
        }
        return set;
    }

private:
    Json& List(const Entry& entry, Json& names) {
        // The lookup counts on `Entry::OnLoaded` having refused names without a level; `at` throws
        // for a name that has no record.
        Json& record = _records.at(entry.level);
        const auto [first, isNew] = _levelsById.emplace(record["_id"].get<std::string>(), entry.level);
        // Main and bonus entries share this map, so a level listed twice fails, even when it
        // stands once in each list. The id is compared and not the name, because challenge ids are
        // built from it.
        if (!isNew) throw Engine::Error("\"{}\" repeats the id of \"{}\"", entry.level, first->second);
        names.push_back(entry.level);
        return record;
    }

    static Json& AddChallenge(Json& record, std::string_view type) {
        // A level with the id "tower" gets "tower-Default", "tower-Time" and so on, so the
        // challenges of one level differ by type.
        const std::string id = fmt::format("{}-{}", record["_id"].get<std::string>(), type);
        record["_challenges"].push_back({{"_id", id}, {"_type", type}});
        // The reference holds until another challenge is pushed to this record, so callers use it
        // at once.
        return record["_challenges"].back();
    }

    static void AddTimedChallenge(Json& record, std::string_view type, const Entry& entry) {
        Json& challenge = AddChallenge(record, type);
        challenge["_leaderboardId"] = challenge["_id"].get<std::string>();
        // A limit of 90.5 seconds is stored as 90500. A bonus entry without a limit still gets its
        // leaderboard, but no "_timeLimit".
        if (entry.timeLimit) challenge["_timeLimit"] = Engine::RoundToInt(*entry.timeLimit * kMillisecondsPerSecond);
    }

    std::map<std::string, Json>& _records;
    std::map<std::string, std::string> _levelsById;
};

/// Writes a `LevelVO` for every level, in the catalogue or not, the level set and the template table.
void BakeCatalogue(Baker& baker) {
    // Called for its effect, ahead of the lookups through `Engine::Assets` in DescribeLevel and in
    // `Entry::OnLoaded`.
    baker.world();
    TemplateTable table(baker);
    std::map<std::string, Json> records;
    for (const AssetDraft* level : baker.Assets("LevelData")) {
        // The first level that fails ends the step, so no set, record or table is written from
        // only part of the levels.
        if (!baker.Try(level->source, [&] { records[level->name] = DescribeLevel(*level, table); })) return;
    }

    if (const SourceFile* file = baker.ClaimFile(kSourcePath)) {
        baker.Try(kSourcePath, [&] {
            const Json json = file->ReadJson();
            Engine::ReadContext context{.file = kSourcePath};
            const auto source = Engine::Reader(json, context).As<Catalogue>();
            baker.AddAsset(kBuiltin, "Catalogue", CatalogueBuilder(records).Build(source), kSourcePath);
        });
    }
    // Runs even when there is no source or it fails, since levels outside the catalogue need their
    // records too. Those simply have no challenges.
    for (auto& [name, record] : records) baker.AddAsset(kBuiltin, name, std::move(record), kSourcePath);
    baker.AddAsset(kBuiltin, "Templates", table.ToAsset(), "the template table");
}

const Step kStep("catalogue", Stage::Index, BakeCatalogue);

}
}
