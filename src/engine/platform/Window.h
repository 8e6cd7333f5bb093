#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Engine {

/// A window with a current OpenGL ES 3.0 context.
class Window {
public:
    static constexpr float kUsualDpi = 96.0f;

    struct Options {
        std::string title;
        glm::ivec2 size{0, 0};  ///< Zero fits a portrait window to the display.
        bool headless = false;  ///< Draws to memory and needs no display; the size is then in pixels and fixed.
    };

    /// Throws, saying what is missing, when there is no display or no OpenGL ES 3.0.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the desktop's units, which mouse positions use. Smaller than `pixelSize` on a dense screen.
    glm::ivec2 size() const;
    glm::ivec2 pixelSize() const;
    float dpi() const;
    int refreshRate() const;
    /// Minimised, or hidden: nobody can see it.
    bool IsOutOfSight() const;

    /// Shows every `interval`-th refresh a new frame. False when the driver cannot wait for the display.
    bool SetSwapInterval(int interval);
    void Present();
    void Minimise();
    /// Shows a PNG file as the window's icon. One that is missing or cannot be read leaves the icon as it was, with a
    /// warning: no reason not to play.
    void SetIcon(const std::filesystem::path& png);

private:
    /// Holds SDL's video system open, and closes it when a later member fails to start.
    struct Video {
        explicit Video(bool headless);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}
