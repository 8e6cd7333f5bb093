#include "views/map/ViewLevelSelect.h"

#include "engine/data/Register.h"

namespace Pelmo::View {

ENGINE_REGISTER(ViewLevelSelect, "Pelmo.View.ViewLevelSelect");

}
