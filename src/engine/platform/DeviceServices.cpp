/*
 * Ties the device's services to the frame. Services put their answers in one queue, which Run
 * delivers in the Input phase, and the cloud store is polled there at intervals. Analytics checks
 * span two phases: started in Finish, completed in the next Input.
 */
#include "engine/platform/DeviceServices.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Bitmap.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string PlayerName() {
    const char* login = std::getenv("USER");
    return login && *login ? login : "Player";
}

void ShowScreen(const std::string& title, const std::string& text) {
    Application::instance().ShowMessage(title, text);
}

fs::path SavePicture(const fs::path& folder, const Bitmap& picture) {
    fs::create_directories(folder);
    // Takes the lowest free number: with 1 and 3 present, the picture becomes screenshot-2.png.
    for (int number = 1;; ++number) {
        fs::path path = folder / fmt::format("screenshot-{}.png", number);
        if (fs::exists(path)) continue;
        ReplaceFile(path, picture.ToPng());
        return path;
    }
}

}

DeviceServices::DeviceServices() : DeviceServices(Application::instance().folders()) {}

// `_answers` is declared before the two services that are given it, so it is built before them and
// destroyed after them.
DeviceServices::DeviceServices(const Folders& folders)
    : _preferences(folders.save),
      _gameServices(folders.services, PlayerName(), _answers, ShowScreen),
      _cloud(folders.services, _answers),
      _analytics(folders.save) {}

void DeviceServices::Share(const std::string& text, const Bitmap& picture) {
    Application& application = Application::instance();
    application.SetClipboardText(text);
    std::string notice = "The message is on the clipboard.";
    if (const fs::path& folder = application.folders().save; !folder.empty() && !picture.IsEmpty()) {
        try {
            notice += fmt::format("\nThe picture is saved as\n{}", SavePicture(folder / "Shared", picture).string());
        } catch (const std::exception& error) {
            Log::Error("[DeviceServices] Failed to save the picture: {}", error.what());
            notice += "\nThe picture could not be saved.";
        }
    }
    // Posted, because the dialog blocks: it opens when Run delivers, not inside the caller. The
    // notice is captured by copy as it outlives this call.
    _answers.Post([notice] { ShowScreen("Share", notice); });
}

void DeviceServices::Run(Phase phase) {
    if (phase == Phase::Finish) _analytics.StartChecks();
    if (phase != Phase::Input) return;
    _analytics.FinishChecks();
    _answers.Deliver();
    if (Time::unscaledTime() < _nextCloudPoll) return;
    // Counted from now, so a long stall costs one poll and not a burst: due at 2.0 but run at 9.0,
    // the next is at 11.0.
    _nextCloudPoll = Time::unscaledTime() + kCloudPollInterval;
    _cloud.Poll();
}

}
