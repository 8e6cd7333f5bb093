/*
 * Loads the key file, then the language files that it names, and answers lookups by key and
 * language. A key's position in the key file is also the index of its text in each language's
 * list, so GetString goes through both maps. Load clears the state and starts a routine; when
 * every file is in, the routine sets the loaded flag, settles the current language and raises
 * EventLoaded, in that order. Until then no language counts as supported and GetString gives the
 * default string.
 */
#include "framework/localisation/LocalisationController.h"

#include <algorithm>

#include "engine/data/FileRequest.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"

namespace Kavu::Localisation {

ENGINE_REGISTER(LocalisationController, "Kavu.Localisation.LocalisationController");

namespace {

/// Languages whose code is the one that the system uses.
constexpr std::string_view kPlainCodes[] = {"af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "en",
                                            "es", "et", "eu", "fi", "fo", "fr", "he", "hu", "id", "is",
                                            "it", "ja", "ko", "lt", "lv", "nl", "no", "pl", "pt", "ro",
                                            "ru", "sk", "sl", "sr", "sv", "th", "tr", "uk", "vi"};

/// The rest, by whole locale or by language.
constexpr std::pair<std::string_view, std::string_view> kOtherCodes[] = {
    {"zh_TW", "zh_TW"}, {"zh_HK", "zh_TW"}, {"zh_MO", "zh_TW"}, {"zh", "zh_CN"},
    {"nb", "no"},       {"nn", "no"},       {"hr", "sr"},       {"bs", "sr"},
};

}

void LocalisationController::Load() {
    // A load still under way has to stop first, or it would go on adding its entries to the
    // cleared maps.
    StopAllRoutines();
    _isLoaded = false;
    _failure.clear();
    _keyToIndexLookup.clear();
    _dataLookup.clear();
    _supportedLanguages.clear();
    StartRoutine(RoutineLoad());
}

Engine::Routine LocalisationController::RoutineLoad() {
    try {
        co_await RoutineReadFiles();
    } catch (const std::exception& error) {
        // The reason is kept for failure() and the error passed on, so the loaded flag stays false
        // and EventLoaded isn't raised.
        _failure = error.what();
        throw;
    }
    // Has to precede ChooseLanguage, because IsLanguageSupported answers false until it is set.
    _isLoaded = true;
    ChooseLanguage();
    EventLoaded(*this, _currentLanguage);
}

Engine::Routine LocalisationController::RoutineReadFiles() {
    const std::filesystem::path folder = Engine::Application::instance().folders().data / kFolder;

    auto keyRequest = Engine::RequestText(folder, std::string(kKeyFile));
    while (!keyRequest.IsDone()) co_await Engine::NextFrame();
    const std::string keyPath = (folder / kKeyFile).string();
    // A read that gives no value and an empty file both become an empty string here, so one test
    // covers both.
    const std::string keyText = keyRequest.Take().value_or("");
    if (keyText.empty()) throw Engine::Error("[LocalisationController] Failed to load keys: {}", keyPath);
    auto keyFile = Engine::FromJson<LocalisationKeys>(keyText, keyPath);
    // Only the keys are moved out, as the list of language files is still needed below.
    AddKeys(std::move(keyFile._keys));

    // All requests are made before the first is awaited, so the waits can overlap. The results are
    // taken in the listed order, which makes that the order of the supported languages.
    std::vector<Engine::FileRequest<std::string>> requests;
    for (const std::string& name : keyFile._languageFiles) requests.push_back(Engine::RequestText(folder, name));
    for (size_t i = 0; i < requests.size(); ++i) {
        while (!requests[i].IsDone()) co_await Engine::NextFrame();
        const std::string path = (folder / keyFile._languageFiles[i]).string();
        const std::string text = requests[i].Take().value_or("");
        if (text.empty()) throw Engine::Error("[LocalisationController] Failed to load: {}", path);
        AddLanguage(Engine::FromJson<LocalisationData>(text, path));
    }
}

void LocalisationController::AddKeys(std::vector<std::string> keys) {
    _keys = std::move(keys);
    for (size_t i = 0; i < _keys.size(); ++i) {
        // With a repeated key, emplace keeps the first index and reports false. The text at the
        // second position could then never be reached by key.
        if (!_keyToIndexLookup.emplace(_keys[i], i).second) {
            throw Engine::Error("[LocalisationController] Duplicate key: {}", _keys[i]);
        }
    }
}

void LocalisationController::AddLanguage(LocalisationData language) {
    // A copy, since the code is still needed once the language has been moved into the map.
    const std::string code = language._code;
    if (!_dataLookup.emplace(code, std::move(language)).second) {
        throw Engine::Error("[LocalisationController] Duplicate language: {}", code);
    }
    _supportedLanguages.push_back(code);
}

void LocalisationController::ChooseLanguage() {
    if (IsLanguageSupported(_currentLanguage)) return;
    // Kept, a stored language that has no file would leave the player without even a readable settings panel.
    if (!_currentLanguage.empty()) {
        Engine::Log::Warning("[LocalisationController] {} is not a supported language", _currentLanguage);
    }
    _currentLanguage = GetDefaultLanguage(_defaultLanguage);
}

void LocalisationController::setCurrentLanguage(const std::string& languageCode) {
    if (languageCode == _currentLanguage) return;
    // Before loading has ended any code is accepted and no event is raised. ChooseLanguage checks
    // the code later, and EventLoaded then passes on the language that results.
    if (_isLoaded && !IsLanguageSupported(languageCode)) {
        throw Engine::Error("{} is not a supported language", languageCode);
    }
    _currentLanguage = languageCode;
    if (_isLoaded) EventLanguageChanged(*this, _currentLanguage);
}

bool LocalisationController::IsLanguageSupported(std::string_view languageCode) const {
    return _isLoaded && _dataLookup.contains(languageCode);
}

const std::string& LocalisationController::GetString(std::string_view key, std::string_view language) const {
    if (!IsLanguageSupported(language)) {
        Engine::Log::Error("[LocalisationController] {} is not a supported language", language);
        return kDefaultString;
    }
    const auto index = _keyToIndexLookup.find(key);
    const std::vector<std::string>& strings = _dataLookup.find(language)->second._strings;
    // A language file may hold fewer texts than there are keys. With three texts, a key at index 3
    // gets the default string, just as an unknown key does.
    return index != _keyToIndexLookup.end() && index->second < strings.size() ? strings[index->second] : kDefaultString;
}

std::vector<std::string> LocalisationController::GetAllStrings(std::string_view key) const {
    std::vector<std::string> texts;
    // A language that lacks the text adds the default string, so the result keeps one entry per
    // supported language.
    for (const std::string& language : _supportedLanguages) texts.push_back(GetString(key, language));
    return texts;
}

std::string LocalisationController::GetDefaultLanguage(const std::string& fallback) const {
    const std::string code = GetLanguageCode(Engine::Application::instance().locale());
    // Before loading has ended this gives the fallback too, since no language is supported then.
    return IsLanguageSupported(code) ? code : fallback;
}

std::string LocalisationController::GetLanguageCode(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find('_'));
    // The first match wins, so the whole locales must stand before the bare "zh": "zh_HK" gives
    // "zh_TW", while "zh_SG" matches only on its language and gives "zh_CN". A locale such as
    // "pt_BR" matches nothing here and is looked up as "pt" below.
    for (const auto& [system, code] : kOtherCodes) {
        if (system == locale || system == language) return std::string(code);
    }
    return std::ranges::find(kPlainCodes, language) != std::end(kPlainCodes) ? std::string(language) : "";
}

}
