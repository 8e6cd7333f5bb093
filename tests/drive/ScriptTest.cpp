/*
 * Feeds text commands to the driver one line at a time and checks the JSON that answers each. An
 * answer tells whether the command worked and which frame the game has reached, so the tests can
 * count the frames a command ran. They cover a drag that makes the creature jump, lines that must
 * be refused, and a picture saved to a file.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "drive/Script.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/graphics/Bitmap.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using Engine::Json;

class ScriptTest : public Scenario {
protected:
    Json Run(const std::string& line) { return Json::parse(Drive::RunCommand(driver(), line)); }
};

TEST_F(ScriptTest, ADragJumpsAndTheAnswersTellOfIt) {
    StartLevel("intro");
    const Json before = Run("state");
    EXPECT_EQ(before["level"], "intro");
    EXPECT_EQ(before["player"]["canJump"], true);
    EXPECT_FALSE(before["grabs"].empty());

    for (const char* line : {"down 0.5 0.6", "move 0.5 0.2", "up"}) EXPECT_EQ(Run(line)["ok"], true) << line;
    const Json after = Run("wait 15");
    // The three drag commands account for one frame each and the wait for 15, hence 18.
    EXPECT_EQ(after["frame"], before["frame"].get<int>() + 18);
    EXPECT_GT(after["player"]["y"], before["player"]["y"].get<double>() + 1.0);
    EXPECT_EQ(after["errors"], 0);
}

TEST_F(ScriptTest, ABadLineFailsAndRunsNoFrame) {
    StartContent();
    for (const char* line : {"fly", "wait", "wait -1", "wait 2 3", "wait 99999999999", "tap 0.5", "tap nan 0", "up now",
                             "press Nothing", "shot", "sling 90 1", "wheel 0.5 0.5", "wheel 0.5 0.5 1 2", "\xff"}) {
        const Json answer = Run(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
        EXPECT_EQ(answer["frame"], 0) << line;
        EXPECT_TRUE(answer["player"].is_null()) << line;
    }
}

TEST_F(ScriptTest, AShotShowsTheGameEvenWhenNothingElseIsDrawn) {
    const TempFolder folder;
    options.launch.size = {400, 160};
    StartLevel("intro");
    ASSERT_EQ(Run("shot " + (folder / "a shot.png").string())["ok"], true);

    const auto picture = Engine::Bitmap::FromPng(Engine::ReadFile(folder / "a shot.png"));
    // 120 is three quarters of the window's height of 160; the other 280 columns are the bars, 140
    // on each side.
    ASSERT_EQ(picture.width(), 120) << "the side bars are left out";
    EXPECT_NE(picture.At(60, 120), picture.At(60, 1));
    // Column 119 is the picture's last, so a bar that leaked in would show here as black.
    EXPECT_NE(picture.At(119, 80), (Engine::Pixel{0, 0, 0, 255}));
}

}
}
