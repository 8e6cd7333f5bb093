/*
 * Bakes a catalogue from three small levels and checks the level set, the levels' derived data and
 * the template table. The constructor writes the kinds and levels once; each Bake then writes only
 * the catalogue source and runs a single step on everything. The numbers in the expectations
 * follow from the heights and kinds given in the constructor, so a change there must be carried
 * through to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Baker.h"
#include "engine/data/Bundle.h"
#include "engine/data/Files.h"
#include "model/data/LevelVO.h"
#include "model/data/TemplateDataVO.h"
#include "support/TempFolder.h"

namespace Pelmo::Model::Data {
namespace {

using Game::ChallengeType;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the catalogue's step alone, on levels that are given in their baked form.
class CatalogueBakeTest : public testing::Test {
protected:
    // Hold uses the template Knob; Seed uses Pip and also Burst. Pip alone lies in a theme, so a
    // level with a Seed needs the bundle theme-moss as well as common.
    CatalogueBakeTest() {
        Write("common/Kinds.json", R"({
            "Hold": {"type": "ElementConfiguration", "_templateReference": {"assetName": "Knob"}},
            "Seed": {"type": "CollectableConfiguration", "_templateReference": {"assetName": "Pip"}, "_otherTemplates": [{"assetName": "Burst"}]},
            "Knob": {"type": "Template"}, "Burst": {"type": "Template"}})");
        Write("themes/moss/Pip.json", R"({"type": "Template"})");
        WriteLevel("ferns", "F", {{"Hold", 0}, {"Hold", 3}, {"Hold", 6}, {"Hold", 90}, {"Seed", 4}, {"Seed", 80}});
        WriteLevel("burrow", "B", {{"Hold", 0}});
        WriteLevel("practice", "P", {{"Hold", 0}});
    }

    void Write(const std::string& path, std::string_view text) const { Engine::WriteFile(content / path, text); }

    // Each placement gets its kind and height as its id, so a Seed at 80 becomes "Seed80". All of
    // them go into a single tree node with a yMax of 100, so heights should stay below that.
    void WriteLevel(const std::string& name, std::string_view id,
                    const std::vector<std::pair<std::string, int>>& placements) const {
        std::vector<std::string> items;
        for (const auto& [kind, y] : placements) {
            items.push_back(
                fmt::format(R"({{"_id": "{0}{1}", "_configuration": "{0}", "_bounds": [0, {1}, 1, 1]}})", kind, y));
        }
        Write("common/" + name + ".json",
              fmt::format(
                  R"({{"type": "LevelData", "_id": "{}", "_tree": {{"_flatNodes": [{{"yMax": 100, "data": [{}]}}]}}}})",
                  id, fmt::join(items, ",")));
    }

    std::vector<std::string> Bake(std::string_view catalogue) const {
        Write("catalogue.json", catalogue);
        std::vector<const Bake::Step*> steps = Bake::Step::All();
        // Drops every step but the catalogue's from this copy of the list. If the step were
        // renamed, none would be left to run.
        std::erase_if(steps, [](const Bake::Step* step) { return step->name != "catalogue"; });
        Bake::Baker baker(content.path(), {});
        std::vector<std::string> errors = baker.Run(steps);
        if (errors.empty()) baker.Write(data.path());
        return errors;
    }

    Tests::TempFolder content;
    Tests::TempFolder data;
};

TEST_F(CatalogueBakeTest, DerivesChallengesCollectablesTemplatesAndBundles) {
    ASSERT_THAT(Bake(R"({"levels": [{"level": "ferns", "timeLimit": 32.5, "nightmare": true, "unlockRange": 1}],
                         "bonusLevels": [{"level": "burrow", "seedsToUnlock": 25}]})"),
                ElementsAre());
    const Engine::World world;
    // Only builtin is opened, and it is kept in a local while the catalogue, the levels and the
    // template table are read.
    const auto builtin = Engine::Bundle::Open(data / Engine::Bundle::kFolder, "builtin");
    const auto& set = Engine::Assets::Get<LevelSetVO>("Catalogue");

    const LevelVO& ferns = set.GetLevelAt(0);
    EXPECT_EQ(ferns.unlockRange(), 1);
    EXPECT_THAT(ferns.collectables(), ElementsAre("Seed4", "Seed80"));
    // These are indices into the template table. Practice, which has nothing but a Hold, gives the
    // index 1 below, so 1 is Knob and the other two belong to Pip and Burst.
    EXPECT_THAT(ferns.templates(), ElementsAre(0, 1, 2));
    EXPECT_THAT(ferns.contentBundles(), ElementsAre("common", "theme-moss"));
    // The main challenge is there without being asked for; the time limit and the nightmare flag
    // each add one more.
    ASSERT_EQ(ferns.challenges().size(), 3U);
    EXPECT_EQ(ferns.mainChallenge().id(), "F-Default");
    // The source gives seconds and the challenge holds milliseconds: 32.5 becomes 32500.
    EXPECT_EQ(ferns.GetChallengeForType(ChallengeType::Time)->timeLimit(), 32500);
    EXPECT_EQ(ferns.GetChallengeForType(ChallengeType::Time)->leaderboardId(), "F-Time");
    EXPECT_EQ(ferns.GetChallengeForType(ChallengeType::Nightmare)->leaderboardId(), "");
    EXPECT_EQ(set.GetBonusLevelAt(0).seedsToUnlock(), 25);
    EXPECT_TRUE(set.GetBonusLevelAt(0).mainChallenge().ShowTimer());
    EXPECT_THAT(Engine::Assets::Get<LevelVO>("practice").templates(), ElementsAre(1));

    const auto& table = Engine::Assets::Get<TemplateDataVO>("Templates");
    // The count is not a total. Ferns has four Holds, of which those at 0, 3 and 6 stand close
    // together and the one at 90 far off, and the count is 3. The Seeds at 4 and 80 are far apart
    // as well, and count 1.
    EXPECT_EQ(table.GetDataAt(table.GetTemplateIndex("Knob")).count, 3);
    EXPECT_EQ(table.GetDataAt(table.GetTemplateIndex("Pip")).count, 1);
}

TEST_F(CatalogueBakeTest, MistakesAreReportedWithTheirPlace) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"levels": [{"level": "ferns"}, {"level": "fern"}]})", "levels[1]: there is no level named \"fern\""},
        {R"({"levels": [{"level": "ferns"}], "bonusLevels": [{"level": "ferns"}]})", "repeats the id"},
        {R"({"levels": [{"level": "ferns", "timeLimit": 0}]})", "above zero"},
        {R"({"levels": [{"level": "ferns", "unlockRange": -1}]})", "levels[0].unlockRange"},
        {R"({"bonusLevels": [{"level": "burrow", "nightmare": true}]})", "nightmare"},
        {R"({"map": "atlas"})", "map: there is no level"},
    };
    for (const auto& [source, complaint] : cases) {
        // Each source must give exactly one error, which starts with the file's name. The next
        // round overwrites the same catalogue.
        EXPECT_THAT(Bake(source),
                    ElementsAre(testing::AllOf(testing::StartsWith("catalogue.json"), HasSubstr(complaint))));
    }
}

}
}
