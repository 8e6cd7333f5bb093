#pragma once

#include <boost/describe/class.hpp>
#include <string_view>

#include "model/services/IAchievementsService.h"
#include "model/services/IProgressService.h"

namespace Pelmo::Model::Services {

/// The device's own record of every achievement's progress, whoever is signed in. It is saved through the progress
/// service, and absorbs the cloud copy whenever that becomes available or changes.
class OfflineAchievementsService final : public Engine::Object {
public:
    static constexpr const char* KEY_DATA = "offlineAchievements";

    class OfflineAchievementData final : public Kavu::Services::IProgressData {
    public:
        /// 0 for an id that was never reported.
        float GetProgress(std::string_view id) const;
        /// Replaces the value, even with a lower one.
        void Report(const std::string& id, float progress);

        /// Keeps the larger value of each id.
        void Merge(const IProgressData& data) override;
        std::unique_ptr<IProgressData> MakeFresh() const override { return std::make_unique<OfflineAchievementData>(); }
        std::string ToJson() const override;
        std::string FromJson(const std::string& text) override;

    private:
        void Raise(const std::string& id, float progress);

        std::vector<std::string> _keys;  ///< In the order of their first report, with no id twice.
        std::vector<float> _values;      ///< Parallel to `_keys`.

        BOOST_DESCRIBE_CLASS(OfflineAchievementData, (), (), (), (_keys, _values))
    };

    explicit OfflineAchievementsService(std::shared_ptr<Kavu::Services::IProgressService> progressPlatform);

    /// Dropped until the service has answered with a record.
    void ReportAchievement(const std::string& id, float progress, bool autoSave);
    bool IsComplete(std::string_view id) const { return GetProgress(id) >= 1.0f; }
    /// One for each achievement of the catalogue, in its order.
    std::vector<Kavu::Services::AchievementVO> GetAchievements() const;
    void Save();
    void Reset();

private:
    float GetProgress(std::string_view id) const { return _data ? _data->GetProgress(id) : 0.0f; }
    void Load();
    void HandleDataLoaded(std::optional<OfflineAchievementData> data);

    std::shared_ptr<Kavu::Services::IProgressService> _progressPlatform;
    std::optional<OfflineAchievementData> _data;
};

}
