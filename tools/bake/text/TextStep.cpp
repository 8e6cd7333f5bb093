// Turns the texts, which are written by key, into the key file and the language files, and checks them.

#include <regex>
#include <set>

#include "bake/Baker.h"
#include "bake/text/Texts.h"
#include "engine/data/Assets.h"
#include "engine/data/Codec.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Unicode.h"
#include "framework/localisation/FontFallbackController.h"
#include "framework/localisation/LocalisationData.h"
#include "framework/localisation/LocalisationString.h"

namespace Bake {

using namespace Kavu::Localisation;

namespace {

// A placeholder is a pair of braces with no brace inside. Being a set, the result ignores order
// and repeats, so a translation may move them about: "{0} of {1}, {0}" gives "{0}" and "{1}".
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{[^{}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

/// Every language has every text of `model`, with the same placeholders.
void CheckAgainst(Baker& baker, const Language& model, const std::vector<Language>& languages) {
    // The caller passes each language in turn as the model, so a key missing on either side is
    // found. Placeholders are compared just against the first language, which reports a difference
    // once. That test is by address, so the model must be an element of the vector and not a copy.
    for (const auto& [key, text] : model.texts) {
        for (const Language& other : languages) {
            const auto found = other.texts.find(key);
            if (found == other.texts.end()) {
                // The error names the model's file, as the other language has no entry to point
                // to.
                baker.Error(text.source, fmt::format("{}: has no text in \"{}\"", key, other.code));
            } else if (&model == &languages.front() &&
                       PlaceholdersOf(found->second.value) != PlaceholdersOf(text.value)) {
                baker.Error(found->second.source,
                            fmt::format("{}: its placeholders differ from those in {}", key, text.source));
            }
        }
    }
}

void BakeTexts(Baker& baker) {
    const std::vector<Language> languages = ReadLanguages(baker);
    if (languages.empty()) return;

    LocalisationKeys keyFile;
    // Strings are stored without their keys and matched by position. Both lists come from maps
    // sorted by key, so they line up as long as the languages have the same keys, which
    // CheckAgainst verifies.
    for (const auto& [key, text] : languages.front().texts) keyFile._keys.push_back(key);
    for (const Language& language : languages) {
        CheckAgainst(baker, language, languages);
        LocalisationData data{language.code};
        for (const auto& [key, text] : language.texts) data._strings.push_back(text.value);
        // The reference is used up within this pass, before the next emplace_back can move the
        // names.
        const std::string& name = keyFile._languageFiles.emplace_back(language.code + ".json");
        baker.AddDataFile(fmt::format("{}/{}", kFolder, name), Engine::ToJson(data));
    }
    // Written last, because the loop above fills in its language files.
    baker.AddDataFile(fmt::format("{}/{}", kFolder, kKeyFile), Engine::ToJson(keyFile));
}

void CheckCharacters(Baker& baker, const Language& language, const Engine::Font& font) {
    std::u32string characters;
    for (const auto& [key, text] : language.texts) {
        // The upper-case form is checked too, so a text has to be displayable in capitals: "é"
        // also needs "É".
        Engine::Unicode::Decode(text.value + Engine::Unicode::ToUpper(text.value), characters);
        // A line break needs no glyph. The search stops at the first missing character, so a text
        // gives at most one error.
        const auto missing =
            std::ranges::find_if(characters, [&](char32_t c) { return c != U'\n' && !font.HasCharacter(c); });
        if (missing == characters.end()) continue;
        baker.Error(text.source, fmt::format("{}: no font of \"{}\" has the character \"{}\"", key, language.code,
                                             Engine::Unicode::Encode({&*missing, 1})));
    }
}

/// What the content says about which font backs up which.
std::vector<RichText::FontFallbackMap> FindFallbacks(Baker& baker) {
    // The first template whose root carries the controller decides; with none, the list is empty
    // and the default font is checked as it is.
    for (const AssetDraft* draft : baker.Assets("Template")) {
        const Engine::SceneObject& root = Engine::Assets::Get<Engine::Template>(draft->name).root();
        if (const auto* controller = root.GetComponent<RichText::FontFallbackController>()) return controller->fonts;
    }
    return {};
}

void CheckTexts(Baker& baker) {
    const std::vector<Language> languages = ReadLanguages(baker);
    if (languages.empty()) return;
    for (const TextKeyUses::Use& use : Engine::World::Get<TextKeyUses>().uses) {
        // Looking in the first language is enough, since CheckAgainst reports keys that the others
        // lack.
        if (languages.front().texts.contains(use.key)) continue;
        baker.Error(use.file, fmt::format("{}: unknown text key \"{}\"", use.place, use.key));
    }

    const std::vector<RichText::FontFallbackMap> fallbacks = FindFallbacks(baker);
    const auto* font = Engine::Assets::Find<Engine::Font>(Engine::Font::kDefaultName);
    if (!font) return;
    for (const Language& language : languages) {
        // One font object serves all languages, so the fallbacks are applied for this language
        // before its characters are looked up.
        for (const auto& fallback : fallbacks) fallback.Apply(language.code);
        CheckCharacters(baker, language, *font);
    }
}

const Step kBakeStep("texts", Stage::Convert, BakeTexts);
const Step kCheckStep("texts", Stage::Check, CheckTexts);

}

}
