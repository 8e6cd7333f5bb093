#pragma once

#include <string>
#include <vector>

#include "audio/MixingType.h"
#include "engine/core/Gradient.h"
#include "engine/data/Asset.h"
#include "framework/utils/AssetReference.h"
#include "game/ChallengeType.h"
#include "game/level/ThemeGroup.h"

namespace Engine {
class Renderer;
class Texture;
}

namespace Pelmo::Game {
class GameSettings;
}

namespace Pelmo::Game::Level {

/// The colours, sounds and tuning of a stretch of level. Shaders read its colours from its rows of a palette texture
/// that all themes share; code reads them from a gradient for each group.
class LevelTheme final : public Engine::Asset {
public:
    Engine::Texture* colorTexture() const { return _colorTexture; }
    const std::string& group() const { return _group; }
    const std::string& decorationSet() const { return _decorationSet; }
    const AssetReference& gameLibrary() const { return _gameLibrary; }
    const AssetReference& ambienceLibrary() const { return _ambienceLibrary; }
    Audio::MixingType ambienceMixing() const { return _ambienceMixing; }
    GameSettings* gameSettings() const { return _gameSettings; }
    LevelTheme* hardModeTheme() const { return _hardModeTheme; }
    LevelTheme* colourBlindTheme() const { return _colourBlindTheme; }
    /// What a run wears of this theme: in the nightmare challenge its hard variant, and of that the colour-blind one
    /// while the option is on. A variant that the content leaves out is the theme itself.
    LevelTheme* VariantFor(ChallengeType challenge, bool colourBlind);

    /// Hands the palette texture to every shader.
    void ApplyTheme() const;
    /// The middle of the group's row in the palette texture.
    float GetTextureV(ThemeGroup group) const;
    /// The same within this theme's own rows.
    float GetLocalV(ThemeGroup group) const;
    /// Sets the renderer's "_ColorRow".
    void ApplyToSpriteRenderer(Engine::Renderer& renderer, ThemeGroup group) const;
    /// The row as a grey, for shaders that take it from the vertex colour.
    Engine::Color GetThemeSpriteColor(ThemeGroup group) const;

    /// White for a group that the theme does not list.
    const Engine::Gradient& GetGradient(ThemeGroup group) const;
    Engine::Color SampleThemeColor(ThemeGroup group, float t) const { return GetGradient(group).Evaluate(t); }

    /// Appends the bundles that it needs and that are not yet listed.
    void GetContentBundles(std::vector<std::string>& bundles) const;

private:
    /// -1 when not listed.
    int IndexOf(ThemeGroup group) const;

    std::vector<ThemeGroup> _keys;
    std::vector<Engine::Gradient> _colors;
    Engine::Handle<Engine::Texture> _colorTexture;
    std::string _group;
    int _colorTextureRowOffset = 0;
    int _colorTextureRowCount = 0;
    std::string _decorationSet;
    AssetReference _ambienceLibrary;
    AssetReference _gameLibrary;
    Audio::MixingType _ambienceMixing{};
    std::vector<std::string> _contentBundles;
    Engine::Handle<GameSettings> _gameSettings;
    Engine::Handle<LevelTheme> _hardModeTheme;
    Engine::Handle<LevelTheme> _colourBlindTheme;

    BOOST_DESCRIBE_CLASS(LevelTheme, (Engine::Asset), (), (),
                         (_keys, _colors, _colorTexture, _group, _colorTextureRowOffset, _colorTextureRowCount,
                          _decorationSet, _ambienceLibrary, _gameLibrary, _ambienceMixing, _contentBundles,
                          _gameSettings, _hardModeTheme, _colourBlindTheme))
};

}
