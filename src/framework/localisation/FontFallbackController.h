#pragma once

#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {
class Font;
}

namespace Kavu::Localisation {
class LocalisationController;
}

namespace Kavu::Localisation::RichText {

struct FontFallbackMapLanguage {
    std::string languageCode;
    Engine::Handle<Engine::Font> fontAsset;
};
BOOST_DESCRIBE_STRUCT(FontFallbackMapLanguage, (), (languageCode, fontAsset))

struct FontFallbackMap {
    Engine::Handle<Engine::Font> fontAsset;
    std::vector<FontFallbackMapLanguage> fallbacks;

    /// Leaves the font with the first fallback listed for the language, or with none.
    void Apply(std::string_view languageCode) const;
};
BOOST_DESCRIBE_STRUCT(FontFallbackMap, (), (fontAsset, fallbacks))

/// Gives each font the fallback that has the current language's script.
class FontFallbackController final : public Engine::Component {
public:
    std::vector<FontFallbackMap> fonts;

private:
    void OnStart() override;
    void HandleLanguageChanged(LocalisationController& sender, const std::string& currentLanguage);

    BOOST_DESCRIBE_CLASS(FontFallbackController, (Engine::Component), (fonts), (), ())
};

}
