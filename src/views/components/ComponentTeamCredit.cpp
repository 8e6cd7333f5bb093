/*
 * Fills the two labels of a credits row, and looks the row's button up on each request instead of
 * keeping a handle to it.
 */
#include "views/components/ComponentTeamCredit.h"

#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(ComponentTeamCredit, "ComponentTeamCredit");

void ComponentTeamCredit::Setup(std::string_view title, std::string_view name) {
    _textTitle->setText(title);
    _textName->setText(name);
}

Engine::Button& ComponentTeamCredit::button() const {
    return RequireComponent<Engine::Button>();
}

}
