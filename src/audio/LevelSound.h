#pragma once

#include "framework/utils/AssetReference.h"

namespace Kavu::Audio {
class AudioLibrary;
}

namespace Pelmo::Game::Level {
class LevelTheme;
}

namespace Pelmo::Audio {

/// Null when its bundle is not open.
Kavu::Audio::AudioLibrary* LoadLibrary(const AssetReference& library);

/// Hands the loaded level scene its effects and its ambience: the libraries of `variant`, or those of `theme` where the
/// variant names none.
void SetUpLevelSound(const Game::Level::LevelTheme& theme, const Game::Level::LevelTheme& variant);

}
