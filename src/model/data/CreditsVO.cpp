/*
 * Registers the credits asset and hands out single credits through the range-checked `ItemAt`.
 */
#include "model/data/CreditsVO.h"

#include "engine/data/Register.h"
#include "model/ListHelpers.h"

namespace Pelmo::Model::Data {

ENGINE_REGISTER(CreditsVO, "CreditsVO");

const Credit& CreditsVO::GetCreditAt(int index) const {
    return ItemAt(_credits, index);
}

}
