/*
 * Chooses the match between width and height from the screen's aspect and height.
 */
#include "views/components/PelmoCanvasScaler.h"

#include "engine/data/Register.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(PelmoCanvasScaler, "PelmoCanvasScaler");

namespace {

constexpr float kTabletAspect = 0.7f;
constexpr float kTallPhoneAspect = 0.48f;
constexpr float kSmallScreenHeight = 1000.0f;

}

float PelmoCanvasScaler::MatchFor(Engine::Vec2 screenSize) const {
    const float aspect = screenSize.x / screenSize.y;
    // 1080 by 1920 has aspect 0.5625 and gets 0.5; 1080 by 2400 has 0.45 and gets 0.2.
    if (aspect > kTabletAspect || screenSize.y < kSmallScreenHeight) return 1.0f;
    return aspect > kTallPhoneAspect ? 0.5f : 0.2f;
}

}
