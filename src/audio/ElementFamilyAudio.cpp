/*
 * Works out how loud a single wind zone, waterfall or circling hazard is at the camera. The base
 * class calls these for each member and keeps the largest result. All three hand distances to
 * `GetVolumeAtPosition`, which scales them by the camera's zoom.
 */
#include "audio/ElementFamilyAudio.h"

#include "audio/GameAudioController.h"
#include "elements/hazards/MovingDeathArea.h"
#include "elements/scenery/WaterfallElement.h"
#include "elements/wind/WindZoneElement.h"
#include "engine/data/Register.h"

namespace Pelmo::Audio {
namespace {

namespace Elements = Game::Elements;

constexpr float kWindWarning = 0.25f;  ///< Seconds.

}

ENGINE_REGISTER(WindAudioController, "WindAudioController");
ENGINE_REGISTER(WaterfallAudioController, "WaterfallAudioController");
ENGINE_REGISTER(CircleDeathAudioController, "CircleDeathAudioController");

float WindAudioController::GetVolume(const Elements::WindZoneElement& element, const GameAudioController& audio) const {
    // A zone at rest is heard only in its last quarter second: with 0.2 left it counts, with 0.25
    // it does not.
    if (!element.IsEffectorEnabled() && element.windStateTimeLeft() >= kWindWarning) return 0;
    return audio.GetVolumeAtPosition(element.transform().position2D(), _range, _falloff);
}

float WaterfallAudioController::GetVolume(const Elements::WaterfallElement& element,
                                          const GameAudioController& audio) const {
    const Engine::Vec2 reach = element.GetWaterfallRect().size() / 2.0f;
    const Engine::Vec2 centre = element.transform().position2D();
    const Engine::Vec2 camera = audio.GetCameraPosition();
    // Each point borrows one coordinate from the camera, so each factor measures the distance
    // along a single axis.
    return audio.GetVolumeAtPosition({centre.x, camera.y}, reach.x, _falloffX) *
           audio.GetVolumeAtPosition({camera.x, centre.y}, reach.y, _falloffY);
}

float CircleDeathAudioController::GetVolume(const Elements::MovingDeathArea& element,
                                            const GameAudioController& audio) const {
    return audio.GetVolumeAtPosition(element.transform().position2D(), _range, _falloff);
}

}
