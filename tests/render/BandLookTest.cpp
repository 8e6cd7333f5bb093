/*
 * Starts a level part of the way up, takes a screenshot and counts the pixels around the creature
 * that match the Player colour of a theme. A climb then carries it into the next band and the
 * count is repeated, so the new colour has to appear and the old one to vanish.
 */
#include "engine/data/Assets.h"
#include "engine/graphics/Camera.h"
#include "game/level/LevelTheme.h"
#include "game/player/Player.h"
#include "support/Pixels.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Game::Level::LevelTheme;

class BandLookTest : public Scenario {
protected:
    static Pixel CreatureColourIn(const char* theme) {
        return Pixel::From(Assets::Get<LevelTheme>(theme).SampleThemeColor(Game::Level::ThemeGroup::Player, 0.5f));
    }

    /// How many pixels of the creature's disc show that colour, give or take a rounding.
    int PixelsOfTheCreatureIn(const Pixel& colour) {
        constexpr float kRadius = 0.3f;
        const Bitmap picture = driver().Shot();
        const Camera& camera = *Camera::main();
        const Vec2 centre = camera.WorldToScreenPoint(player().position());
        // Projecting a second point 0.3 units to the side gives the radius in pixels at the
        // camera's current scale, so no zoom is assumed here.
        const float radius =
            glm::distance(camera.WorldToScreenPoint(player().position() + Vec2(kRadius, 0.0f)), centre);
        int count = 0;
        // This scans the whole square around the disc, so background in the corners counts too if
        // it has the same colour.
        for (int y = ToInt(centre.y - radius); y <= ToInt(centre.y + radius); ++y) {
            for (int x = ToInt(centre.x - radius); x <= ToInt(centre.x + radius); ++x) {
                if (LooksLike(picture.At(x, y), colour)) ++count;
            }
        }
        return count;
    }
};

TEST_F(BandLookTest, TheCreatureTakesTheColourOfTheBandThatItClimbsInto) {
    // The level starts in Rimewater, whose creature is yellow; the embers and the moss lie above.
    StartLevelAt("surface", "moss");
    ASSERT_LT(player().position().y, 135.5f);
    const Pixel embers = CreatureColourIn("Emberdeep");
    const Pixel moss = CreatureColourIn("Mossfall");
    EXPECT_GT(PixelsOfTheCreatureIn(embers), 20);
    EXPECT_EQ(PixelsOfTheCreatureIn(CreatureColourIn("Rimewater")), 0);

    Climb([&] { return player().position().y > 137.0f && player().CanJump(); });
    // The shot must come after the change has finished: the checks want over 20 pixels of the new
    // colour and none of the old.
    StepSeconds(0.5);
    EXPECT_GT(PixelsOfTheCreatureIn(moss), 20);
    EXPECT_EQ(PixelsOfTheCreatureIn(embers), 0);
    EXPECT_GT(PixelsOfTheCreatureIn(Pixel{255, 255, 255, 255}), 20) << "its eye stays open";
}

}
}
