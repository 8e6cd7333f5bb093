#pragma once

#include "framework/view/AbstractView.h"

namespace Pelmo::View {

/// The location between runs: the map of the levels.
class ViewLevelSelect final : public Kavu::View::AbstractView {
    BOOST_DESCRIBE_CLASS(ViewLevelSelect, (Kavu::View::AbstractView), (), (), ())
};

}
