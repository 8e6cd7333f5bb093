#pragma once

#include <vector>

#include "game/level/AbstractElement.h"

namespace Engine {
class Label;
class SpriteRenderer;
}

namespace Pelmo::Game {
class MetaballCircleDisplay;
}

namespace Pelmo::Model::Data {
class LevelVO;
class UIColorsVO;
}

namespace Pelmo::LevelSelect {

class LevelElementChallengeDot;
class LevelElementCollectablesDot;

/// A level on the map: a small ring while locked, a numbered one when open, a blob with a bud for each challenge once
/// complete. It reads its state from the saved progress at every spawn.
class LevelElement final : public Game::AbstractElement {
public:
    int index() const { return _index; }
    bool IsBonusLevel() const { return _isBonusLevel; }
    bool IsUnlocked() const { return _isUnlocked; }

    /// Both play a reveal, and answer the seconds until it has ended.
    float TransitionToUnlocked(float delay);
    float TransitionToComplete(float delay);

    bool CanRemove() const override;
    void SetTheme(const Game::Level::LevelTheme& theme) override;

private:
    enum class Look { Locked, Unlocked, Complete };

    void OnSpawn() override;
    void ShowAs(Look look);
    void SetUpDots(const Model::Data::LevelVO& level, bool isComplete);

    Engine::Handle<Engine::Label> _textNumber;
    Engine::Handle<Game::MetaballCircleDisplay> _metaball;
    Engine::Handle<Engine::SpriteRenderer> _fill;
    Engine::Handle<Engine::SpriteRenderer> _outline;
    Engine::Handle<Engine::SpriteRenderer> _lock;
    std::vector<Engine::Handle<LevelElementChallengeDot>> _challengeDots;
    Engine::Handle<LevelElementCollectablesDot> _collectablesDot;
    Engine::Color _textColorIncomplete{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _textColorComplete{1.0f};
    Engine::Color _fillColorUnlocked{1.0f};
    Engine::Handle<Model::Data::UIColorsVO> _colors;

    int _index = 0;
    bool _isBonusLevel = false;
    bool _isUnlocked = false;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _index, _isBonusLevel)
    BOOST_DESCRIBE_CLASS(LevelElement, (AbstractElement), (), (),
                         (_textNumber, _metaball, _fill, _outline, _lock, _challengeDots, _collectablesDot,
                          _textColorIncomplete, _textColorComplete, _fillColorUnlocked, _colors))
};

}
