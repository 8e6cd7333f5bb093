#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Button;
class Label;
}

namespace Pelmo::View::Components {

/// One row of the credits: what was done, and by whom.
class ComponentTeamCredit final : public Engine::Component {
public:
    void Setup(std::string_view title, std::string_view name);
    /// Throws for a row that has none.
    Engine::Button& button() const;

private:
    Engine::Handle<Engine::Label> _textTitle;
    Engine::Handle<Engine::Label> _textName;

    BOOST_DESCRIBE_CLASS(ComponentTeamCredit, (Engine::Component), (), (), (_textTitle, _textName))
};

}
