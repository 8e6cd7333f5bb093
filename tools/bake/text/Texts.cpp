/*
 * Reads the list of languages and then the JSON files in the folder of each code, merging their
 * members into one map per language. Without the list the result is empty, which callers take as
 * having no texts.
 */
#include "bake/text/Texts.h"

#include "bake/Baker.h"
#include "engine/data/Codec.h"

namespace Bake {

namespace {

void ReadTexts(const SourceFile& file, Language& language) {
    const Json json = file.ReadJson();
    Engine::ReadContext context{.file = file.path};
    Engine::Reader(json, context).ForEachMember([&](const std::string& key, const Engine::Reader& value) {
        // An existing key is not overwritten, so on a duplicate the entry still holds the earlier
        // file, and the error can name both.
        const auto [entry, isNew] = language.texts.emplace(key, Language::Text{value.AsString(), file.path});
        if (!isNew) value.Fail(fmt::format("this key is also in {}", entry->second.source));
    });
}

}

std::vector<Language> ReadLanguages(Baker& baker) {
    const SourceFile* list = baker.ClaimFile("localisation/languages.json");
    if (!list) return {};
    const Json json = list->ReadJson();
    Engine::ReadContext context{.file = list->path};

    std::vector<Language> languages;
    for (const std::string& code : Engine::Reader(json, context).As<std::vector<std::string>>()) {
        Language& language = languages.emplace_back(Language{code});
        for (const SourceFile* file : baker.Claim(".json", "localisation/" + code)) ReadTexts(*file, language);
    }
    return languages;
}

}
