// Takes fonts from the system's packages into a bundle, cut down where asked, and ships their licences.

#include <set>

#include "bake/Baker.h"
#include "bake/Process.h"
#include "bake/text/Texts.h"
#include "engine/data/Codec.h"
#include "engine/data/Files.h"
#include "engine/ui/text/Unicode.h"

namespace Bake {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts";
constexpr const char* kLicenceFolder = "/usr/share/doc";

struct FontSource {
    std::string package;
    std::string file;              ///< Under the system's font folder; of a collection, the first font is taken.
    std::string onlyCharactersOf;  ///< A language code, to keep only what its texts use.
    float embolden = 0.0f;
};
// Reflection sees just the fields listed here, so a new field of the struct has to be added to
// this list as well.
BOOST_DESCRIBE_STRUCT(FontSource, (), (package, file, onlyCharactersOf, embolden))

/// In hexadecimal, as the subsetter takes them.
std::string CharactersOf(Baker& baker, const std::string& code) {
    // Collects the code points of all texts of the language. A code that is not in the list of
    // languages throws rather than giving an empty set.
    const std::vector<Language> languages = ReadLanguages(baker);
    const auto language = std::ranges::find(languages, code, &Language::code);
    if (language == languages.end()) throw Engine::Error("onlyCharactersOf: there is no language \"{}\"", code);

    std::set<uint32_t> used;
    std::u32string characters;
    for (const auto& [key, text] : language->texts) {
        Engine::Unicode::Decode(text.value, characters);
        // The set sorts and drops repeats, so the same characters give the same string, and with
        // it the same cache key, however the texts are arranged. The text "abba" ends up as
        // "61,62".
        used.insert(characters.begin(), characters.end());
    }
    return fmt::format("{:x}", fmt::join(used, ","));
}

// Runs hb-subset unless the cache has the result. The key is made of the path, the size and the
// characters; the options given to hb-subset are not in it, so changing them leaves the key as it
// was.
std::string Subset(Baker& baker, const std::filesystem::path& font, const std::string& characters) {
    const std::string size = std::to_string(std::filesystem::file_size(font));
    return baker.Cached({"font 1", font.native(), size, characters}, [&] {
        const ScratchFolder scratch;
        const std::filesystem::path output = scratch / "subset";
        RunProgram({"hb-subset", "--no-hinting", "--unicodes=" + characters, "--output-file=" + output.string(),
                    font.string()});
        // Read here, while the scratch folder is still in scope.
        return Engine::ReadFile(output);
    });
}

// One description yields three things: the font file in the bundle, the asset that refers to it by
// name, and the licence of its package.
void BakeFont(Baker& baker, const SourceFile& file) {
    const Json json = file.ReadJson();
    Engine::ReadContext context{.file = file.path};
    const auto source = Engine::Reader(json, context).As<FontSource>();

    const std::filesystem::path font = Engine::PathInside(kFontFolder, source.file);
    if (!std::filesystem::exists(font)) throw Engine::Error("{} is missing: install {}", font.string(), source.package);
    const std::string name = file.name + ".font";
    const bool whole = source.onlyCharactersOf.empty();
    baker.AddBundleFile(
        file.bundle, name,
        whole ? Engine::ReadFile(font) : Subset(baker, font, CharactersOf(baker, source.onlyCharactersOf)));
    baker.AddAsset(file.bundle, file.name, {{"type", "Font"}, {"_file", name}, {"_embolden", source.embolden}},
                   file.path);
    // Named after the package and not the font, so two fonts of one package give the same name and
    // the same text.
    baker.AddDataFile(fmt::format("Licences/{}.txt", source.package),
                      Engine::ReadFile(Engine::PathInside(kLicenceFolder, source.package + "/copyright")));
}

void BakeFonts(Baker& baker) {
    for (const SourceFile* file : baker.Claim(".font.json")) baker.Try(file->path, [&] { BakeFont(baker, *file); });
}

const Step kStep("fonts", Stage::Convert, BakeFonts);

}

}
