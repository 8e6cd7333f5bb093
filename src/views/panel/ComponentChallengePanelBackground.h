#pragma once

#include "views/panel/PanelPart.h"

namespace Pelmo::View::Components {

/// The blob behind the challenge panel, which grows and shrinks to fit its content.
class ComponentChallengePanelBackground final : public PanelPart {
public:
    BackgroundSize backgroundSize() const { return _size; }
    bool IsAnimating() const { return _isAnimating; }
    /// Moved by the clips.
    float headerYPosition() const { return _headerYPosition; }

    /// Both answer the seconds until it is at rest.
    float Show(BackgroundSize size, bool force);
    float Hide();

private:
    void OnWake() override;
    float Animate(const std::string& clip);

    float _headerYPosition = 0.0f;
    BackgroundSize _size = BackgroundSize::Default;
    bool _isAnimating = false;

    BOOST_DESCRIBE_CLASS(ComponentChallengePanelBackground, (PanelPart), (), (), (_headerYPosition))
};

}
