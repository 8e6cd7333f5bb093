#pragma once

#include "views/menu/AbstractPanelView.h"

namespace Engine {
class Label;
}

namespace Pelmo::View {

/// Asks the question of the `AlertVO` that it is shown with, and takes one answer. A touch beside it and the back key
/// answer No.
class OverlayAlert final : public AbstractPanelView {
    void OnCreate() override;
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;
    void Answer(bool yes);

    Engine::Handle<Engine::Label> _textTitle;
    Engine::Handle<Engine::Label> _textMessage;
    Engine::Handle<Engine::Button> _buttonYes;
    Engine::Handle<Engine::Button> _buttonNo;
    Engine::Handle<Engine::Button> _buttonExit;

    std::function<void(bool)> _callback;

    BOOST_DESCRIBE_CLASS(OverlayAlert, (AbstractPanelView), (), (),
                         (_textTitle, _textMessage, _buttonYes, _buttonNo, _buttonExit))
};

}
