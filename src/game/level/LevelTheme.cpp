/*
 * Maps theme groups to palette rows and gradients, and picks a theme's variants. A group's index
 * in `_keys` is both its row within the theme's block and its place in `_colors`, so the two lists
 * must keep the same order.
 */
#include "game/level/LevelTheme.h"

#include <algorithm>

#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "game/GameSettings.h"

namespace Pelmo::Game::Level {

ENGINE_REGISTER(LevelTheme, "LevelTheme");

LevelTheme* LevelTheme::VariantFor(ChallengeType challenge, bool colourBlind) {
    LevelTheme* theme = this;
    if (challenge == ChallengeType::Nightmare && theme->_hardModeTheme) theme = theme->_hardModeTheme;
    // Asked of the theme chosen so far, so a hard variant needs its own colour-blind one.
    if (colourBlind && theme->_colourBlindTheme) theme = theme->_colourBlindTheme;
    return theme;
}

void LevelTheme::ApplyTheme() const {
    Engine::Graphics::Globals().SetTexture("_ThemeTexture", _colorTexture);
}

float LevelTheme::GetTextureV(ThemeGroup group) const {
    const float row = static_cast<float>(_colorTextureRowOffset) + static_cast<float>(IndexOf(group));
    // The half aims at the row's middle, away from its neighbours. With offset 8, index 2 and 32
    // rows, this is 10.5 / 32, about 0.328.
    return (row + 0.5f) / static_cast<float>(std::max(_colorTextureRowCount, 1));
}

float LevelTheme::GetLocalV(ThemeGroup group) const {
    return (static_cast<float>(IndexOf(group)) + 0.5f) / std::max(static_cast<float>(_keys.size()), 1.0f);
}

void LevelTheme::ApplyToSpriteRenderer(Engine::Renderer& renderer, ThemeGroup group) const {
    renderer.properties().SetFloat(Engine::kPropertyColorRow, GetTextureV(group));
}

Engine::Color LevelTheme::GetThemeSpriteColor(ThemeGroup group) const {
    return {Engine::Vec3(GetTextureV(group)), 1.0f};
}

const Engine::Gradient& LevelTheme::GetGradient(ThemeGroup group) const {
    // Static because a reference to it is returned.
    static const Engine::Gradient kWhite;
    const int index = IndexOf(group);
    return index >= 0 && index < std::ssize(_colors) ? _colors[static_cast<std::size_t>(index)] : kWhite;
}

void LevelTheme::GetContentBundles(std::vector<std::string>& bundles) const {
    const auto add = [&](const std::string& name) {
        // Checks the caller's entries too, so several themes can share one list.
        if (!name.empty() && std::ranges::find(bundles, name) == bundles.end()) bundles.push_back(name);
    };
    std::ranges::for_each(_contentBundles, add);
    add(_ambienceLibrary.contentBundle);
    add(_gameLibrary.contentBundle);
}

int LevelTheme::IndexOf(ThemeGroup group) const {
    const auto found = std::ranges::find(_keys, group);
    return found == _keys.end() ? -1 : static_cast<int>(found - _keys.begin());
}

}
