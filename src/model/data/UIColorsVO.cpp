/*
 * Registers the shared colour asset under its class name.
 */
#include "model/data/UIColorsVO.h"

#include "engine/data/Register.h"

namespace Pelmo::Model::Data {

ENGINE_REGISTER(UIColorsVO, "UIColorsVO");

}
