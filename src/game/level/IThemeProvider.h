#pragma once

#include <vector>

namespace Pelmo::Game::Level {

class LevelTheme;

/// The themes of a level by height: a base theme (index 0), then one for each band.
class IThemeProvider {
public:
    virtual LevelTheme* GetThemeAtY(float y) const = 0;
    /// Null for an index out of range.
    virtual LevelTheme* GetThemeAt(int index) const = 0;
    virtual int GetThemeCount() const = 0;
    /// The height at which each theme starts; 0 for the base theme.
    virtual std::vector<float> GetAllThemePositions() const = 0;

protected:
    ~IThemeProvider() = default;
};

}
