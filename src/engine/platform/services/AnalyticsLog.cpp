/*
 * Appends events as lines of JSON to a local file that is opened anew for each line, and renames
 * it before it would outgrow its limit. Questions about whether the log can be written gather in
 * `_waiting` until a worker thread answers them together. That thread is joined before another
 * starts and before the object goes.
 */
#include "engine/platform/services/AnalyticsLog.h"

#include <chrono>
#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace fs = std::filesystem;

AnalyticsLog::AnalyticsLog(fs::path folder) : _folder(std::move(folder)) {}

AnalyticsLog::~AnalyticsLog() {
    FinishChecks();
}

void AnalyticsLog::CheckDependencies(std::function<void(AnalyticsStatus)> onAnswer) {
    _waiting.push_back(std::move(onAnswer));
}

void AnalyticsLog::StartChecks() {
    if (_waiting.empty()) return;
    // Assigning to a thread that is still joinable would end the process.
    FinishChecks();
    // The list moves into the worker on the calling thread, so new questions can be queued
    // meanwhile without a lock.
    _worker = std::thread([this, waiting = std::exchange(_waiting, {})] {
        const AnalyticsStatus status = Check();
        for (const auto& onAnswer : waiting) onAnswer(status);
    });
}

void AnalyticsLog::FinishChecks() {
    if (_worker.joinable()) _worker.join();
}

void AnalyticsLog::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (_folder.empty()) return;
    using Line = nlohmann::ordered_json;
    Line values = Line::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const Line line = {{"at", now.count()}, {"event", name}, {"parameters", values}};
    // Invalid UTF-8 is replaced, where the default handler would throw.
    Append(line.dump(-1, ' ', false, Line::error_handler_t::replace) + '\n');
}

void AnalyticsLog::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    LogEvent("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}

AnalyticsStatus AnalyticsLog::Check() const {
    if (_folder.empty()) return AnalyticsStatus::Available;
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    // Append mode creates a missing file and leaves the content of an existing one alone.
    return std::ofstream(_folder / kFileName, std::ios::app) ? AnalyticsStatus::Available
                                                             : AnalyticsStatus::NotWritable;
}

void AnalyticsLog::Append(const std::string& line) {
    const fs::path path = _folder / kFileName;
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    // At a limit of 262144 bytes, a file of 262000 still takes a line of 144, but one of 145
    // renames it first. A missing file sets `error` and skips this.
    if (!error && size + line.size() > kMaxFileSize) {
        fs::rename(path, _folder / kPreviousFileName, error);
        if (error)
            return _log.Error(fmt::format("[AnalyticsLog] cannot rename {}: {}", path.string(), error.message()));
    }
    std::ofstream file(path, std::ios::app);
    if (!(file << line << std::flush)) _log.Error(fmt::format("[AnalyticsLog] cannot write {}", path.string()));
}

const char* ToString(AnalyticsStatus status) {
    return status == AnalyticsStatus::Available ? "available" : "the log cannot be written";
}

}
