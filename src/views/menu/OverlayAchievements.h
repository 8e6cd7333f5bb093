#pragma once

#include <optional>
#include <vector>

#include "framework/localisation/LocalisationString.h"
#include "model/services/IAchievementsService.h"
#include "views/menu/AbstractPanelView.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class ScrollView;
class Sprite;
class Template;
}

namespace Pelmo::View {

namespace Components {
class ComponentLoader;
}

/// Lists every achievement of the catalogue with the player's progress, once the game services have told it.
class OverlayAchievements final : public AbstractPanelView {
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;
    void OnUpdate() override;

    /// With no screen of the platform's to open, the list reaches down into the place of the button for it.
    void HideOpenExternal();
    Engine::Routine RoutineShow();
    void DisplayAchievements();

    Engine::Handle<Engine::Button> _buttonOpenExternal;
    Engine::Handle<Engine::RectTransform> _containerAchievements;
    Engine::Handle<Engine::Image> _maskTop;
    Engine::Handle<Engine::Image> _maskBottom;
    Engine::Handle<Engine::ScrollView> _scroll;
    Engine::Handle<Components::ComponentLoader> _loader;
    Engine::Handle<Engine::Image> _imageGameServiceIcon;
    Engine::Handle<Engine::Label> _textGameService;
    Engine::Handle<Engine::Sprite> _iconGameService;
    Kavu::Localisation::LocalisationString _stringGameService;
    Engine::Handle<Engine::Template> _templateAchievement;

    std::optional<std::vector<Kavu::Services::AchievementVO>> _results;  ///< None until they have arrived.

    BOOST_DESCRIBE_CLASS(OverlayAchievements, (AbstractPanelView), (), (),
                         (_buttonOpenExternal, _containerAchievements, _maskTop, _maskBottom, _scroll, _loader,
                          _imageGameServiceIcon, _textGameService, _iconGameService, _stringGameService,
                          _templateAchievement))
};

}
