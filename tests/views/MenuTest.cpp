/*
 * Walks through the menus by button name and back key, and checks which overlay is open, what the
 * controller's state is and what reaches the rest of the game, such as the time scale or a
 * requested link. Each test starts the game itself before it looks anything up. Launch options are
 * set before that start, and a test that changes them later starts the game again.
 */
#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "framework/localisation/LocalisationController.h"
#include "model/data/AlertVO.h"
#include "support/MenuScenario.h"
#include "views/menu/MenuController.h"
#include "views/menu/OverlayAlert.h"
#include "views/menu/OverlayDebug.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Model::MenuController;
using State = MenuController::State;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class MenuTest : public MenuScenario {
protected:
    static State state() { return MenuController::instance()->state(); }

    // Carries the rectangle through the transform's matrix, so that elements under different
    // parents can be compared.
    static Rect OnScreen(const Transform& transform) { return transform.matrix().Bounds(RectTransform::Of(transform)); }

    static void ExpectEveryTextFits() {
        views().viewParent->object().ForEachInChildren<Label>([](Label& label) {
            EXPECT_FALSE(label.Overflows()) << label.text();
            EXPECT_GE(label.fontSize(), 22) << label.text();
            // A failure names the label's path, since the placeholder text alone would not tell
            // where it stands.
            EXPECT_THAT(label.text(), testing::Not(HasSubstr("[MISSING]"))) << label.object().path();
        });
    }
};

TEST_F(MenuTest, OnTheMapEachWayOutLeadsBackOneStep) {
    StartToMenuButton();
    int openings = 0;
    // Added before the menu first opens, so that opening counts as one. Coming back from a panel
    // must not raise the event again.
    MenuController::instance()->EventShowMenu.Add(&views(), [&] { ++openings; });
    Choose("Menu");

    // Each panel is left by another route: its own exit button, the back key and the menu button.
    const std::pair<const char*, std::function<void()>> visits[] = {
        {"Settings", [&] { Choose("Exit"); }}, {"About", [&] { Back(); }}, {"Achievements", [&] { Choose("Menu"); }}};
    for (const auto& [panel, leave] : visits) {
        Choose(panel);
        // A tap here must leave the panel open, while the one nearer the edge at the end of the
        // test closes the menu.
        driver().Tap({0.17f, 0.5f});
        EXPECT_EQ(MenuController::instance()->currentPanel().name(), std::string("Overlay") + panel);
        EXPECT_FALSE(IsOpen("OverlayMenu"));
        leave();
        EXPECT_EQ(state(), State::Menu);
        EXPECT_TRUE(IsOpen("OverlayMenu"));
    }
    EXPECT_EQ(openings, 1);

    driver().Tap({0.02f, 0.2f});
    EXPECT_EQ(state(), State::Hidden);
}

TEST_F(MenuTest, InALevelTheGameStandsStillUntilTheLastStepBack) {
    StartToMenuButton();
    PauseInALevel();
    Choose("Settings");
    EXPECT_EQ(state(), State::Panel);
    Back();
    EXPECT_TRUE(IsOpen("OverlayPaused"));
    // Leaving the settings only goes back to the pause panel, so time must still be stopped.
    EXPECT_EQ(Time::timeScale(), 0);

    // The second comes while the pause panel is still melting.
    driver().Back();
    Back();
    // The extra press must neither bring the pause panel back nor leave time stopped.
    EXPECT_EQ(state(), State::Hidden);
    EXPECT_FALSE(IsOpen("OverlayPaused"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(MenuTest, AlertTakesOneAnswerAndNeedsItsData) {
    StartToMenuButton();
    // Every call of the callback adds an entry, so an alert that answered twice would show up as a
    // longer list.
    std::vector<bool> answers;
    const auto ask = [&](bool canCancel) {
        views().OpenOverlay<View::OverlayAlert>(Model::Data::AlertVO(
            "?", "", [&](bool yes) { answers.push_back(yes); }, canCancel));
        Settle();
    };
    ask(true);
    EXPECT_FALSE(driver().CanPress("Menu"));
    Press("Yes");
    // Nothing settles between the two presses, so the second one meets an alert that has already
    // been answered.
    Press("Yes");
    Settle();
    ask(false);
    EXPECT_FALSE(driver().CanPress("No"));
    // Without the choice to cancel, the only way out is Dismiss, which answers false.
    Choose("Dismiss");
    EXPECT_THAT(answers, ElementsAre(true, false));

    // Opened without its data, the alert must stay closed and report an error, which is taken here
    // and checked.
    views().OpenOverlay<View::OverlayAlert>();
    EXPECT_FALSE(IsOpen("OverlayAlert"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AlertVO")));
}

TEST_F(MenuTest, CreditsRollRoundAndOnlyLinksWithAnAddressCanBePressed) {
    StartToMenuButton();
    Choose("Menu");
    Choose("About");
    EXPECT_THAT(Texts(), Contains("Version " PELMO_VERSION));
    for (const char* empty : {"Website", "Privacy", "OtherGames", "The Pelmo project"}) {
        EXPECT_FALSE(driver().CanPress(empty)) << empty;
    }
    Choose("Box2D");
    EXPECT_EQ(Application::instance().requests().lastUrl, "https://box2d.org/");

    auto& column = Inside<LayoutGroup>("OverlayAbout").RequireComponent<RectTransform>();
    // Half of both heights is the offset at which the column has just left the view. A column of
    // 1000 in a view of 600 gives 800.
    const float end = (column.rect().height + column.parentRect().height) / 2;
    // Starting 14 before the end and finishing 14 after the opposite one makes 28 units in two
    // seconds, with the jump in the middle. In the example that is from 786 over 800 to -786.
    column.setAnchoredY(end - 14);
    StepSeconds(2);
    EXPECT_NEAR(column.anchoredPosition().y, -end + 14, 1);
}

TEST_F(MenuTest, AchievementsShowTheirProgressAndFollowTheWheelAndAFinger) {
    StartToMenuButton();
    Choose("Menu");
    Choose("Achievements");
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("[0-9]+%"))) << "the intro counts among the levels";

    const Transform& window = Inside<ScrollView>("OverlayAchievements").transform();
    // The list has to be the window's first child.
    const Transform& list = window.GetChild(0);
    const float top = list.position().y;
    const float viewHeight = OnScreen(window).height;
    driver().Wheel({0.5f, 0.5f}, -2);
    // Each notch moves the list by 0.2 of the window's height, and scrolling down moves the list
    // up.
    EXPECT_NEAR(list.position().y - top, 0.4f * viewHeight, 1) << "two notches down";
    driver().Wheel({0.5f, 0.5f}, 2);
    EXPECT_NEAR(list.position().y, top, 1);
    driver().Down({0.5f, 0.3f});
    for (const float y : {0.35f, 0.5f}) driver().Move({0.5f, y});
    // The finger travels 0.2 of the screen; the low bound checks that the list follows, not how
    // closely.
    EXPECT_GT(list.position().y, top + 0.04f * Screen::size().y);
}

TEST_F(MenuTest, AchievementsOfferTheGameServicesOnlyWhereTheyOpenAScreenAndTheListTakesTheButtonsPlace) {
    StartToMenuButton();
    Choose("Menu");
    Choose("Achievements");
    EXPECT_FALSE(driver().CanPress("GameServices")) << "without a services folder nothing would open";
    // Kept as a plain rectangle, because the restart below replaces the view it was measured on.
    const Rect without = OnScreen(Inside<ScrollView>("OverlayAchievements").transform());

    // The folder is read from the launch options, so the game has to start again to offer the
    // button.
    options.launch.folders.services = options.launch.folders.save / "services";
    StartToMenuButton();
    Choose("Menu");
    Choose("Achievements");
    const Rect with = OnScreen(Inside<ScrollView>("OverlayAchievements").transform());
    const Rect button = OnScreen(*views().viewParent->Find("OverlayAchievements/Sheet/GameServices"));
    EXPECT_EQ(without.yMax(), with.yMax());
    EXPECT_LT(button.yMax(), with.y);
    // The lower edge is y. With a button at 100 that is 80 high, the list without it must end
    // between 100 and 120.
    EXPECT_LT(without.y, button.y + button.height / 4) << "the list takes most of the button's place";
    EXPECT_GT(without.y, button.y) << "and keeps clear of the sheet's rounded corners";

    Choose("GameServices");
    // The message may come some frames after the press.
    WaitUntil([] { return !Application::instance().requests().lastMessage.empty(); });
    EXPECT_THAT(Application::instance().requests().lastMessage, HasSubstr("%"));
}

TEST_F(MenuTest, DiagnosticsShowTheFrameRateWhilePaused) {
    StartToMenuButton();
    Time::setTimeScale(0);
    views().OpenOverlay<View::OverlayDebug>();
    Step(10);
    // With time stopped, the rate can only come out as 60 if it is measured in unscaled time.
    EXPECT_THAT(Texts(), Contains(testing::AllOf(HasSubstr("60 fps (60)\n540x960"), testing::EndsWith(PELMO_VERSION))));
    Choose("CloseDiagnostics");
    EXPECT_FALSE(IsOpen("OverlayDebug"));
}

TEST_F(MenuTest, EveryTextFitsItsPlaceInEveryLanguage) {
    TempFolder services;
    // With a services folder the achievements panel also shows its extra button, whose text is
    // then measured too.
    options.launch.folders.services = services.path();
    StartToMenuButton();
    auto& localisation = *Kavu::Localisation::LocalisationController::instance();
    // Each path is a chain of buttons pressed one after the other, with the texts checked after
    // each press. As many steps back follow as there were presses, so {"Settings", "Reset"} takes
    // two and the next path starts from the same place.
    const auto visitInEveryLanguage = [&](std::vector<std::vector<const char*>> paths) {
        for (const std::string& language : localisation.GetSupportedLanguages()) {
            localisation.setCurrentLanguage(language);
            for (const auto& path : paths) {
                for (const char* button : path) {
                    Choose(button);
                    ExpectEveryTextFits();
                }
                for (size_t i = 0; i < path.size(); ++i) Back();
            }
        }
    };
    Choose("Menu");
    visitInEveryLanguage({{"Settings", "Reset"}, {"About"}, {"Achievements"}});
    Back();
    PauseInALevel();
    Choose("Settings");
    // Inside a level this switch brings up an alert, which the map does not show.
    visitInEveryLanguage({{"ColourBlind"}});
    // The game must end before the temporary folder it uses is removed at the end of this scope.
    Stop();
}

}
}
