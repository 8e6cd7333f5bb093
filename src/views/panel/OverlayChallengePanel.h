#pragma once

#include "framework/view/AbstractView.h"
#include "game/ChallengeType.h"
#include "views/panel/LevelSelectedVO.h"

namespace Engine {
class Image;
class RectTransform;
}

namespace Pelmo::Model::Data {
class ChallengeVO;
}

namespace Pelmo::View {

namespace Components {
class ComponentChallengeContentPanel;
class ComponentChallengePanelBackground;
class ComponentChallengePanelHeader;
class ComponentChallengePanelSelector;
class ComponentChallengeSocialButtons;
}

/// The panel above the map in which one of a level's challenges is chosen and started. Shown with a `LevelSelectedVO`.
class OverlayChallengePanel final : public Kavu::View::AbstractView {
private:
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;
    void OnLateUpdate() override;

    /// Answers the seconds until the panel is at rest.
    float ShowChallenge(const Model::Data::ChallengeVO& challenge, bool force);
    /// Gives the shade the colour of the map's nearest foliage about the node: dark, and of the map's own hue.
    void TintFill();
    Engine::Routine RoutineDelayShowContent(bool force);
    void HandleEventModeSelected(Game::ChallengeType type);
    void HandleEventPlay();

    using Content = Engine::Handle<Components::ComponentChallengeContentPanel>;

    Engine::Handle<Components::ComponentChallengePanelHeader> _header;
    Engine::Handle<Components::ComponentChallengePanelBackground> _background;
    Engine::Handle<Components::ComponentChallengePanelSelector> _selector;
    Engine::Handle<Components::ComponentChallengeSocialButtons> _socialButtons;
    Engine::Handle<Engine::Image> _imageFill;
    std::vector<Engine::Handle<Engine::RectTransform>> _drips;  ///< They point at the level's node.
    Content _contentDefault;
    Content _contentTime;
    Content _contentHard;
    Content _contentBonus;
    float _fillAlpha = 0.3f;

    Model::Data::LevelSelectedVO _levelSelected;
    const Model::Data::ChallengeVO* _challenge = nullptr;
    Content _activeContent;
    bool _enteringLevel = false;

    BOOST_DESCRIBE_CLASS(OverlayChallengePanel, (Kavu::View::AbstractView), (), (),
                         (_header, _background, _selector, _socialButtons, _imageFill, _drips, _contentDefault,
                          _contentTime, _contentHard, _contentBonus, _fillAlpha))
};

}
