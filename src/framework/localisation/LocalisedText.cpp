/*
 * Puts the text of a key into a label at start, after loading and at each language change, with
 * SetKey doing the work in each case.
 */
#include "framework/localisation/LocalisedText.h"

#include "engine/data/Register.h"
#include "engine/ui/Label.h"
#include "framework/localisation/LocalisationController.h"

namespace Kavu::Localisation {

ENGINE_REGISTER(LocalisedText, "LocalisedText");
ENGINE_REGISTER(LocalisedRichText, "LocalisedRichText");

void LocalisedText::OnStart() {
    LocalisationController& localisation = *LocalisationController::instance();
    localisation.EventLoaded.Add(this, &LocalisedText::HandleEventLanguageChanged);
    localisation.EventLanguageChanged.Add(this, &LocalisedText::HandleEventLanguageChanged);
    // Covers a component that starts after the texts were loaded and so missed that event.
    if (localisation.IsLoaded()) HandleEventLanguageChanged(localisation, localisation.currentLanguage());
}

void LocalisedText::SetKey(std::string languageKey) {
    _key.key = std::move(languageKey);
    if (!_textTarget) _textTarget = GetComponent<Engine::Label>();
    if (_textTarget) _textTarget->setText(_key.ToString());
}

void LocalisedText::HandleEventLanguageChanged(LocalisationController&, const std::string&) {
    // An empty key leaves the label's own text alone. SetKey takes its argument by value, so it
    // can be given the very field that it overwrites.
    if (!Key().empty()) SetKey(Key());
}

}
