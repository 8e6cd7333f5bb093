/*
 * Writes small language files into a temporary folder, loads them through the shared controller
 * and checks which language is chosen, what a label shows and which errors are logged. Load starts
 * the reading and then runs frames for it to finish in, so a test must let those frames pass
 * before it reads a text.
 */
#include <gmock/gmock.h>

#include "engine/data/Files.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "framework/localisation/LocalisationController.h"
#include "framework/localisation/LocalisationString.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

using namespace Kavu::Localisation;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalisationTest : public EngineFixture {
protected:
    LocalisationTest() {
        Engine::Application::instance().setFolders({.data = _data.path()});
        Write("keys.json", R"({"_languageFiles": ["en.json", "pt.json"], "_keys": ["Yes", "No"]})");
        Write("en.json", R"({"_code": "en", "_strings": ["Yes", "No"]})");
        // Strings belong to keys by position, so Sim answers Yes, and with one string too few No
        // has none in Portuguese.
        Write("pt.json", R"({"_code": "pt", "_strings": ["Sim"]})");
    }

    void Write(const std::string& name, std::string_view text) { Engine::WriteFile(_data / kFolder / name, text); }
    void Load() {
        texts.Load();
        RunFrames(20);
    }

    LocalisationController& texts = *LocalisationController::instance();

private:
    TempFolder _data;
};

TEST_F(LocalisationTest, StartsInTheStoredLanguageElseTheDevicesElseEnglish) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "pt_BR", "pt"}, {"", "de_DE", "en"}, {"", "", "en"}, {"en", "pt", "en"}, {"xx", "pt", "pt"}};
    for (const auto& [stored, locale, expected] : cases) {
        Engine::Application::instance().setLocale(locale);
        texts.Load();
        // The choice is made before the frames that finish loading, when an unknown code such as
        // xx is passed over for the device's language; once loading is done, the next test expects
        // it to throw.
        texts.setCurrentLanguage(stored);
        RunFrames(20);
        EXPECT_EQ(texts.currentLanguage(), expected) << stored << " on " << locale;
    }
    EXPECT_EQ(LocalisationController::GetLanguageCode("zh_SG"), "zh_CN");
    EXPECT_EQ(LocalisationController::GetLanguageCode("zh_TW"), "zh_TW");
    EXPECT_EQ(LocalisationController::GetLanguageCode("cy_GB"), "");
}

TEST_F(LocalisationTest, LabelFollowsLoadingAndChangesAndNothingFallsBack) {
    auto& label =
        Spawn(R"({"components": {"Label": {}, "LocalisedText": {"_key": "Yes"}}})").RequireComponent<Engine::Label>();
    int changes = 0;
    texts.EventLanguageChanged.Add(&label, [&](auto&, auto&) { ++changes; });
    RunFrames(1);
    Load();
    EXPECT_EQ(label.text(), "Yes");

    texts.setCurrentLanguage("pt");
    texts.setCurrentLanguage("pt");
    EXPECT_THROW(texts.setCurrentLanguage("xx"), Engine::Error);
    EXPECT_EQ(label.text(), "Sim");
    // Loading, choosing pt again and the refused xx do not raise the event.
    EXPECT_EQ(changes, 1);

    EXPECT_THAT(texts.GetAllStrings("No"), ElementsAre("No", "[MISSING]"));
    EXPECT_EQ(texts.GetString("Maybe"), "[MISSING]");
    EXPECT_EQ(texts.GetString("Yes", "xx"), "[MISSING]");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("xx is not a supported language")));
}

TEST_F(LocalisationTest, BadFilesEndLoadingWithAnError) {
    // The file exists and is well formed, so the failure expected below comes from its path
    // leading out of the folder.
    Write("../outside.json", R"({"_code": "en", "_strings": []})");
    const std::pair<const char*, const char*> cases[] = {
        {"", "Failed to load keys"},
        {"{\"_keys\": [", "keys.json"},
        {R"({"_keys": ["A", "A"]})", "Duplicate key: A"},
        {R"({"_languageFiles": ["en.json", "en.json"]})", "Duplicate language: en"},
        {R"({"_languageFiles": ["gone.json"]})", "gone.json"},
        {R"({"_languageFiles": ["../outside.json"]})", "Failed to load: "},
    };
    for (const auto& [keyFile, message] : cases) {
        Write("keys.json", keyFile);
        Load();
        EXPECT_FALSE(texts.IsLoaded());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST(FormatTextTest, LeavesAloneWhatItCannotFill) {
    // Inserted text is not scanned again, so the {0} that replaces {1} stays; {2} has no argument,
    // and the lone brace is no placeholder.
    EXPECT_EQ(FormatText("{1}{0}{0} {2} {x} %s {", {"a", "{0}"}), "{0}aa {2} {x} %s {");
}

}
}
