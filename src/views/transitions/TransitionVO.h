#pragma once

#include "engine/core/Math.h"
#include "framework/view/ViewType.h"

namespace Pelmo::Model::Data {

enum class TransitionMode {
    In,   ///< Covers, then vanishes at once.
    Out,  ///< Starts covered.
    InOut,
    GameResult,  ///< As `InOut`, with a banner when the result earns one.
};

/// A request to change location under a cover.
struct TransitionVO {
    Kavu::View::ViewType location;  ///< None only covers and uncovers.
    Kavu::View::ViewData data;      ///< For the new location.
    bool waitForShowComplete = false;
    bool closeAllOverlays = false;
    bool overrideColor = false;
    Engine::Color color{1.0f};
    float speed = 1.0f;
    TransitionMode mode = TransitionMode::InOut;

    template <class T>
    static TransitionVO To(Kavu::View::ViewData data, bool waitForShowComplete = true,
                           TransitionMode mode = TransitionMode::InOut, bool closeAllOverlays = false,
                           float speed = 1.0f) {
        return {.location = Kavu::View::ViewType::Of<T>(),
                .data = std::move(data),
                .waitForShowComplete = waitForShowComplete,
                .closeAllOverlays = closeAllOverlays,
                .speed = speed,
                .mode = mode};
    }

    template <class T>
    static TransitionVO To(Kavu::View::ViewData data, Engine::Color color, bool waitForShowComplete,
                           TransitionMode mode, bool closeAllOverlays = false, float speed = 1.0f) {
        TransitionVO transition = To<T>(std::move(data), waitForShowComplete, mode, closeAllOverlays, speed);
        transition.overrideColor = true;
        transition.color = color;
        return transition;
    }
};

}
