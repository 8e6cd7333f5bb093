/*
 * Connects the settings controls to the stored options and carries out the larger actions:
 * restart, sync and reset. Toggles and languages are set up once in OnCreate, the sliders and the
 * sync button on show. Questions go through Ask, whose answer may start a routine that covers the
 * screen, changes the location beneath and closes this panel. Those routines set _skipHide, which
 * makes OnHideStart leave out the hide clip.
 */
#include "views/menu/OverlaySettings.h"

#include "audio/MusicController.h"
#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/localisation/LocalisationController.h"
#include "framework/view/ViewController.h"
#include "game/TimeController.h"
#include "model/AnalyticsController.h"
#include "model/GameProgressController.h"
#include "model/OptionsController.h"
#include "model/data/AlertVO.h"
#include "render/particles/DeathParticleSpawner.h"
#include "views/boot/ViewBootstrap.h"
#include "views/components/ComponentSelector.h"
#include "views/components/ComponentToggleButton.h"
#include "views/game/ViewGame.h"
#include "views/menu/MenuController.h"
#include "views/menu/OverlayAlert.h"
#include "views/menu/OverlayDebug.h"
#include "views/transitions/OverlayMetaballTransition.h"
#include "views/transitions/TransitionVO.h"

namespace Pelmo::View {

using namespace Model;
using Kavu::Localisation::LocalisationController;
using Kavu::View::ViewData;

ENGINE_REGISTER(OverlaySettings, "Pelmo.View.OverlaySettings");

namespace {

void TrackSwitch(const std::string& setting, bool on) {
    AnalyticsController::instance()->TrackSetting(setting, on ? "on" : "off");
}

void StoreLowPowerMode(bool on) {
    TrackSwitch("low_power_mode", on);
    OptionsController::instance()->SetIsLowerPowerMode(on);
}

void StoreColourBlindMode(bool on) {
    TrackSwitch("colourblind_mode", on);
    OptionsController::instance()->SetIsColourBlindMode(on);
}

void ChangeLanguage(int index) {
    LocalisationController& localisation = *LocalisationController::instance();
    // The index counts into the supported languages, and at() throws if it lies outside them.
    const std::string code = localisation.GetSupportedLanguages().at(index);
    localisation.setCurrentLanguage(code);
    OptionsController::instance()->setCurrentLanguage(code);
    AnalyticsController::instance()->TrackSetting("language", code);
}

}

void OverlaySettings::OnCreate() {
    OnClickWhileActive(*_buttonReset, [this] { HandleResetPressed(); });
    OnClickWhileActive(*_buttonSync, [this] { HandleSyncPressed(); });
    SetUpToggles();
    SetUpLanguages();
}

void OverlaySettings::SetUpToggles() {
    // The stored value goes in before the handler is added, so this first setting can't be taken
    // for a change by the player.
    _toggleLowPowerMode->SetValue(OptionsController::instance()->IsLowerPowerMode());
    _toggleLowPowerMode->onValueChanged.Add(this, StoreLowPowerMode);
    _toggleColourBlind->SetValue(OptionsController::instance()->IsColourBlindMode());
    _toggleColourBlind->onValueChanged.Add(this, &OverlaySettings::HandleColourBlindChanged);

    _toggleDebug->object().SetActive(false);
    _toggleDebug->SetValue(controller()->IsOverlayOpen<OverlayDebug>());
    _toggleDebug->onValueChanged.Add(
        this, [this](bool on) { on ? OpenOverlay<OverlayDebug>() : CloseOverlay<OverlayDebug>(); });
}

void OverlaySettings::SetUpLanguages() {
    const LocalisationController& localisation = *LocalisationController::instance();
    const std::vector<std::string>& codes = localisation.GetSupportedLanguages();
    const auto current = std::ranges::find(codes, localisation.currentLanguage());
    // Labels and codes must be in the same order, since ChangeLanguage looks the chosen index up
    // among the codes. With en, de, fr and de current the index is 1; a language not listed gives
    // -1.
    _languageSelector->Setup(localisation.GetAllStrings("Language"),
                             current == codes.end() ? -1 : static_cast<int>(current - codes.begin()));
    _languageSelector->onValueChanged.Add(this, ChangeLanguage);
}

void OverlaySettings::OnShowStart(const ViewData& data) {
    AnalyticsController::instance()->TrackScreen("Settings", "Menu");
    // RoutineRestart needs the run to load the same level again.
    _startVO = data;
    _buttonSync->object().SetActive(GameProgressController::instance()->HasRemoteSync());

    _sliderMusic->setValue(Audio::MusicController::instance()->MusicVolume());
    _sliderMusic->onValueChanged.Add(this, [](float volume) { OptionsController::instance()->setVolumeMusic(volume); });
    _sliderSFX->setValue(OptionsController::instance()->volumeSFX());
    _sliderSFX->onValueChanged.Add(this, [](float volume) { OptionsController::instance()->setVolumeSFX(volume); });
    ShowWith("PanelSettingsShow", Clock::Real);
}

void OverlaySettings::OnHideStart() {
    // Behind a transition the clip would only delay the close, so the hide completes at once.
    _skipHide ? OnHideComplete() : HideWith("PanelSettingsHide", Clock::Real);
}

void OverlaySettings::HandleColourBlindChanged(bool on) {
    // On the map the choice is stored straight away. In a level it takes a restart, so the player
    // is asked first and nothing is stored until the answer is yes.
    if (!MenuController::instance()->IsInGame()) return StoreColourBlindMode(on);
    Ask(_alertColorTitle, _alertColorMessage, [this, on](bool yes) {
        // Puts the toggle back: switched on and then refused, it returns to off.
        if (!yes) return _toggleColourBlind->SetValue(!on);
        StoreColourBlindMode(on);
        StartRoutine(RoutineRestart());
    });
}

void OverlaySettings::HandleSyncPressed() {
    // Set as soon as a return to boot begins, so a second press can't start another.
    if (_skipHide) return;
    AnalyticsController::instance()->TrackButton("sync_progress");
    StartRoutine(RoutineReturnToBoot(ViewBootstrap::BootstrapType::Reload));
}

void OverlaySettings::HandleResetPressed() {
    Ask(_alertResetTitle, _alertResetMessage, [this](bool yes) {
        if (yes) StartRoutine(RoutineReturnToBoot(ViewBootstrap::BootstrapType::Reset));
    });
}

void OverlaySettings::Ask(const LocalisationString& title, const LocalisationString& message,
                          std::function<void(bool)> onAnswer) {
    // The panel may be gone or detached from its controller when the alert is answered; the answer
    // is then dropped, and the handlers can use this freely.
    const auto whileOpen = [self = Engine::Handle(this), onAnswer = std::move(onAnswer)](bool yes) {
        if (self && self->controller()) onAnswer(yes);
    };
    OpenOverlay<OverlayAlert>(Data::AlertVO(title, message, whileOpen, true));
}

Engine::Routine OverlaySettings::RoutineRestart() {
    OpenOverlay<OverlayMetaballTransition>();
    // Waits in real time, because the level is paused and its clock may stand still. The steps
    // below run only when the cover has had its full time.
    co_await Engine::RealSeconds(OverlayMetaballTransition::kTransitionTime);
    TimeController::instance()->TogglePause(false);
    MenuController::instance()->ResetToHidden();
    Game::DeathParticleSpawner::instance()->Cleanup();
    controller()->ChangeLocation<ViewGame>(_startVO);
    // Must come before CloseOverlay, as OnHideStart reads it.
    _skipHide = true;
    CloseOverlay(this);
}

// The argument is taken by value: a coroutine goes on after its caller has returned, and a
// reference could dangle by then.
Engine::Routine OverlaySettings::RoutineReturnToBoot(ViewData bootstrapType) {
    _skipHide = true;
    OpenOverlay<OverlayMetaballTransition>(Data::TransitionVO::To<ViewBootstrap>(
        std::move(bootstrapType), _colorResetOverlay, true, Data::TransitionMode::In, false, 1.0f));
    // The cover goes as soon as the boot view has shown, which may be before its usual time is up.
    const double covered = Engine::Time::realTime() + OverlayMetaballTransition::kTransitionTime;
    // Ends at whichever comes first, the end of the transition time or the boot view becoming the
    // current location, so the panel never outstays the cover by waiting for a fixed time.
    while (Engine::Time::realTime() < covered && !dynamic_cast<ViewBootstrap*>(controller()->currentLocation())) {
        co_await Engine::NextFrame();
    }
    // Left in its menu state, the controller would keep a level that is resumed next from ever pausing.
    MenuController::instance()->ResetToHidden();
    CloseOverlay(this);
}

}
