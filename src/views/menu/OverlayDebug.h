/*
 * Declares an overlay whose update prints into a single label, with a routine that may change the
 * version text meanwhile.
 */
#pragma once

#include <string>

#include "framework/view/AbstractView.h"

namespace Engine {
class Button;
class Label;
class Toggle;
}

namespace Pelmo::View {

/// Shows the frame rate, the screen, the graphics device and the version.
class OverlayDebug final : public Kavu::View::AbstractView {
    void OnCreate() override;
    void OnUpdate() override;
    Engine::Routine RoutineLoadVersion();

    Engine::Handle<Engine::Label> _text;
    Engine::Handle<Engine::Button> _buttonClose;
    Engine::Handle<Engine::Toggle> _toggleGodMode;
    Engine::Handle<Engine::Toggle> _toggleUnlockAll;

    // Set in OnCreate before the routine starts, so the label has a version to print from the
    // start.
    std::string _version;

    BOOST_DESCRIBE_CLASS(OverlayDebug, (AbstractView), (), (), (_text, _buttonClose, _toggleGodMode, _toggleUnlockAll))
};

}
