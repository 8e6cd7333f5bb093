#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "framework/localisation/LocalisationData.h"

namespace Kavu::Localisation {

/// Serves every text that the player reads, by key, in the current language. It loads the key file and the language
/// files from the data folder, and starts in the language set before that, else the device's, else the default.
class LocalisationController final : public Singleton<LocalisationController> {
public:
    using LocalisationProxyEvent = Engine::Event<LocalisationController&, const std::string&>;

    static inline const std::string kDefaultString = "[MISSING]";

    /// Takes a few frames. A file that is missing or damaged is logged, and leaves it not loaded.
    void Load();
    bool IsLoaded() const { return _isLoaded; }
    /// Why the last `Load` has failed; empty when it has not.
    const std::string& failure() const { return _failure; }

    /// Empty until it is set or loading has ended.
    const std::string& currentLanguage() const { return _currentLanguage; }
    /// Once loaded, throws `Engine::Error` for a language that no file supplies.
    void setCurrentLanguage(const std::string& languageCode);

    bool IsLanguageSupported(std::string_view languageCode) const;
    const std::vector<std::string>& GetSupportedLanguages() const { return _supportedLanguages; }
    const std::vector<std::string>& GetKeys() const { return _keys; }

    /// `kDefaultString` for a text that the language lacks. Valid until the next `Load`.
    const std::string& GetString(std::string_view key) const { return GetString(key, _currentLanguage); }
    const std::string& GetString(std::string_view key, std::string_view language) const;
    /// In the order of the supported languages.
    std::vector<std::string> GetAllStrings(std::string_view key) const;

    /// The device's language where it is supported.
    std::string GetDefaultLanguage(const std::string& fallback) const;
    /// The code for a system locale such as "pt_BR"; empty for a language that has none.
    static std::string GetLanguageCode(std::string_view locale);

    LocalisationProxyEvent EventLanguageChanged;
    LocalisationProxyEvent EventLoaded;

private:
    Engine::Routine RoutineLoad();
    Engine::Routine RoutineReadFiles();
    void AddKeys(std::vector<std::string> keys);
    void AddLanguage(LocalisationData language);
    void ChooseLanguage();

    std::string _defaultLanguage = "en";

    std::string _currentLanguage;
    std::vector<std::string> _supportedLanguages;
    std::vector<std::string> _keys;
    std::map<std::string, size_t, std::less<>> _keyToIndexLookup;
    std::map<std::string, LocalisationData, std::less<>> _dataLookup;
    bool _isLoaded = false;
    std::string _failure;

    BOOST_DESCRIBE_CLASS(LocalisationController, (Singleton<LocalisationController>), (), (), (_defaultLanguage))
};

}
