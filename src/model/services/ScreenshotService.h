#pragma once

#include <functional>

#include "engine/graphics/Bitmap.h"
#include "framework/Singleton.h"

namespace Pelmo::Model::Services {

/// Captures the screen once everything of the current frame has been drawn.
class ScreenshotService final : public Kavu::Singleton<ScreenshotService> {
public:
    using Answer = std::function<void(const Engine::Bitmap&)>;

    /// The picture is empty when nothing draws. With `autoDispose` it is freed as soon as `onComplete` returns.
    void TakeScreenshot(Answer onComplete, bool autoDispose);
    void Dispose() { _texture = {}; }

private:
    Engine::Routine RoutineTakeScreenshot(Answer onComplete, bool autoDispose);

    Engine::Bitmap _texture;

    BOOST_DESCRIBE_CLASS(ScreenshotService, (Singleton<ScreenshotService>), (), (), ())
};

}
