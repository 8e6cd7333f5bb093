/*
 * Checks a level theme parsed from JSON: a group's place in the key list selects its colour and
 * texture row, and the theme adds its own bundles to a caller's list.
 */
#include "game/level/LevelTheme.h"

#include "support/EngineFixture.h"

using namespace Pelmo::Game::Level;

namespace Pelmo::Tests {
namespace {

using LevelThemes = EngineFixture;

TEST_F(LevelThemes, AGroupIsFoundByItsPlaceAmongTheKeys) {
    assets.Add("LevelTheme", "Dusk", R"({
        "_keys": ["Wind", "Player", "Walls"], "_colors": ["#ff0000", "#00ff00", ["#000000", "#0000ff"]],
        "_colorTextureRowOffset": 8, "_colorTextureRowCount": 40, "_contentBundles": ["old", "art"],
        "_gameLibrary": {"contentBundle": "sound", "assetName": "Sounds"}})");
    const LevelTheme& theme = *assets.Find<LevelTheme>("Dusk");
    // Walls has index 2, and the middle of its row is (8 + 2 + 0.5) / 40 = 0.2625.
    EXPECT_FLOAT_EQ(theme.GetTextureV(ThemeGroup::Walls), 0.2625f);
    EXPECT_EQ(theme.SampleThemeColor(ThemeGroup::Walls, 0.5f), Engine::Color(0, 0, 0.5f, 1));
    EXPECT_EQ(theme.SampleThemeColor(ThemeGroup::Logo, 0.5f), Engine::Color(1)) << "a group that is not listed";

    std::vector<std::string> bundles{"old"};
    theme.GetContentBundles(bundles);
    EXPECT_EQ(bundles, (std::vector<std::string>{"old", "art", "sound"}));
}

}
}
