/*
 * Remembers what was last shown, so that a later Show can tell an entrance from a change and Hide
 * can pick the matching clip. The clips move the blend, and the late update turns it into colours
 * for the viewport and the text.
 */
#pragma once

#include "framework/localisation/LocalisationString.h"
#include "views/components/PerceptualColor.h"
#include "views/panel/PanelPart.h"

namespace Engine {
class Graphic;
class Image;
class Label;
class Sprite;
}

namespace Pelmo::View::Components {

/// The crest of the challenge and pause panels: the level's number under an eye, in the challenge's colour.
class ComponentChallengePanelHeader final : public PanelPart {
public:
    /// While it shows, another type of challenge is blended in.
    void Show(int levelIndex, Game::ChallengeType challengeType, bool isComplete, bool force);
    void Hide();
    // Moves the whole header, not the number inside it.
    void SetY(float value) const;

private:
    void OnWake() override;
    void OnLateUpdate() override;

    // Also puts the blend back to `from`.
    void SetColors(Game::ChallengeType from, Game::ChallengeType to);
    void UpdateDisplay();
    // Expects the members to hold the new challenge already; `wasComplete` is what remains of the
    // old one.
    Engine::Routine RoutineChangeHeader(bool wasComplete);

    Engine::Handle<Model::Data::UIColorsVO> _colors;
    float _colorBlend = 0.0f;  ///< The change clips move it from 0 to 1.
    // Factor on the viewport's colour for the header text.
    float _textBrightness = 0.8f;
    Engine::Handle<Engine::Sprite> _spriteEyeDefault;
    Engine::Handle<Engine::Sprite> _spriteEyeTime;
    Engine::Handle<Engine::Sprite> _spriteEyeHard;
    Engine::Handle<Engine::Sprite> _spriteEyeBonus;
    Engine::Handle<Engine::Image> _imageEye;
    float _fontSizeLevel = 124.0f;
    float _fontSizeBonus = 112.0f;
    Engine::Handle<Engine::Graphic> _viewport;
    Engine::Handle<Engine::Label> _textHeader;
    Engine::Handle<Engine::Label> _textLevelNumber;
    Kavu::Localisation::LocalisationString _stringBonus;

    // No colour is written while this is empty.
    std::optional<LCHColorGradient> _gradient;
    int _levelIndex = 0;
    Game::ChallengeType _challengeType{};
    bool _isComplete = false;

    // Boost.Describe knows just the members listed here. The state above, from `_gradient` on, is
    // left out because Show sets it.
    BOOST_DESCRIBE_CLASS(ComponentChallengePanelHeader, (PanelPart), (), (),
                         (_colors, _colorBlend, _textBrightness, _spriteEyeDefault, _spriteEyeTime, _spriteEyeHard,
                          _spriteEyeBonus, _imageEye, _fontSizeLevel, _fontSizeBonus, _viewport, _textHeader,
                          _textLevelNumber, _stringBonus))
};

}
