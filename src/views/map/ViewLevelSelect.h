#pragma once

#include "framework/view/AbstractView.h"

namespace Pelmo::View {

/// The location between runs: the map of the levels.
class ViewLevelSelect final : public Kavu::View::AbstractView {
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;

    BOOST_DESCRIBE_CLASS(ViewLevelSelect, (Kavu::View::AbstractView), (), (), ())
};

}
