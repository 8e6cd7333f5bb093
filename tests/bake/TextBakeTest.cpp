/*
 * Bakes a tiny set of texts in two languages with one mistake in it, and expects an error that
 * names the file and what is wrong there. Every case starts from the same four sound files in a
 * fresh folder, so no mistake carries over to the next.
 */
#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "engine/data/Files.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

TEST(TextBakeTest, MistakesNameTheirFileAndKey) {
    // Each row holds the file to write, its text and a part of the error. The first two give a key
    // to one language only, and so test the check in both directions.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"localisation/en/more.json", R"({"Play": "Play"})", R"(Play: has no text in "de")"},
        {"localisation/de/more.json", R"({"Play": "Los"})", R"(Play: has no text in "en")"},
        {"localisation/de/more.json", R"({"Level": "Stufe {0}"})", "also in localisation/de/main.json"},
        {"localisation/de/main.json", R"({"Level": "Stufe {1}"})", "Level: its placeholders differ"},
        {"localisation/de/main.json", R"({"Level": "Ж {0}"})", R"(has the character "Ж")"},
        {"builtin/Sign.json", R"({"type": "Template", "components": {"LocalisedText": {"_key": "Levle"}}})",
         R"(unknown text key "Levle")"},
        {"builtin/Lost.font.json", R"({"package": "fonts-lost", "file": "lost.ttf"})", "install fonts-lost"},
    };
    for (const auto& [file, text, expected] : cases) {
        const TempFolder folder;
        const auto write = [&](const char* path, const char* bytes) {
            Engine::WriteFile(folder / "content" / path, bytes);
        };
        write("localisation/languages.json", R"(["en", "de"])");
        write("localisation/en/main.json", R"({"Level": "Level {0}"})");
        write("localisation/de/main.json", R"({"Level": "Stufe {0}"})");
        write("builtin/Main.font.json",
              R"({"package": "fonts-quicksand", "file": "truetype/quicksand/Quicksand-Bold.ttf"})");
        // Must come after the sound files: where the path is that of the German main.json, the
        // faulty text replaces the good one. Other paths add a file beside them.
        write(file, text);
        EXPECT_THAT(Bake::Baker(folder / "content", folder / "cache").Run(),
                    testing::Contains(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(expected))));
    }
}

}
}
