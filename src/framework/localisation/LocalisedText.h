#pragma once

#include "engine/scene/Transform.h"
#include "framework/localisation/LocalisationString.h"

namespace Engine {
class Label;
}

namespace Kavu::Localisation {

class LocalisationController;

/// Keeps a label showing the text of a key in the current language.
class LocalisedText : public Engine::Component {
public:
    const std::string& Key() const { return _key.key; }
    void SetKey(std::string languageKey);

private:
    void OnStart() override;
    void HandleEventLanguageChanged(LocalisationController& sender, const std::string& currentLanguage);

    LocalisationString _key;
    Engine::Handle<Engine::Label> _textTarget;  ///< The label beside this component when not set.

    BOOST_DESCRIBE_CLASS(LocalisedText, (Engine::Component), (), (), (_key, _textTarget))
};

/// The engine has a single kind of label, so this only gives the component its second name.
class LocalisedRichText final : public LocalisedText {
    BOOST_DESCRIBE_CLASS(LocalisedRichText, (LocalisedText), (), (), ())
};

}
