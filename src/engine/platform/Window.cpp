/*
 * Opens an SDL window with an OpenGL ES context and answers questions about it and its display.
 * The video system, the window and the context start in the order of their members and end in
 * reverse, so SDL's video outlives both handles. Construction ends with all three or throws. Where
 * SDL cannot tell the density or the refresh rate, a fixed positive value stands in, so callers
 * may divide by either.
 */
#include "engine/platform/Window.h"

#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/graphics/Bitmap.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kPortraitShape{9, 16};
constexpr glm::ivec2 kFallbackSize{540, 960};
constexpr glm::ivec2 kMinimumSize{180, 320};
constexpr int kDisplayHeightPercent = 90;
constexpr int kFallbackRefreshRate = 60;
constexpr int kStencilBits = 8;

// SDL keeps only its latest error, so call this before another SDL call can replace the reason.
[[noreturn]] void Refuse(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// With 1000 usable rows the height is 900 and the width 900 * 9 / 16 = 506. The product comes
// first because 9 / 16 alone is 0 in integers.
glm::ivec2 FitToDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kFallbackSize;
    const int height = usable.h * kDisplayHeightPercent / 100;
    return {height * kPortraitShape.x / kPortraitShape.y, height};
}

}

Window::Video::Video(bool headless) {
    // The override priority wins even over a driver named in the environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With nobody reading events, an interrupt turned into a quit event would be lost.
    if (headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a touch would arrive a second time as a mouse event, and the window loop would
    // push two fingers for it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("There is no display to open a window on");

    // SDL falls back on drawing to memory, where a player would wait for a window for ever.
    if (!headless && SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
        !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so the video system is closed by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : _video(options.headless), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL picks the window's pixel format by these attributes, so they have to be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    glm::ivec2 size = options.size;
    // One side that is not positive discards both: {800, 0} does not keep the 800.
    if (size.x <= 0 || size.y <= 0) size = options.headless ? kFallbackSize : FitToDisplay();
    const Uint32 flags = SDL_WINDOW_OPENGL | (options.headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _window.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // Without a window no context is tried, so this one check covers both failures, and SDL's
    // error still belongs to the step that failed.
    if (!_context) Refuse("OpenGL ES 3.0 is needed, and this machine does not offer it");
    if (!options.headless) SDL_SetWindowMinimumSize(_window.get(), kMinimumSize.x, kMinimumSize.y);
}

Window::~Window() = default;

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

float Window::dpi() const {
    float dpi = 0.0f;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, nullptr, &dpi) == 0;
    return known && dpi > 0.0f ? dpi : kUsualDpi;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0;
    // SDL gives 0 for a rate it does not know, and the window loop divides by a frame rate derived
    // from this one.
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : kFallbackRefreshRate;
}

bool Window::IsOutOfSight() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::SetSwapInterval(int interval) {
    return SDL_GL_SetSwapInterval(interval) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::Minimise() {
    SDL_MinimizeWindow(_window.get());
}

void Window::SetIcon(const std::filesystem::path& png) {
    Bitmap picture;
    try {
        picture = Bitmap::FromPng(ReadFile(png));
    } catch (const std::exception& failure) {
        Log::Warning("[Window] The window goes without an icon: {}", failure.what());
        return;
    }
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        Log::Warning("[Window] The window goes without an icon ({})", SDL_GetError());
        return;
    }
    // The picture's rows go up from the bottom, the surface's down from the top.
    const auto rowBytes = static_cast<size_t>(picture.width()) * sizeof(Pixel);
    // Steps by the surface's pitch, which may include padding, but copies only the picture's own
    // bytes. In a picture 32 rows high, surface row 0 takes picture row 31.
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(static_cast<std::byte*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    &picture.At(0, picture.height() - 1 - y), rowBytes);
    }
    // SDL makes its own copy of the icon, so the surface may be freed on return.
    SDL_SetWindowIcon(_window.get(), surface.get());
}

}
