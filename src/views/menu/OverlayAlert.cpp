/*
 * Puts one question on the panel and hands a yes or no to the callback that came with it. The
 * buttons and the back event all end in Answer, which closes the overlay before it reports.
 */
#include "views/menu/OverlayAlert.h"

#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/data/AlertVO.h"
#include "views/menu/MenuController.h"

namespace Pelmo::View {

ENGINE_REGISTER(OverlayAlert, "Pelmo.View.OverlayAlert");

void OverlayAlert::OnCreate() {
    _buttonYes->onClick.Add(this, [this] { Answer(true); });
    for (auto* no : {&_buttonNo->onClick, &_buttonExit->onClick, &Model::MenuController::instance()->EventBack}) {
        no->Add(this, [this] { Answer(false); });
    }
}

void OverlayAlert::OnShowStart(const Kavu::View::ViewData& data) {
    // The pointer form of any_cast gives null for other data; the view is then finished at once,
    // without texts or clip.
    const auto* alert = std::any_cast<Model::Data::AlertVO>(&data);
    if (!alert) {
        Engine::Log::Error("[OverlayAlert] Shown without an AlertVO");
        OnHideComplete();
        return;
    }
    _callback = alert->callback;
    _textTitle->setText(alert->title);
    _textMessage->setText(alert->message);
    _buttonNo->object().SetActive(alert->hasCancelOption);
    Audio::SFXController::instance()->Play("PanelIn");
    ShowWith("PanelAlertShow", Clock::Real);
}

void OverlayAlert::OnHideStart() {
    Audio::SFXController::instance()->Play("PanelOut");
    HideWith("PanelAlertHide", Clock::Real);
}

void OverlayAlert::Answer(bool yes) {
    // Taking the callback out first means that a second press during the hide clip finds null and
    // reports nothing.
    const auto callback = std::exchange(_callback, nullptr);
    CloseOverlay(this);
    if (callback) callback(yes);
}

}
