/*
 * Checks the sound baker at three depths: ParseScore on a line of notes, Synthesise on a recipe
 * built in code, and the whole Baker on faulty recipe files. The first two need no files. The last
 * makes a new folder for each case and looks for one error that names both the file and the place
 * in it.
 */
#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "bake/sound/Score.h"
#include "bake/sound/Synthesiser.h"
#include "engine/data/Files.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

using namespace Bake::Sound;
using testing::Contains;
using testing::FieldsAre;
using testing::FloatNear;
using testing::HasSubstr;

TEST(SoundBakeTest, ScoreHasPitchesRestsChordsAndAccents) {
    // Only the frequency has a tolerance; start, length and strength must match exactly.
    const auto note = [](float frequency, float start, float length, float strength) {
        return FieldsAre(FloatNear(frequency, 0.01f), start, length, strength);
    };
    // A4 takes the beat from 0 to 1 and the rest two more, so the chord starts at 3; the bar line
    // takes no time. Both notes of the chord last 1.5 and are softened to 0.55 by the tilde. The
    // bare number is a frequency, and starts at 4.5.
    EXPECT_THAT(ParseScore("A4 .:2 | C4+F#5:1.5~ 900"),
                testing::ElementsAre(note(440, 0, 1, 1), note(261.63f, 3, 1.5f, 0.55f), note(739.99f, 3, 1.5f, 0.55f),
                                     note(900, 4.5f, 1, 1)));
    for (const char* word : {"H4", "A", "A4:0", "+A4", "A4:x", "-3"})
        EXPECT_THROW(ParseScore(word), Engine::Error) << word;
}

TEST(SoundBakeTest, LoopIsInTuneAtItsLevelAndWrapsItsTail) {
    // The note is struck at 0.9 in a loop of one second and decays over much longer, so nearly all
    // that is heard is the tail carried over to the loop's start. Twelve semitones up make 440 Hz
    // into 880.
    const Recipe recipe{.tracks = {{.notes = "A4", .at = 0.9f, .decay = 3}}, .loop = 1, .level = -20, .transpose = 12};
    const std::vector<float> samples = Synthesise(recipe).channels.at(0);
    ASSERT_EQ(samples.size(), recipe.rate);

    double power = 0;
    int waves = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        power += samples[i] * samples[i] / static_cast<double>(samples.size());
        // Counts the upward crossings of zero in the first half second, one for each wave: 880 *
        // 0.5 = 440.
        waves += i < samples.size() / 2 && samples[i - 1] < 0 && samples[i] >= 0;
    }
    EXPECT_NEAR(10 * std::log10(power), -20, 0.05);
    EXPECT_NEAR(waves, 440, 1) << "880 Hz for the half second before the note is struck";
}

TEST(SoundBakeTest, MistakesNameTheirFileAndPlace) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("role": "map", "sounds": {"DeepSea": {"tracks": [{"notes": "A4", "decay": 0.1}]}})", "no sound \"Jungle\""},
        {R"("sounds": {"Pop": {"tracks": [{"use": "tuba", "notes": "A4"}]}})",
         "sounds.Pop.tracks[0].use: no such instrument"},
        {R"("sounds": {"Pop": {"tracks": [{"notes": "A4", "decey": 1}]}})", "decey"},
        {R"("sounds": {"Pop": {"tracks": [{"notes": "A4"}]}})", "Pop.1: a track needs a \"decay\""},
        {R"("sounds": {"Pop": {"level": -2, "tracks": [{"notes": "A4", "decay": 0.1}]}})", "would clip"},
        {R"("sounds": {"Pop": {"tracks": [{"notes": "A4:1e9", "release": 1}]}})", "too long"},
    };
    for (const auto& [body, expected] : cases) {
        const TempFolder folder;
        Engine::WriteFile(folder.path() / "content/common/Bad.json",
                          fmt::format(R"({{"type": "SoundRecipes", {}}})", body));
        // The baker runs with its default steps here, so other errors may stand beside the
        // expected one.
        EXPECT_THAT(Bake::Baker(folder.path() / "content", folder.path() / "cache").Run(),
                    Contains(testing::AllOf(HasSubstr("common/Bad.json"), HasSubstr(expected))));
    }
}

}
}
