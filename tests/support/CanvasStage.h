#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Transform.h"
#include "support/Stage.h"

namespace Pelmo::Tests {

/// A stage with a canvas whose units are pixels, from (-100, -100) to (100, 100).
class CanvasStage : public Stage {
protected:
    /// `children` are the members of the canvas's "children".
    void OpenCanvas(const std::string& children);

    Engine::Transform& Node(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return Node(path).RequireComponent<T>();
    }

    /// A point of the canvas as the driver takes it.
    static Engine::Vec2 Touch(float x, float y) { return Engine::Vec2(x, y) / float{kScreenSide} + 0.5f; }
    testing::AssertionResult ShowsAt(float x, float y, const Engine::Color& color) const;

private:
    Engine::Handle<Engine::SceneObject> _canvas;
};

}
