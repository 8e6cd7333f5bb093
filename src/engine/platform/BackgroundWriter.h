#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

/// Hands texts to a slow `write` function on a thread of its own, so that no frame waits for the disk. A text that is
/// still waiting when a newer one arrives is dropped; the newest is always written before the writer is destroyed.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::function<void(const std::string&)> write);
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Submit(std::string text);
    void WaitUntilIdle();

private:
    void Run();

    std::function<void(const std::string&)> _write;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::string> _waiting;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;  ///< Started by the first text.
};

}
