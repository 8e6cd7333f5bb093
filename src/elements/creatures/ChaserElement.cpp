#include "elements/creatures/ChaserElement.h"

#include "elements/creatures/ChaserController.h"

namespace Pelmo::Game::Elements {

void ChaserElement::ToggleChasing(bool chasing) {
    _isChasing = chasing;
    if (chasing) _blockY = Engine::kMaxFloat;
    if (ChaserController* controller = ChaserController::instance()) controller->ChaserUpdated(*this);
}

void ChaserElement::StopChasing(bool /*endLoop*/, float blockY) {
    _blockY = blockY;
    ToggleChasing(false);
}

}
