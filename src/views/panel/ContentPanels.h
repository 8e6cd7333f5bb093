#pragma once

#include "framework/localisation/LocalisationString.h"
#include "views/panel/PanelPart.h"

namespace Engine {
class Image;
class Label;
}

namespace Pelmo::Model::Data {
class ChallengeVO;
class LevelVO;
}

namespace Pelmo::View::Components {

class ComponentTimeTrialBestTime;

/// What the challenge and pause panels say about one type of challenge. This base shows its layout as it stands.
class ComponentChallengeContentPanel : public PanelPart {
public:
    /// `gameTime` is the level's clock, in seconds. Answers the room that the block needs.
    virtual BackgroundSize Setup(const Model::Data::LevelVO& level, const Model::Data::ChallengeVO& challenge,
                                 float gameTime);
    /// Both answer the seconds that they take.
    float Show(bool force);
    float Hide();

private:
    std::string _animationShow;
    std::string _animationHide;

    BOOST_DESCRIBE_CLASS(ComponentChallengeContentPanel, (PanelPart), (), (), (_animationShow, _animationHide))
};

/// The level's collectables: how many are gathered, of how many.
class ComponentChallengeContentDefault final : public ComponentChallengeContentPanel {
public:
    BackgroundSize Setup(const Model::Data::LevelVO& level, const Model::Data::ChallengeVO& challenge,
                         float gameTime) override;

private:
    Engine::Handle<Engine::Label> _textPelmCount;
    Engine::Handle<Engine::Label> _textPelmTotal;
    Engine::Handle<Engine::SceneObject> _pelmCompleteBorder;
    Engine::Handle<Engine::SceneObject> _pelmCompleteTick;
    Engine::Handle<Engine::SceneObject> _pelmPanel;
    Engine::Handle<Engine::Image> _imageDivider;
    Engine::Handle<Model::Data::UIColorsVO> _colors;

    BOOST_DESCRIBE_CLASS(ComponentChallengeContentDefault, (ComponentChallengeContentPanel), (), (),
                         (_textPelmCount, _textPelmTotal, _pelmCompleteBorder, _pelmCompleteTick, _pelmPanel,
                          _imageDivider, _colors))
};

/// A bonus level's times, or what it takes to open it.
class ComponentChallengeContentBonus final : public ComponentChallengeContentPanel {
public:
    BackgroundSize Setup(const Model::Data::LevelVO& level, const Model::Data::ChallengeVO& challenge,
                         float gameTime) override;

private:
    void OnWake() override;
    void WriteTarget() const;

    Engine::Handle<ComponentTimeTrialBestTime> _bestTime;
    Engine::Handle<ComponentTimeTrialBestTime> _currentTime;  ///< Only in the pause panel.
    Engine::Handle<Engine::SceneObject> _containerTarget;
    Engine::Handle<Engine::Label> _textTarget;
    Kavu::Localisation::LocalisationString _stringTarget;
    int _seedsToUnlock = 0;

    BOOST_DESCRIBE_CLASS(ComponentChallengeContentBonus, (ComponentChallengeContentPanel), (), (),
                         (_bestTime, _currentTime, _containerTarget, _textTarget, _stringTarget))
};

}
