#pragma once

#include "views/components/PerceptualColor.h"
#include "views/panel/PanelPart.h"

namespace Engine {
class Button;
class Graphic;
class Label;
}

namespace Pelmo::Model::Data {
class LevelVO;
}

namespace Pelmo::View::Components {

/// A button for each challenge of a level, and the play button, which slides over the chosen one. For a locked bonus
/// level it counts the seeds instead.
class ComponentChallengePanelSelector final : public PanelPart {
public:
    void Show(const Model::Data::LevelVO& level, Game::ChallengeType challengeType, bool isComplete, bool force);
    /// Answers the seconds until it is gone.
    float Hide();

    /// Never for a locked level.
    Engine::Event<> EventPlay;
    Engine::Event<Game::ChallengeType> EventModeSelected;

private:
    void OnWake() override;
    void OnLateUpdate() override;

    void HoldOwnColor();
    void Appear(bool force);
    void ChangeFrom(Game::ChallengeType previous);

    Engine::Handle<Model::Data::UIColorsVO> _colors;
    float _colorBlend = 0.0f;  ///< The change clips move it.
    Engine::Handle<Engine::Graphic> _viewport;
    Engine::Handle<Engine::Button> _buttonPlay;
    Engine::Handle<Engine::Button> _buttonModeDefault;
    Engine::Handle<Engine::Button> _buttonModeTime;
    Engine::Handle<Engine::Button> _buttonModeHard;
    Engine::Handle<Engine::Label> _textPelmCount;
    Engine::Handle<Engine::Label> _textPelmTarget;

    std::optional<LCHColorGradient> _gradient;
    Game::ChallengeType _challengeType{};
    bool _isChallengeComplete = false;
    bool _isLevelUnlocked = false;

    BOOST_DESCRIBE_CLASS(ComponentChallengePanelSelector, (PanelPart), (), (),
                         (_colors, _colorBlend, _viewport, _buttonPlay, _buttonModeDefault, _buttonModeTime,
                          _buttonModeHard, _textPelmCount, _textPelmTarget))
};

}
