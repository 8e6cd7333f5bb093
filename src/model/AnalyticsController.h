#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "game/ChallengeType.h"

namespace Engine {
struct AnalyticsParameter;
}

namespace Pelmo::Model {

namespace Data {
class LevelVO;
struct GameResultVO;
struct GameStartVO;
}

/// The vocabulary of analytics: every event's name and parameters. Events are dropped until the service is ready.
class AnalyticsController final : public Kavu::Singleton<AnalyticsController> {
public:
    /// `onComplete` may be empty, and is called on a worker thread.
    void Load(std::function<void()> onComplete = {});
    bool IsLoaded() const { return *_loaded; }

    static std::string GetEventName(Game::ChallengeType type, std::string_view status);
    static std::string GetLevelName(const Data::LevelVO& level);

    void TrackGameStart(const Data::GameStartVO& start) const;
    void TrackGameResult(const Data::GameResultVO& result, bool restart) const;
    void TrackGameQuit(const Data::GameResultVO& result) const;
    void TrackCollectable(const Data::GameStartVO& start, const std::string& collectableId) const;
    /// `start` is null outside a run.
    void TrackAchievement(const Data::GameStartVO* start, const std::string& achievementId,
                          const std::string& achievementName) const;
    /// The one event that is sent whether or not the service is ready.
    void TrackDragHelper(Engine::Vec2 playerPosition, const Data::GameStartVO& start) const;
    void TrackButton(const std::string& buttonName) const;
    void TrackShare(const std::string& contentType, const std::string& itemId) const;
    void TrackSetting(const std::string& settingName, const std::string& state) const;
    void TrackLink(const std::string& linkName) const;
    void TrackEvent(const std::string& eventName, const std::string& parameterName,
                    const std::string& parameterValue) const;
    void TrackScreen(const std::string& screenName, const std::string& screenClass) const;

private:
    void TrackUnfinished(const Data::GameResultVO& result, std::string_view status) const;
    void Send(const std::string& name, const std::vector<Engine::AnalyticsParameter>& parameters) const;

    /// Shared with the worker that answers the check, which may outlive this component.
    std::shared_ptr<std::atomic<bool>> _loaded = std::make_shared<std::atomic<bool>>(false);

    BOOST_DESCRIBE_CLASS(AnalyticsController, (Singleton<AnalyticsController>), (), (), ())
};

}
