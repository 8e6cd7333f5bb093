/*
 * Builds the credits column once, on creation, and then scrolls it endlessly in OnUpdate. Links
 * and credit rows share OpenOnClick, which tracks the click before it opens the address. The rows
 * must be added before the layout is rebuilt, since the scrolling depends on the column's height.
 */
#include "views/menu/OverlayAbout.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/AnalyticsController.h"
#include "model/data/CreditsVO.h"
#include "views/components/ComponentTeamCredit.h"

namespace Pelmo::View {

using namespace Engine;
using Components::ComponentTeamCredit;

ENGINE_REGISTER(OverlayAbout, "Pelmo.View.OverlayAbout");

namespace {

// Used for the first pass only; later passes start from a height worked out in OnUpdate.
constexpr float kCreditsStartY = -480.0f;

ComponentTeamCredit& AddRow(const Template& row, const RectTransform& column) {
    return Instantiate(row, &column.transform()).RequireComponent<ComponentTeamCredit>();
}

}

void OverlayAbout::OnCreate() {
    _textVersion->setText(_stringVersion.Format(PELMO_VERSION));
    AddLinkButton(*_buttonWebsite, "privacy_policy", _stringURLPrivacyPolicy);
    AddLinkButton(*_buttonApps, "other_apps", _stringURLApps_Android);
    AddLinkButton(*_buttonLogo, "website", _stringURLWebsite);
    AddCredits();
    AddSpecialThanks();
    _containerCredits->setAnchoredY(kCreditsStartY);
    // Brings the column's size up to date with the rows just added.
    RebuildLayout(_containerCredits->transform());
    _maskTop->setEnabled(true);
    _maskBottom->setEnabled(true);
}

void OverlayAbout::AddCredits() {
    for (int i = 0; i < _credits->GetCreditsCount(); ++i) {
        const Model::Data::Credit& credit = _credits->GetCreditAt(i);
        ComponentTeamCredit& row = AddRow(*_templateTeamCredit, *_containerCredits);
        row.Setup(credit.title.ToString(), credit.name);
        row.button().setPressName(credit.name);

        // Spaces become underscores for tracking: "Art Team" is reported as credit_Art_Team.
        std::string linkName = "credit_" + credit.name;
        std::ranges::replace(linkName, ' ', '_');
        OpenOnClick(row.button(), std::move(linkName), credit.url);
    }
}

void OverlayAbout::AddSpecialThanks() {
    std::vector<std::string> remaining = _credits->GetSpecialThanks();
    std::string names;
    // Draws names at random and erases each one drawn, so each entry appears once and the order
    // varies. The list is a copy, so the credits themselves are untouched.
    while (!remaining.empty()) {
        const auto pick = remaining.begin() + Random::Range(0, static_cast<int>(remaining.size()));
        names = fmt::format("{}\n{}", *pick, names);
        remaining.erase(pick);
    }
    AddRow(*_templateThanksCredit, *_containerCredits).Setup(_stringSpecialThanks.ToString(), names);
}

void OverlayAbout::AddLinkButton(Button& button, std::string linkName, const std::string& url) {
    // A link button without an address disappears, whereas a credit row without one stays visible
    // and merely can't be pressed.
    button.object().SetActive(!url.empty());
    OpenOnClick(button, std::move(linkName), url);
}

void OverlayAbout::OpenOnClick(Button& button, std::string linkName, std::string url) {
    button.setInteractable(!url.empty());
    OnClickWhileActive(button, [linkName = std::move(linkName), url = std::move(url)] {
        Model::AnalyticsController::instance()->TrackLink(linkName);
        Application::instance().OpenURL(url);
    });
}

void OverlayAbout::OnShowStart(const Kavu::View::ViewData&) {
    Model::AnalyticsController::instance()->TrackScreen("About", "Menu");
    ShowWith("PanelAboutShow", Clock::Game);
}

void OverlayAbout::OnUpdate() {
    const Rect column = _containerCredits->rect();
    const Rect window = _containerCreditsViewport->rect();
    const float y = _containerCredits->anchoredPosition().y + Time::deltaTime() * kScrollSpeed;
    // True once the column's bottom edge is above the window's top.
    const bool hasPassed = y + column.yMin() > window.yMax();
    // With centred rectangles, a column 1000 high in a window 400 high passes at 700 and restarts
    // at -700, where its top edge just touches the window's bottom.
    _containerCredits->setAnchoredY(hasPassed ? -(column.height + window.height) * 0.5f : y);
}

}
