/*
 * Fills two labels from one credit when spawned and draws both in the theme's wall colour.
 */
#include "elements/scenery/CreditsElement.h"

#include "engine/data/Register.h"
#include "engine/ui/Label.h"
#include "framework/localisation/LocalisationController.h"
#include "game/level/LevelTheme.h"
#include "model/data/CreditsVO.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(CreditsElement, "CreditsElement");

void CreditsElement::SetTheme(const Level::LevelTheme& theme) {
    const Engine::Color ink = theme.SampleThemeColor(Level::ThemeGroup::Walls, 0.0f);
    _textTitle->setColor(ink);
    _textName->setColor(ink);
}

void CreditsElement::OnSpawn() {
    // Valid indices run from 0 to the count less one, so with 12 credits an index of 12 is
    // refused. Both labels are blanked, so that no earlier text stays on show.
    if (_creditIndex < 0 || _creditIndex >= _credits->GetCreditsCount()) {
        Engine::Log::Error("[CreditsElement] There is no credit {}", _creditIndex);
        _textTitle->setText("");
        _textName->setText("");
        return;
    }
    const Model::Data::Credit& credit = _credits->GetCreditAt(_creditIndex);
    // The level harness loads no texts.
    const bool hasTexts = Kavu::Localisation::LocalisationController::instance()->IsLoaded();
    _textTitle->setText(hasTexts ? credit.title.ToString() : "");
    // The name does not go through the localised texts, so it shows even when none are loaded.
    _textName->setText(credit.name);
}

}
