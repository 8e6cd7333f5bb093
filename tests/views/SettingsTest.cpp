/*
 * Works the settings panel with presses and slider drags, and checks the effect where it is felt:
 * in the audio mix, the texts, the frame rate, the level's theme and the stored progress. To see
 * whether an option is kept, a test starts the game a second time and reads it again. Changes that
 * restart or reset the game take several frames, so those tests wait for a condition that the old
 * state cannot meet.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Application.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Slider.h"
#include "game/GameEngine.h"
#include "game/level/LevelTheme.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/OptionsController.h"
#include "support/MenuScenario.h"
#include "support/SoundAnalysis.h"
#include "views/game/ViewGame.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Model::OptionsController;
using testing::Contains;

class SettingsTest : public MenuScenario {
protected:
    // The listener added in Listen writes to _peak through this fixture, so the game has to stop
    // while that member still exists.
    ~SettingsTest() override { Stop(); }

    void OpenFromTheMap() {
        StartToMenuButton();
        Choose("Menu");
        Choose("Settings");
    }

    /// From the slider's middle to the left or the right edge of the screen.
    void Slide(const std::string& name, float toX) {
        const std::vector<PressTarget> targets = Interface::instance().FindPressTargets();
        // For an unknown name the index equals the size, and at() throws. Dividing by the screen
        // size turns pixels into the fractions that the driver takes.
        const Vec2 middle =
            targets.at(std::ranges::find(targets, name, &PressTarget::name) - targets.begin()).position /
            Screen::size();
        driver().Down(middle);
        driver().Move({toX, middle.y});
        driver().Up();
        StepSeconds(0.2);
    }

    /// The peak of the mix while a switch is flicked twice.
    float Listen() {
        // Added once for each run of the game; after a restart there is no output yet and it is
        // added again.
        if (!AudioSystem::Get().output())
            AudioSystem::Get().Listen([this](SoundView sound) { _peak = std::max(_peak, Peak(sound)); });
        // Earlier sounds get time to die away before the peak is reset.
        StepSeconds(0.3);
        _peak = 0;
        // The two flicks provide the sounds to listen for and leave the switch as it was.
        for (int i = 0; i < 2; ++i) Choose("LowPower");
        StepSeconds(0.5);
        return _peak;
    }

    static bool IsComplete(int level) {
        return Model::GameProgressController::instance()->IsComplete(
            Model::DataController::instance()->GetLevelAt(level, false)->mainChallenge());
    }

private:
    float _peak = 0;
};

TEST_F(SettingsTest, EachVolumeChangesTheMixAndSurvivesARestart) {
    constexpr float kSilence = 0.0001f;
    const auto openInALevel = [&] {
        StartToMenuButton();
        PauseInALevel();
        Choose("Settings");
    };
    openInALevel();
    Slide("Sounds", 0);
    // The switch is silent now, so what is left in the mix is the music.
    EXPECT_GT(Listen(), kSilence * 10) << "the music goes on";
    Slide("Music", 0);
    EXPECT_LT(Listen(), kSilence);

    // The second start must find both volumes at zero in the stored options.
    openInALevel();
    EXPECT_LT(Inside<Slider>("OverlaySettings").value(), kSilence);
    EXPECT_LT(Listen(), kSilence);
    Slide("Sounds", 1);
    EXPECT_GT(Listen(), kSilence * 10);
    EXPECT_EQ(OptionsController::instance()->volumeMusic(), 0);
}

TEST_F(SettingsTest, LanguageAndSwitchesActAtOnceAndAreKept) {
    // The panel has to come up in French from the locale alone, although no language has been
    // chosen.
    options.locale = "fr_CA";
    OpenFromTheMap();
    EXPECT_THAT(Texts(), Contains("Réglages"));
    EXPECT_EQ(OptionsController::instance()->currentLanguage(), "") << "opening the panel stores nothing";
    EXPECT_FALSE(driver().CanPress("Sync"));

    Press("Next");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Русский", "Настройки"}));
    Press("LowPower");
    Press("ColourBlind");
    EXPECT_EQ(Application::instance().targetFrameRate(), 30);
    // On the map there is no run to lose, so the colour-blind switch acts without asking.
    EXPECT_FALSE(IsOpen("OverlayAlert"));

    OpenFromTheMap();
    EXPECT_THAT(Texts(), Contains("Настройки"));
    EXPECT_TRUE(OptionsController::instance()->IsColourBlindMode());
    Press("LowPower");
    EXPECT_EQ(Application::instance().targetFrameRate(), 60);
}

TEST_F(SettingsTest, ColourBlindChangeInARunAsksAndThenRestartsItInTheVariant) {
    StartToMenuButton();
    PauseInALevel();
    // Looks the location up on every call, because the restart puts a new one in its place.
    const auto theme = [] { return dynamic_cast<View::ViewGame&>(*views().currentLocation()).GetThemeAtY(0); };
    const std::string variant = theme()->colourBlindTheme()->name();
    const Handle firstRun = &engine();
    Choose("Settings");

    Choose("ColourBlind");
    Back();
    EXPECT_TRUE(IsOpen("OverlaySettings")) << "the back key only answers the alert";
    EXPECT_FALSE(OptionsController::instance()->IsColourBlindMode());

    Choose("ColourBlind");
    Choose("Yes");
    // The first run is at ViewGame too, so the place alone would end the wait at once. The handle
    // turns empty when the old engine is gone.
    WaitUntil([&] { return !firstRun && IsAt("ViewGame"); });
    EXPECT_EQ(theme()->name(), variant);
    EXPECT_EQ(Time::timeScale(), 1);
    Choose("Menu");
    EXPECT_TRUE(IsOpen("OverlayPaused"));
}

TEST_F(SettingsTest, ResetAsksFirstAndThenReturnsToTheIntro) {
    StartToMenuButton();
    PauseInALevel();
    Choose("Settings");
    Choose("Reset");
    Choose("No");
    EXPECT_TRUE(IsComplete(0));

    Choose("Reset");
    Choose("Yes");
    // The test already stands in ViewGame, so only the lost completion of the first level tells
    // that the reset has happened.
    WaitUntil([] { return !IsComplete(0) && IsAt("ViewGame"); });
    Settle();
    EXPECT_FALSE(IsOpen("OverlaySettings"));
    EXPECT_FALSE(IsOpen("OverlayMenuButton")) << "the intro has none";
    Climb();
}

TEST_F(SettingsTest, SyncBringsInAnotherInstallsProgress) {
    // The other install's news reaches the shared folder only once this one is running.
    const TempFolder otherInstall;
    const TempFolder news;
    const Folders own = options.launch.folders;
    // The first run plays the other install: it has its own save folder and publishes what it
    // collects to the news folder.
    options.launch.folders = {.data = own.data, .save = otherInstall.path(), .services = news.path()};
    StartToMenuButton();
    Model::GameProgressController::instance()->Collect("afar");

    const TempFolder shared;
    // The second run uses the usual save folder and a services folder that is still empty.
    options.launch.folders = {.data = own.data, .save = own.save, .services = shared.path()};
    OpenFromTheMap();
    using enum std::filesystem::copy_options;
    std::filesystem::copy(news.path(), shared.path(), recursive | overwrite_existing);
    // Copying the files must change nothing by itself; the progress comes in with the press of
    // Sync.
    EXPECT_FALSE(Model::GameProgressController::instance()->IsCollected("afar"));

    Choose("Sync");
    WaitUntil([] { return IsAt("ViewLevelSelect") && !IsOpen("OverlaySettings"); });
    EXPECT_TRUE(Model::GameProgressController::instance()->IsCollected("afar"));
    // Ends the game before the temporary folders are removed.
    Stop();
}

}
}
