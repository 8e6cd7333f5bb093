#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/platform/OnceLog.h"

namespace Engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

enum class AnalyticsStatus { Available, NotWritable };

/// Analytics events as lines of JSON in a local file. A full file replaces the one before it, which caps the size at
/// two files. Nothing is sent anywhere.
class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kPreviousFileName = "analytics.previous.jsonl";
    static constexpr uintmax_t kMaxFileSize = uintmax_t{256} * 1024;

    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kParameterLevelName = "level_name";
    static constexpr const char* kParameterItemCategory = "item_category";
    static constexpr const char* kParameterItemId = "item_id";
    static constexpr const char* kParameterAchievementId = "achievement_id";

    /// With an empty path, events go nowhere.
    explicit AnalyticsLog(std::filesystem::path folder);
    ~AnalyticsLog();

    /// Finds out whether the file can be written. `onAnswer` is called on a worker thread.
    void CheckDependencies(std::function<void(AnalyticsStatus)> onAnswer);
    /// Checks run between these two calls, from one frame's end to the next one's start, so that the frame in which
    /// an answer is seen does not depend on the disk.
    void StartChecks();
    void FinishChecks();

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);

private:
    AnalyticsStatus Check() const;
    void Append(const std::string& line);

    std::filesystem::path _folder;
    std::vector<std::function<void(AnalyticsStatus)>> _waiting;
    std::thread _worker;
    OnceLog _log;
};

const char* ToString(AnalyticsStatus status);

}
