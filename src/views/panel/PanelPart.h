#pragma once

#include "engine/scene/Transform.h"
#include "game/ChallengeType.h"

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Model::Data {
class UIColorsVO;
}

namespace Pelmo::View::Components {

/// How much room a content block needs: `Small` is one row, `Medium` two, `Large` more.
enum class BackgroundSize { Default, Small, Medium, Large };

Engine::Color ColorOf(Game::ChallengeType type, const Model::Data::UIColorsVO& colors);

/// A part of the challenge panel, which comes and goes by the clips on its own object.
class PanelPart : public Engine::Component {
public:
    bool IsShowing() const { return _isShowing; }

protected:
    AnimationController& animation() const;
    /// Plays the clip and answers its length; when forced, holds its end and answers 0.
    float PlayOrSkip(std::string_view clip, bool force) const;

    bool _isShowing = false;

private:
    BOOST_DESCRIBE_CLASS(PanelPart, (Engine::Component), (), (), ())
};

}
