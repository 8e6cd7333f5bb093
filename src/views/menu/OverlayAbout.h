/*
 * Declares the panel that shows the credits, using its base class for the show and hide clips and
 * for clicks that count only while it is active. OnCreate fills the labels, buttons and rows from
 * the fields below, and OnUpdate moves the column.
 */
#pragma once

#include "framework/localisation/LocalisationString.h"
#include "views/menu/AbstractPanelView.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class Template;
}

namespace Pelmo::Model::Data {
class CreditsVO;
}

namespace Pelmo::View {

/// The version, the rolling credits and the links. A link without an address has no button.
class OverlayAbout final : public AbstractPanelView {
public:
    // At this speed a column needs about 71 seconds to move 1000 units.
    static constexpr float kScrollSpeed = 14.0f;  ///< Units a second.

private:
    using LocalisationString = Kavu::Localisation::LocalisationString;

    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    // Completes the hide only when the clip's length has passed in game time.
    void OnHideStart() override { HideWith("PanelAboutHide", Clock::Game); }
    void OnUpdate() override;

    void AddCredits();
    void AddSpecialThanks();
    void AddLinkButton(Engine::Button& button, std::string linkName, const std::string& url);
    // Takes both strings by value because the click handler keeps them long after the call
    // returns.
    void OpenOnClick(Engine::Button& button, std::string linkName, std::string url);

    Engine::Handle<Engine::Button> _buttonWebsite;  ///< Opens the privacy policy; the logo opens the website.
    Engine::Handle<Engine::Button> _buttonApps;
    Engine::Handle<Engine::Button> _buttonLogo;
    Engine::Handle<Engine::Label> _textVersion;
    Engine::Handle<Engine::RectTransform> _containerCredits;
    // The window that the column rolls through; its height decides both when a pass ends and where
    // the next one starts.
    Engine::Handle<Engine::RectTransform> _containerCreditsViewport;
    Engine::Handle<Engine::Template> _templateTeamCredit;
    // Used for a single row that holds all the special thanks, one name to a line.
    Engine::Handle<Engine::Template> _templateThanksCredit;
    Engine::Handle<Engine::Image> _maskTop;
    Engine::Handle<Engine::Image> _maskBottom;
    LocalisationString _stringSpecialThanks;
    // A format that receives the program's version.
    LocalisationString _stringVersion;
    LocalisationString _stringURLApps_Android;
    LocalisationString _stringURLPrivacyPolicy;
    LocalisationString _stringURLWebsite;
    Engine::Handle<Model::Data::CreditsVO> _credits;

    BOOST_DESCRIBE_CLASS(OverlayAbout, (AbstractPanelView), (), (),
                         (_buttonWebsite, _buttonApps, _buttonLogo, _textVersion, _containerCredits,
                          _containerCreditsViewport, _templateTeamCredit, _templateThanksCredit, _maskTop, _maskBottom,
                          _stringSpecialThanks, _stringVersion, _stringURLApps_Android, _stringURLPrivacyPolicy,
                          _stringURLWebsite, _credits))
};

}
