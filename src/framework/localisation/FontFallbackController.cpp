/*
 * Keeps the fallback of each listed font in step with the language. The localisation controller's
 * loaded and language-changed events lead to the same handler, which hands the language code to
 * every map.
 */
#include "framework/localisation/FontFallbackController.h"

#include "engine/data/Register.h"
#include "engine/ui/text/Font.h"
#include "framework/localisation/LocalisationController.h"

namespace Kavu::Localisation::RichText {

ENGINE_REGISTER(FontFallbackController, "Kavu.Localisation.RichText.FontFallbackController");

void FontFallbackMap::Apply(std::string_view languageCode) const {
    const auto found = std::ranges::find(fallbacks, languageCode, &FontFallbackMapLanguage::languageCode);
    // A language that isn't listed clears the fallback, so the one set for the previous language
    // doesn't linger.
    if (fontAsset) fontAsset->setFallback(found != fallbacks.end() ? found->fontAsset.get() : nullptr);
}

void FontFallbackController::OnStart() {
    LocalisationController& localisation = *LocalisationController::instance();
    localisation.EventLoaded.Add(this, &FontFallbackController::HandleLanguageChanged);
    localisation.EventLanguageChanged.Add(this, &FontFallbackController::HandleLanguageChanged);
    // If loading ended before this start, that EventLoaded has already been raised, so the fonts
    // are set here.
    if (localisation.IsLoaded()) HandleLanguageChanged(localisation, localisation.currentLanguage());
}

void FontFallbackController::HandleLanguageChanged(LocalisationController&, const std::string& currentLanguage) {
    for (const FontFallbackMap& font : fonts) font.Apply(currentLanguage);
}

}
