/*
 * Fills a label on spawn from a text key, a size and a width, and colours it from the theme.
 */
#include "elements/scenery/TextElement.h"

#include "engine/data/Register.h"
#include "engine/ui/Label.h"
#include "framework/localisation/LocalisationController.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(TextElement, "TextElement");

void TextElement::OnSpawn() {
    constexpr float kFontUnit = 0.1f;
    // Where no texts were loaded, as in a test of a bare scene, it shows the key.
    const auto texts = Kavu::Localisation::LocalisationController::instance();
    Engine::Label& label = *_textMesh;
    label.setText(texts && texts->IsLoaded() ? texts->GetString(_textKey) : _textKey);
    label.setUpperCase(_upperCase);
    // The default size of 2 becomes 0.2 here.
    label.setFontSize(_fontSize * kFontUnit);

    auto& rect = label.RequireComponent<Engine::RectTransform>();
    // Only the width is replaced; the height is read back from the rect and kept.
    rect.setSizeDelta({_width, rect.sizeDelta().y});
}

void TextElement::SetTheme(const Level::LevelTheme& theme) {
    _textMesh->setColor(theme.SampleThemeColor(Level::ThemeGroup::MovementLine, 0.5f));
}

}
