#pragma once

#include "engine/ui/RectTransform.h"

namespace Pelmo {

/// Keeps a rectangle that fills its parent clear of the screen's notches and rounded corners.
class UISafeArea final : public Engine::Component, public Engine::ILayout {
public:
    /// The corners of the safe area, from those of a rectangle's parent.
    struct Offsets {
        Engine::Vec2 min{0.0f};
        Engine::Vec2 max{0.0f};

        bool operator==(const Offsets&) const = default;
    };

    /// Zero for a rectangle that has no parent or no canvas above it.
    static Offsets GetSafeAreaRect(const Engine::RectTransform& rect);
    /// For what hangs from the top of the screen.
    static void MoveBelowTopInset(Engine::RectTransform& rect);

    /// Unless forced, it leaves the rectangle alone while the safe area stays the same.
    void UpdateSafeArea(bool force);

private:
    void OnEnable() override { UpdateSafeArea(false); }
    void UpdateLayout() override { UpdateSafeArea(false); }

    bool _ignoreTop = false;
    bool _ignoreBottom = false;
    bool _ignoreLeft = false;
    bool _ignoreRight = false;
    float _maxOffset = -1.0f;  ///< Above zero, it limits the left and bottom offsets.

    Offsets _last;

    BOOST_DESCRIBE_CLASS(UISafeArea, (Engine::Component), (), (),
                         (_ignoreTop, _ignoreBottom, _ignoreLeft, _ignoreRight, _maxOffset))
};

}
