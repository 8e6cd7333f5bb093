/*
 * Checks the sound services by what can be heard: tones of known pitch stand in for the real
 * sounds, so a test can tell by frequency which clip plays and how loudly. The fixture makes the
 * services from their template, and the tests reach them through their instances. Libraries are
 * written as JSON in the test and loaded by name, so inheritance and choice of clip are tested
 * through the same loading path.
 */
#include <gmock/gmock.h>

#include "audio/AudioController.h"
#include "audio/AudioLibrary.h"
#include "audio/LevelSelectAmbienceController.h"
#include "audio/MusicController.h"
#include "audio/SFXController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/data/Json.h"
#include "support/SoundFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using namespace Pelmo::Audio;
using Kavu::Audio::AudioController;
using Kavu::Audio::AudioLibrary;
using testing::ElementsAre;

class AudioServicesTest : public SoundFixture {
protected:
    AudioServicesTest() {
        // The sound library is added before the services are made. The 500 is the tone that the
        // interface sound test listens for.
        AddLibrary("InterfaceSounds", {{"Click", 500}});
        Instantiate(Assets::Get<Template>("SoundServices"));
    }

    AudioLibrary& Library(const std::string& name, std::string json) {
        assets.Add("AudioLibrary", name, std::move(json));
        return Assets::Get<AudioLibrary>(name);
    }
};

TEST_F(AudioServicesTest, VolumesAreLinearOutsideTheMixer) {
    AudioController& audio = *AudioController::instance();
    // Decibels are 20 * log10(linear), so 0.5 gives -6.02 and 2 gives 6.02. Zero and negative
    // values have no logarithm and end at -144. The mixer takes 2 as it is, while the music volume
    // read back is held to 0..1.
    for (const auto& [linear, decibels] : {std::pair{-0.5f, -144.0f}, {0, -144}, {0.5f, -6.02f}, {1, 0}, {2, 6.02f}}) {
        audio.SetVolume("MusicVolume", linear);
        EXPECT_NEAR(audio.GetValue("MusicVolume"), decibels, 0.01f);
        EXPECT_NEAR(MusicController::instance()->MusicVolume(), Clamp01(linear), 1e-6f);
    }
    // Setting a name that the mixer lacks leaves nothing behind: the volume still reads as the
    // default 1, and the raw value as -1.
    audio.SetVolume("Unknown", 0);
    EXPECT_EQ(audio.GetVolume("Unknown"), 1);
    EXPECT_EQ(audio.GetValue("Unknown"), -1);
}

TEST_F(AudioServicesTest, PoolGrowsAndTakesASourceBackWhenItHasRungOut) {
    AudioController& audio = *AudioController::instance();
    std::vector<std::string> names;
    AudioSource* last = nullptr;
    // The first four sources carry numbers and the fifth does not, which shows that it was added
    // when the pool ran empty. `last` ends up pointing to that fifth one.
    for (int i = 0; i < 5; ++i) names.push_back((last = &audio.GetAudioSource("Music"))->object().name());
    EXPECT_THAT(names,
                ElementsAre("AudioSource (0)", "AudioSource (1)", "AudioSource (2)", "AudioSource (3)", "AudioSource"));

    Hear(0);
    last->setPitch(2);
    last->PlayOneShot(AddTone("Tone", 400));
    // The release comes while the tone still sounds. At pitch 2 the 400 Hz tone is heard at 800
    // Hz, so the source plays on and must not be handed out yet.
    audio.ReleaseAudioSource(last, true);
    EXPECT_NEAR(HearTone(800), 1, 0.03f);
    EXPECT_NE(&audio.GetAudioSource("Music"), last);
    Hear(0.5);
    EXPECT_EQ(&audio.GetAudioSource("Music"), last);
    // The pitch of 2 must not reach the next user of the source.
    EXPECT_EQ(last->pitch(), 1);
}

TEST_F(AudioServicesTest, LibrariesInheritAndRefuseCycles) {
    AudioClip* a = &AddTone("A", 100, 0.1f);
    AudioClip* b = &AddTone("B", 100, 0.1f);
    // "Pop" is listed twice: the first entry wins, so its clip is A and its scale 0.5.
    Library("Base", R"({"_items": [{"key": "Hop", "clips": ["A"]}, {"key": "Pop", "clips": ["A"], "volumeScale": 0.5},
                                   {"key": "Pop", "clips": ["B"]}]})");
    AudioLibrary& child =
        Library("Child", R"({"_isMaster": false, "_parent": "Base", "_items": [{"key": "Hop", "clips": ["B"]}]})");
    EXPECT_EQ(child.GetClipForKey("Hop"), b);
    EXPECT_EQ(child.GetClipForKey("Pop"), a);
    EXPECT_EQ(child.GetVolumeForKey("Pop"), 0.5f);
    // "Hop" is in both libraries, so it counts as an override, appears once among all keys and is
    // left out of the inherited ones.
    EXPECT_TRUE(child.IsOverride("Hop"));
    EXPECT_THAT(child.GetKeys(true), ElementsAre("Hop", "Pop"));
    EXPECT_THAT(child.GetInheritedKeys().value(), ElementsAre("Pop"));

    // A library is a master unless told otherwise, and a master ignores its parent: "Pop" has no
    // clip here and the default volume 1.
    AudioLibrary& master = Library("Master", R"({"_parent": "Base"})");
    EXPECT_EQ(master.GetClipForKey("Pop"), nullptr);
    EXPECT_EQ(master.GetVolumeForKey("Pop"), 1);

    // Egg may name a parent that does not exist yet, as adding it does not load it. Loading Hen
    // follows the parents round to Hen again and throws.
    assets.Add("AudioLibrary", "Egg", R"({"_isMaster": false, "_parent": "Hen"})");
    EXPECT_THROW(Library("Hen", R"({"_isMaster": false, "_parent": "Egg"})"), DataError);
}

TEST_F(AudioServicesTest, VariantsNeverRepeatAndLeaveTheGamesChanceAlone) {
    for (const char* name : {"A", "B", "C"}) AddTone(name, 100, 0.1f);
    AudioLibrary& library = Library("Variants", R"({"_items": [{"key": "Any", "clips": ["A", "B", "C"]},
        {"key": "Turns", "clips": ["A", "B", "C"], "selectAtRandom": false}]})");
    Random::Seed(7);
    std::string any;
    std::string turns;
    for (int i = 0; i < 30; ++i) {
        any += library.GetClipForKey("Any")->name();
        turns += library.GetClipForKey("Turns")->name();
    }
    EXPECT_THAT(turns, testing::StartsWith("ABCA"));
    EXPECT_EQ(std::ranges::adjacent_find(any), any.end());
    // Both AB and BA must occur, which a fixed round of A, B, C could not give.
    EXPECT_THAT(any, testing::AllOf(testing::HasSubstr("AB"), testing::HasSubstr("BA"), testing::HasSubstr("C")));
    // The next shared value is still the first one of seed 7, so the 30 random picks drew nothing
    // from the game's own generator.
    EXPECT_EQ(Random::Value(), RandomGenerator(7).Value());
}

TEST_F(AudioServicesTest, InterfaceSoundsWaitOnTheGameClockAndFollowTheEffectsVolume) {
    SFXController& sfx = *SFXController::instance();
    sfx.Play("Click");
    EXPECT_EQ(Peak(Hear(0.1)), 0) << "it has not started yet";

    sfx.setSFXVolume(0.5f);
    sfx.Play("Unknown");
    // Half a game second at half speed lasts one real second: silent up to 0.95, sounding by 1.05.
    // That silence also shows that the first click was dropped, not put off, and that the unknown
    // key plays nothing.
    sfx.Play("Click", 0.5f);
    Time::setTimeScale(0.5f);
    EXPECT_EQ(Peak(Hear(0.95)), 0);
    Hear(0.1);
    EXPECT_NEAR(HearTone(500), 0.5f, 0.02f);
}

TEST_F(AudioServicesTest, MapBedsCrossFadeWithHeightAndEndWithTheMap) {
    AddLibrary("Beds", {{"DeepSea", 3000}, {"Jungle", 400}, {"Cave", 600}});
    SceneObject& map =
        Spawn(R"({"components": {"LevelSelectAmbienceController": {"_group": "MapMusic", "_followTarget": "."}}})");
    map.RequireComponent<LevelSelectAmbienceController>().Setup(Assets::Find<AudioLibrary>("Beds"));
    MusicController::instance()->TransitionToLevelSelect(0);

    struct Row {
        float y, deepSea, jungle, cave;
    };
    // At 40 two beds share the sound equally, and at 82.5 the next pair stands at a quarter to
    // three quarters. In each row from 20 up the volumes add up to 1.
    for (const Row& row : {Row{-6, 0.01f, 0, 0}, {20, 1, 0, 0}, {40, 0.5f, 0.5f, 0}, {82.5f, 0, 0.25f, 0.75f}}) {
        map.transform().setPosition(Vec2(0, row.y));
        Hear(0.1);
        EXPECT_NEAR(HearTone(3000), row.deepSea, 0.04f) << row.y;
        EXPECT_NEAR(HearTone(400), row.jungle, 0.04f) << row.y;
        EXPECT_NEAR(HearTone(600), row.cave, 0.04f) << row.y;
    }
    map.Destroy();
    Hear(0.05);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
}

}
}
