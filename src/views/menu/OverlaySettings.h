#pragma once

#include "framework/localisation/LocalisationString.h"
#include "views/menu/AbstractPanelView.h"

namespace Engine {
class Slider;
}

namespace Pelmo::View {

namespace Components {
class ComponentSelector;
class ComponentToggleButton;
}

/// The settings panel. Each change is stored at once; one that loses something asks first. In a level it is shown with
/// the run's `GameStartVO`, to restart the level in other colours.
class OverlaySettings final : public AbstractPanelView {
    using LocalisationString = Kavu::Localisation::LocalisationString;

    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;
    void SetUpToggles();
    void SetUpLanguages();

    void HandleColourBlindChanged(bool on);
    void HandleSyncPressed();
    void HandleResetPressed();
    /// `onAnswer` is not called once this panel is gone.
    void Ask(const LocalisationString& title, const LocalisationString& message, std::function<void(bool)> onAnswer);

    Engine::Routine RoutineRestart();
    Engine::Routine RoutineReturnToBoot(Kavu::View::ViewData bootstrapType);

    Engine::Handle<Engine::Slider> _sliderMusic;
    Engine::Handle<Engine::Slider> _sliderSFX;
    Engine::Handle<Engine::Button> _buttonReset;
    Engine::Handle<Engine::Button> _buttonSync;
    Engine::Handle<Components::ComponentToggleButton> _toggleLowPowerMode;
    Engine::Handle<Components::ComponentToggleButton> _toggleDebug;
    Engine::Handle<Components::ComponentToggleButton> _toggleColourBlind;
    Engine::Handle<Components::ComponentSelector> _languageSelector;
    Engine::Color _colorResetOverlay{1.0f};
    LocalisationString _alertColorTitle;
    LocalisationString _alertColorMessage;
    LocalisationString _alertResetTitle;
    LocalisationString _alertResetMessage;

    Kavu::View::ViewData _startVO;
    bool _skipHide = false;  ///< It is leaving behind a cover.

    BOOST_DESCRIBE_CLASS(OverlaySettings, (AbstractPanelView), (), (),
                         (_sliderMusic, _sliderSFX, _buttonReset, _buttonSync, _toggleLowPowerMode, _toggleDebug,
                          _toggleColourBlind, _languageSelector, _colorResetOverlay, _alertColorTitle,
                          _alertColorMessage, _alertResetTitle, _alertResetMessage))
};

}
