/*
 * Passes texts through a single slot, `_waiting`, to one thread that writes them in turn. One
 * condition variable serves both directions: new work for Run, and idleness for WaitUntilIdle.
 */
#include "engine/platform/BackgroundWriter.h"

#include <utility>

namespace Engine {

BackgroundWriter::BackgroundWriter(std::function<void(const std::string&)> write) : _write(std::move(write)) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void BackgroundWriter::Submit(std::string text) {
    {
        const std::lock_guard lock(_mutex);
        _waiting = std::move(text);
    }
    _changed.notify_all();
    // `_thread` is outside the mutex, so Submit and the destructor belong to one thread.
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_waiting && !_writing; });
}

void BackgroundWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _waiting || _stopping; });
        // A waiting text wins over `_stopping`, so the last one is still written.
        if (!_waiting) return;
        const std::string text = std::move(*_waiting);
        _waiting.reset();
        _writing = true;
        lock.unlock();
        // Unlocked, so Submit need not wait for the disk.
        _write(text);
        lock.lock();
        _writing = false;
        _changed.notify_all();
    }
}

}
