/*
 * Checks that the covers shown between views hide the screen and go away again, and that the
 * challenge panel's texts fit their labels. A cover is judged by a picture taken once it reports
 * that it has shown: it hides the screen if the pixels are all of one colour. The panel is judged
 * by asking its enabled labels whether they overflow.
 */
#include "engine/graphics/Bitmap.h"
#include "engine/ui/Label.h"
#include "support/GameScenario.h"
#include "views/transitions/OverlayMetaballTransition.h"
#include "views/transitions/OverlayTransition.h"

namespace Pelmo::Tests {
namespace {

using Model::Data::TransitionVO;

class CoverTest : public GameScenario {
protected:
    // Compares each pixel with the one at (0, 0) and stops at the first that differs. A picture
    // without pixels counts as one colour.
    static bool IsOneColour(const Engine::Bitmap& picture) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.At(x, y) != picture.At(0, 0)) return false;
            }
        }
        return true;
    }

    /// Opens the cover, and looks at the screen at the moment when it reports that it has shown.
    template <class Cover>
    bool Hides() {
        bool covered = false;
        const Engine::Object listener;
        // Subscribed before the cover opens, so that a report made during the opening is not
        // missed.
        views().EventShowComplete.Add(&listener, [&](auto&&...) { covered = true; });
        views().OpenOverlay<Cover>(TransitionVO{});
        WaitUntil([&] { return covered; }, 1.0);
        const bool hidden = IsOneColour(driver().Shot());
        // The cover must be gone before the next turn, which opens the same type again.
        WaitUntil([] { return !views().IsOverlayOpen<Cover>(); }, 2.0);
        return hidden;
    }
};

TEST_F(CoverTest, EveryCoverHidesTheWholeScreenOfEveryShape) {
    // Enough turns to meet each of the randomly picked clips.
    constexpr int kTurns = 8;
    // Width to height is about 0.56, 0.43 and 0.75: a common phone, a very tall one and a tablet.
    for (const Engine::Int2& size : {Engine::Int2(135, 240), {120, 280}, {180, 240}}) {
        options.launch.size = size;
        StartWithCompleted(0);
        // Shows that the uncovered screen has more than one colour; otherwise a blank screen would
        // pass every turn below.
        ASSERT_FALSE(IsOneColour(driver().Shot()));
        for (int turn = 0; turn < kTurns; ++turn) EXPECT_TRUE(Hides<View::OverlayMetaballTransition>()) << size.x;
    }
}

TEST_F(CoverTest, TheWipeComesAndGoes) {
    StartWithCompleted(0);
    views().OpenOverlay<View::OverlayTransition>(TransitionVO{});
    // After 0.2 seconds the wipe still blocks the button; 0.4 seconds later it has closed and the
    // button can be pressed.
    StepSeconds(0.2);
    EXPECT_FALSE(driver().CanPress("Play"));
    StepSeconds(0.4);
    EXPECT_TRUE(driver().CanPress("Play") && !IsOpen("OverlayTransition"));
}

using ChallengePanelTest = GameScenario;

TEST_F(ChallengePanelTest, EveryTextFitsInEveryLanguage) {
    const auto expectFit = [] {
        views().viewParent->object().ForEachInChildren<Engine::Label>([](Engine::Label& label) {
            EXPECT_FALSE(label.enabled() && label.Overflows()) << label.object().path() << ": " << label.text();
        });
    };
    for (const char* locale : {"en", "de", "es", "fr", "ru", "ja"}) {
        // Set before the start, so each language gets an application started in it.
        options.locale = locale;
        StartWithCompleted(1);
        Select("Level1");
        for (const char* mode : {"TimeTrial", "Nightmare", "Climb"}) {
            Choose(mode);
            StepSeconds(0.6);
            expectFit();
        }
        Select("Bonus1");
        expectFit();
    }
}

}
}
