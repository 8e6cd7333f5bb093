#pragma once

namespace Pelmo::Game::Level {
class LevelTheme;
}

namespace Pelmo::Audio {

/// Hands the loaded level scene its effects and its ambience: the libraries of `variant`, or those of `theme` where the
/// variant names none.
void SetUpLevelSound(const Game::Level::LevelTheme& theme, const Game::Level::LevelTheme& variant);

}
