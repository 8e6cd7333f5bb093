/*
 * Looks up a level's sound libraries and hands them to the controllers found in the scene; where a
 * controller is absent, its half is skipped.
 */
#include "audio/LevelSound.h"

#include "audio/AudioLibrary.h"
#include "audio/GameAmbienceController.h"
#include "audio/GameAudioController.h"
#include "game/level/LevelTheme.h"
#include "model/AssetController.h"

namespace Pelmo::Audio {

Kavu::Audio::AudioLibrary* LoadLibrary(const AssetReference& library) {
    return Model::AssetController::instance()->LoadAsset<Kavu::Audio::AudioLibrary>(library.assetName,
                                                                                    library.contentBundle);
}

void SetUpLevelSound(const Game::Level::LevelTheme& theme, const Game::Level::LevelTheme& variant) {
    const auto& scenes = Engine::Scenes::instance();
    if (auto* effects = scenes.FindComponent<GameAudioController>()) {
        // Only an empty bundle name makes the theme step in. Effects and ambience are decided
        // apart, so a variant may replace just one.
        const auto& source = variant.gameLibrary().contentBundle.empty() ? theme : variant;
        effects->Setup(LoadLibrary(source.gameLibrary()));
    }
    if (auto* ambience = scenes.FindComponent<GameAmbienceController>()) {
        const auto& source = variant.ambienceLibrary().contentBundle.empty() ? theme : variant;
        // The mixing comes from the same side as the library, so the two match.
        ambience->Setup(LoadLibrary(source.ambienceLibrary()), source.ambienceMixing());
    }
}

}
