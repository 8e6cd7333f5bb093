/*
 * Starts the whole program from prepared folders and checks how start-up ends: loaded, loaded with
 * logged errors, or stopped with a reason. The tests alter the fixture's folders and lists before
 * the start that is to meet them. The options tests rely on the save folder, which outlasts a run,
 * to carry settings from one start to the next.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/ApplicationController.h"
#include "audio/MusicController.h"
#include "audio/SFXController.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/services/AnalyticsLog.h"
#include "framework/localisation/LocalisationController.h"
#include "model/OptionsController.h"
#include "support/InstallFixture.h"

namespace Pelmo::Model {
namespace {

namespace fs = std::filesystem;
using Engine::Application;
using testing::HasSubstr;

class StartUpTest : public Tests::InstallFixture {
protected:
    // Returns the reason recorded with the application. Thirty steps leave start-up time to fail,
    // and the logged errors are taken here, so a caller has only the reason to check.
    std::string FailureOfStartUp() {
        Open();
        Step(30);
        EXPECT_FALSE(ApplicationController::instance()->IsLoaded());
        EXPECT_FALSE(TakeErrors().empty());
        return Application::instance().requests().failure;
    }
};

TEST_F(StartUpTest, ItCompletesOnceWithEverythingLoaded) {
    Open();
    ApplicationController& application = *ApplicationController::instance();
    int completions = 0;
    application.EventBootstrapComplete.Add(&application, [&](ApplicationController& sender) {
        ++completions;
        EXPECT_TRUE(sender.IsLoaded() && Progress().IsLoaded());
        EXPECT_FALSE(sender.transform().Find("Fill")->object().activeSelf());
    });
    // Start-up also begins without this call, as FailureOfStartUp shows, so this is a second
    // request; the completion event must still come once.
    application.StartBootstrap();
    Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Progress().HasRemoteSync());
}

TEST_F(StartUpTest, ABrokenCatalogueEndsTheProgramWithTheReason) {
    extraLevels = R"(, "levelL2")";
    EXPECT_THAT(FailureOfStartUp(), HasSubstr("The level id L2 is used twice"));
}

TEST_F(StartUpTest, ADamagedBundleEndsTheProgramWithTheReason) {
    const fs::path installed = Engine::Device::DataFolder("pelmo");
    folders.data = root / "data";
    for (const auto& [bundle, reason] :
         {std::pair("Android", "Failed to load manifest"), std::pair("common", "Failed to load bundles")}) {
        // A fresh copy each round keeps the damage to one bundle. The old folder has to go first,
        // since a copy without an overwrite option fails on files that exist.
        fs::remove_all(folders.data);
        fs::copy(installed, folders.data, fs::copy_options::recursive);
        std::ofstream(folders.data / "ContentBundles" / bundle) << "PK, and no more";
        EXPECT_THAT(FailureOfStartUp(), testing::AllOf(HasSubstr(reason), HasSubstr(bundle)));
    }
}

TEST_F(StartUpTest, MissingTextsEndTheProgramOnlyWhenTheAnalyticsFailToo) {
    folders.data = root / "data";
    fs::copy(Engine::Device::DataFolder("pelmo"), folders.data, fs::copy_options::recursive);
    fs::remove_all(folders.data / Kavu::Localisation::kFolder);
    Start("tablet");
    EXPECT_TRUE(ApplicationController::instance()->IsLoaded());
    EXPECT_FALSE(TakeErrors().empty());

    // A folder where the log file belongs keeps the analytics from opening it. The default start
    // saves in phone, so the tablet start above did not meet this.
    fs::create_directories(root / "phone" / Engine::AnalyticsLog::kFileName);
    EXPECT_THAT(FailureOfStartUp(), HasSubstr("Failed to load keys"));
}

TEST_F(StartUpTest, OptionsAreStoredAtOnceAndAppliedAtTheNextStart) {
    Start();
    EXPECT_EQ(Application::instance().targetFrameRate(), 60);
    OptionsController& options = *OptionsController::instance();
    int changes = 0;
    options.EventLowPowerModeChanged.Add(&options, [&] { ++changes; });
    options.SetIsLowerPowerMode(true);
    // Setting the same value again must not raise the event.
    options.SetIsLowerPowerMode(true);
    EXPECT_EQ(changes, 1);
    options.SetIsColourBlindMode(true);
    options.setVolumeSFX(0.25f);
    options.setVolumeMusic(0.5f);
    options.setCurrentLanguage("fr");

    Start();
    EXPECT_EQ(Application::instance().targetFrameRate(), 30);
    EXPECT_EQ(Application::instance().vSyncCount(), 2);
    EXPECT_NEAR(Audio::SFXController::instance()->SFXVolume(), 0.25f, 1e-4f);
    EXPECT_NEAR(Audio::MusicController::instance()->MusicVolume(), 0.5f, 1e-4f);
    EXPECT_EQ(Kavu::Localisation::LocalisationController::instance()->currentLanguage(), "fr");
    EXPECT_TRUE(OptionsController::instance()->IsColourBlindMode());
    OptionsController::instance()->SetIsColourBlindMode(false);
    Close();
    // Off is stored as -1, read here by a separate store once the program has closed.
    EXPECT_EQ(Engine::PreferenceStore(folders.save).GetInt("keyColourBlindMode"), -1);
}

TEST_F(StartUpTest, BadOptionsAreLoggedAndReadAsSoundOnes) {
    fs::create_directory(root / "phone");
    std::ofstream(root / "phone" / Engine::PreferenceStore::kFileName)
        << R"({"keyVolumeSFX": 40, "keyVolumeMusic": "loud", "keyLowPowerMode": 0, "keyColourBlindMode": 7, "keyCurrentLanguage": 3})";
    // Five odd values give three errors. The volumes 40 and "loud" both read as 1.0; a switch
    // reads 0 as off and 7 as on.
    Start();
    EXPECT_EQ(TakeErrors().size(), 3U);
    const OptionsController& options = *OptionsController::instance();
    EXPECT_EQ(options.volumeSFX(), 1.0f);
    EXPECT_EQ(options.volumeMusic(), 1.0f);
    EXPECT_FALSE(options.IsLowerPowerMode());
    EXPECT_TRUE(options.IsColourBlindMode());
}

}
}
