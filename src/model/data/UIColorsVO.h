/*
 * Holds the shared interface colours as public fields that users read directly, each starting from
 * the same value until something sets it.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/data/Asset.h"

namespace Pelmo::Model::Data {

/// The colours that the challenge panel, the map and the transitions share.
class UIColorsVO final : public Engine::Asset {
public:
    Engine::Color challengeDefault{1.0f};
    Engine::Color challengeTime{1.0f};
    Engine::Color challengeHard{1.0f};
    Engine::Color challengeBonus{1.0f};
    Engine::Color challengeLocked{1.0f};
    Engine::Color textHighlight{1.0f};
    Engine::Color textStandard{1.0f};
    Engine::Color highlightMain{1.0f};
    Engine::Color highlightForeground{1.0f};
    Engine::Color highlightBackground{1.0f};
    Engine::Color panelBackground{1.0f};

    // A new colour must be listed here as well as declared above, because code that walks the
    // class through Boost.Describe sees only the listed members.
    BOOST_DESCRIBE_CLASS(UIColorsVO, (Asset),
                         (challengeDefault, challengeTime, challengeHard, challengeBonus, challengeLocked,
                          textHighlight, textStandard, highlightMain, highlightForeground, highlightBackground,
                          panelBackground),
                         (), ())
};

}
