#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/World.h"

namespace Engine {

class Rumble;
class Window;

/// Where the program's files are.
struct Folders {
    std::filesystem::path data;      ///< Read-only: what the baker wrote.
    std::filesystem::path save;      ///< Empty when nothing is to be kept.
    std::filesystem::path services;  ///< Empty when the device services are unavailable.
};

enum class HapticImpact { Light, Medium, Heavy };

/// The program around the current World, as game code sees it. Without a window (tests, tools) nothing reaches the
/// desktop, and the requests are only recorded.
class Application final : public System {
public:
    /// What game code has asked of the desktop so far.
    struct Requests {
        bool quit = false;
        std::string failure;  ///< Why the program cannot go on; empty while it can.
        int minimiseCount = 0;
        int hapticCount = 0;
        std::string lastUrl;
        std::string lastMessage;
        std::string clipboardText;
    };

    static Application& instance() { return World::Get<Application>(); }
    Application();
    ~Application() override;

    const Folders& folders() const { return _folders; }
    void setFolders(Folders folders) { _folders = std::move(folders); }
    /// Connects the desktop. The window must outlive the World.
    void AttachWindow(Window& window);

    /// "en", "pt_BR", "zh_TW", ...; empty when unknown, as it is without a window unless it was set.
    const std::string& locale() const { return _locale; }
    void setLocale(std::string locale) { _locale = std::move(locale); }
    float dpi() const;

    /// Frames a second, for a display that cannot be waited for.
    int targetFrameRate() const { return _targetFrameRate; }
    void setTargetFrameRate(int framesPerSecond);
    /// Display refreshes per frame.
    int vSyncCount() const { return _vSyncCount; }
    void setVSyncCount(int count);

    /// Ends the program after this frame.
    void Quit() { _requests.quit = true; }
    /// Ends it with the reason in the log and in a dialog, and a failure code. The first reason is kept.
    void Fail(const std::string& reason);
    void MoveToBackground();
    /// Only http and https addresses are opened; any other is a logged error.
    bool OpenURL(const std::string& url);
    /// Blocks until the user closes the dialog.
    void ShowMessage(const std::string& title, const std::string& text);
    void SetClipboardText(const std::string& text);

    /// Whether there is a device that can rumble.
    bool HasHaptics() const;
    void PlayHaptic(HapticImpact impact);

    const Requests& requests() const { return _requests; }

private:
    Folders _folders;
    Window* _window = nullptr;
    std::unique_ptr<Rumble> _rumble;
    std::string _locale;
    int _targetFrameRate = 60;
    int _vSyncCount = 1;
    Requests _requests;
};

}
