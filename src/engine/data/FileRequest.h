#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "engine/core/Time.h"

namespace Engine {

/// Something being read on another thread. It is done in the next frame however slow the disk, which `Take` then
/// waits for, so that a run does not depend on the disk.
///
///     auto request = RequestText(folder, "keys.json");
///     while (!request.IsDone()) co_await NextFrame();
///     if (auto text = request.Take()) ...
template <class T>
class FileRequest {
public:
    explicit FileRequest(std::function<T()> read) : _reading(std::async(std::launch::async, std::move(read))) {}

    bool IsDone() const { return Time::frameCount() > _startFrame; }

    /// What was read, once; none when it failed, and then `error` says why.
    std::optional<T> Take() {
        try {
            return _reading.get();
        } catch (const std::exception& failure) {
            _error = failure.what();
            return std::nullopt;
        }
    }

    const std::string& error() const { return _error; }

private:
    std::int64_t _startFrame = Time::frameCount();
    std::future<T> _reading;
    std::string _error;
};

/// Starts reading a file under `folder`. A name that would leave the folder fails like a missing file.
FileRequest<std::string> RequestText(const std::filesystem::path& folder, const std::string& name);

}
