#pragma once

#include <string>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/services/AnalyticsLog.h"
#include "engine/platform/services/AnswerQueue.h"
#include "engine/platform/services/CloudStore.h"
#include "engine/platform/services/GameServices.h"
#include "engine/scene/World.h"

namespace Engine {

class Bitmap;
struct Folders;

/// What the device keeps and offers for the current World, in the folders that `Application` has at first use.
class DeviceServices final : public System {
public:
    /// Real seconds between two looks at what other installs have written to the cloud store.
    static constexpr double kCloudPollInterval = 2.0;

    static DeviceServices& instance() { return World::Get<DeviceServices>(); }
    DeviceServices();

    PreferenceStore& preferences() { return _preferences; }
    GameServices& gameServices() { return _gameServices; }
    CloudStore& cloud() { return _cloud; }
    AnalyticsLog& analytics() { return _analytics; }

    /// Saves the picture in the save folder's "Shared", puts the text on the clipboard, and tells the user so.
    void Share(const std::string& text, const Bitmap& picture);

    void Run(Phase phase) override;
    /// After the input, so that answers find the frame's state.
    int order() const override { return 50; }

private:
    explicit DeviceServices(const Folders& folders);

    PreferenceStore _preferences;
    AnswerQueue _answers;
    GameServices _gameServices;
    CloudStore _cloud;
    AnalyticsLog _analytics;
    double _nextCloudPoll = 0.0;
};

}
