#pragma once

#include <string>
#include <vector>

#include "framework/localisation/LocalisationString.h"
#include "views/transitions/AbstractTransitionOverlay.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Model::Data {
class UIColorsVO;
struct GameResultVO;
}

namespace Pelmo::View {

namespace Components {
class MetaballUIViewport;
}

/// The usual cover: blobs that flood the screen and melt away again, on real time so that it works above a paused game.
/// Shown without a request it only covers and uncovers.
class OverlayMetaballTransition final : public AbstractTransitionOverlay {
public:
    /// Seconds after which the screen is hidden, at speed 1. Every covering clip is this long.
    static constexpr float kTransitionTime = 0.75f;

private:
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnShowComplete() override;
    void OnHideStart() override;
    void HandleShowComplete(Kavu::View::ViewType view) override;

    float speed() const { return _transition ? _transition->speed : 1.0f; }
    const std::string& SelectClip(const std::vector<std::string>& clips) const;
    std::string SelectUncoveringClip();
    /// False when the result earns no banner.
    bool FillBanner(const Model::Data::GameResultVO& result);

    Engine::Routine RoutineCover(std::string clip);
    Engine::Routine RoutineStartCovered(std::string clip);
    Engine::Routine RoutineUncover(std::string clip);

    using Text = Kavu::Localisation::LocalisationString;

    Engine::Handle<AnimationController> _animation;
    Engine::Handle<Components::MetaballUIViewport> _viewport;
    Engine::Handle<Engine::Image> _fill;  ///< Hides the screen before the blobs have been drawn once.
    Engine::Handle<Engine::Label> _textTitle;
    Engine::Handle<Engine::Label> _textMessage;
    Engine::Handle<Engine::Image> _imageEye;
    Engine::Color _colorDefault{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<std::string> _transitionIn;
    std::vector<std::string> _transitionOut;
    Engine::Handle<Model::Data::UIColorsVO> _colors;
    Engine::Handle<Engine::Sprite> _eyeTimeTrial;
    Engine::Handle<Engine::Sprite> _eyeHardMode;
    Engine::Handle<Engine::Sprite> _eyeBonus;
    Text _titleTimeTrial;
    Text _titleHardMode;
    Text _titleBonnus;
    Text _titleComplete;
    Text _titleBestTime;

    BOOST_DESCRIBE_CLASS(OverlayMetaballTransition, (AbstractTransitionOverlay), (), (),
                         (_animation, _viewport, _fill, _textTitle, _textMessage, _imageEye, _colorDefault,
                          _transitionIn, _transitionOut, _colors, _eyeTimeTrial, _eyeHardMode, _eyeBonus,
                          _titleTimeTrial, _titleHardMode, _titleBonnus, _titleComplete, _titleBestTime))
};

}
