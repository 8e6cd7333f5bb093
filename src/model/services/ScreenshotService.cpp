/*
 * Waits for the end of the frame in a coroutine, reads the screen and hands over the picture.
 */
#include "model/services/ScreenshotService.h"

#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"

namespace Pelmo::Model::Services {

ENGINE_REGISTER(ScreenshotService, "Pelmo.Model.Services.ScreenshotService");

void ScreenshotService::TakeScreenshot(Answer onComplete, bool autoDispose) {
    StartRoutine(RoutineTakeScreenshot(std::move(onComplete), autoDispose));
}

Engine::Routine ScreenshotService::RoutineTakeScreenshot(Answer onComplete, bool autoDispose) {
    co_await Engine::EndOfFrame();
    _texture = Engine::Graphics::ReadScreen();
    // A callback that needs the picture for longer has to copy it, since `autoDispose` empties it
    // right after this call.
    onComplete(_texture);
    if (autoDispose) Dispose();
}

}
