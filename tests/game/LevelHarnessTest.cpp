/*
 * Starts the game on a practice level once per language setting, runs frames until the level's
 * sign has spawned, then checks that its text is the localised string and that the default font
 * has each of its characters.
 */
#include <gtest/gtest.h>

#include "elements/scenery/TextElement.h"
#include "engine/data/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Unicode.h"
#include "framework/localisation/LocalisationController.h"
#include "main/Launch.h"
#include "model/OptionsController.h"

namespace Pelmo::Tests {
namespace {

using Kavu::Localisation::LocalisationController;

/// The sign that the level's first placements hold; null until it has spawned.
const Engine::Label* FindSign() {
    const auto* sign = Engine::Scenes::instance().FindComponent<Game::Elements::TextElement>();
    return sign ? sign->object().GetComponentInChildren<Engine::Label>() : nullptr;
}

TEST(LevelHarness, WritesTheSignsOfALevelInThePlayersLanguage) {
    constexpr int kPatience = 120;
    for (const std::string language : {"", "de", "ja"}) {
        SCOPED_TRACE(language);
        Engine::World world;
        const LaunchOptions options{.level = "practice-scenery"};
        PrepareWorld(options);
        StartGame(options);
        // An empty entry leaves the setting untouched, and the check below then expects "en".
        if (!language.empty()) Model::OptionsController::instance()->setCurrentLanguage(language);
        // At most 120 frames of 1/60 s, two seconds of game time. The loop ends early once the
        // sign exists, and the null check below catches a sign that never came.
        for (int frame = 0; frame < kPatience && !FindSign(); ++frame) world.RunFrame(1.0 / 60.0);

        const Engine::Label* sign = FindSign();
        ASSERT_NE(sign, nullptr);
        const LocalisationController& texts = *LocalisationController::instance();
        ASSERT_TRUE(texts.IsLoaded());
        EXPECT_EQ(texts.currentLanguage(), language.empty() ? "en" : language);
        EXPECT_EQ(sign->text(), texts.GetString("DragAnywhere"));
        // The equality above would also hold if both sides were the bare key, so this rules out an
        // untranslated sign.
        EXPECT_NE(sign->text(), "DragAnywhere");
        // In a font that has the language's script.
        std::u32string characters;
        Engine::Unicode::Decode(sign->text(), characters);
        const auto& font = Engine::Assets::Get<Engine::Font>(Engine::Font::kDefaultName);
        for (const char32_t character : characters) {
            EXPECT_TRUE(character == U'\n' || font.HasCharacter(character)) << Engine::Unicode::Encode({&character, 1});
        }
    }
}

}
}
