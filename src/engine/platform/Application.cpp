/*
 * Records what game code asks of the desktop and passes it on once a window is attached. Until
 * AttachWindow runs, `_window` and `_rumble` are null, so the same calls only leave their trace in
 * `_requests`. Quit and Fail act through that record alone: they set fields there and return.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Rumble.h"
#include "engine/platform/Window.h"

namespace Engine {
namespace {

struct Pulse {
    float strength;
    std::uint32_t milliseconds;
};

/// By `HapticImpact`.
constexpr std::array<Pulse, 3> kPulses{{{0.3f, 15}, {0.6f, 30}, {1.0f, 60}}};

bool IsWebAddress(std::string_view url) {
    // As unsigned char, the bytes of UTF-8 letters are 128 or more and pass; as signed ones they
    // would be negative and count as blanks.
    const bool plain = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
    return plain && (url.starts_with("http://") || url.starts_with("https://"));
}

}

Application::Application() = default;
Application::~Application() = default;

void Application::AttachWindow(Window& window) {
    _window = &window;
    _locale = Device::Locale();
    _rumble = std::make_unique<Rumble>();
}

float Application::dpi() const {
    return _window ? _window->dpi() : Window::kUsualDpi;
}

void Application::setTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = std::max(framesPerSecond, 1);
}

void Application::setVSyncCount(int count) {
    // Zero is kept here, while a frame rate of zero becomes 1.
    _vSyncCount = std::max(count, 0);
}

void Application::Fail(const std::string& reason) {
    if (!_requests.failure.empty()) return;
    Log::Error("{}", reason);
    _requests.failure = reason;
    Quit();
}

void Application::MoveToBackground() {
    ++_requests.minimiseCount;
    if (_window) _window->Minimise();
}

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("\"{}\" is not a web address", url);
        return false;
    }
    _requests.lastUrl = url;
    // Without a window, true says only that the address was accepted.
    return !_window || Device::OpenInBrowser(url);
}

void Application::ShowMessage(const std::string& title, const std::string& text) {
    _requests.lastMessage = text;
    if (_window) Device::ShowDialog(title, text, /*isError=*/false);
}

void Application::SetClipboardText(const std::string& text) {
    _requests.clipboardText = text;
    if (_window && !Device::SetClipboardText(text)) Log::Warning("The clipboard did not take the text");
}

bool Application::HasHaptics() const {
    return _rumble && _rumble->IsAvailable();
}

void Application::PlayHaptic(HapticImpact impact) {
    ++_requests.hapticCount;
    // The enumerators index the table, so both must keep one order: Medium is 1, giving strength
    // 0.6 for 30 ms.
    const Pulse& pulse = kPulses.at(static_cast<size_t>(impact));
    if (_rumble) _rumble->Play(pulse.strength, pulse.milliseconds);
}

}
