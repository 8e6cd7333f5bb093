/*
 * Runs decoding tasks one after another on a thread that the first Enqueue starts, and hands each
 * result over through the `ready` flag of its samples.
 */
#include "engine/audio/ClipDecoder.h"

#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Log.h"

namespace Engine {

void ClipDecoder::Task::Run() const {
    try {
        if (samples->streamed) {
            samples->file = file;
            samples->data = VorbisReader(*samples->file, samples->channels, samples->frames).FoldedHead();
        } else {
            samples->data = DecodeVorbis(*file, samples->channels, samples->frames);
        }
    } catch (const std::exception& error) {
        Log::Error("[AudioClip] Cannot play {}: {}", name, error.what());
        samples->data.clear();
        samples->file.reset();
    }
    // Set after a failure too, or voices would wait for ever. The release makes the data visible
    // to a thread that reads the flag with an acquire, as MixVoice::Render does.
    samples->ready.store(true, std::memory_order_release);
}

void ClipDecoder::Enqueue(Task task) {
    if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    const std::scoped_lock lock(_mutex);
    _tasks.push_back(std::move(task));
    _wake.notify_one();
}

void ClipDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_tasks.empty(); }) && !stop.stop_requested()) {
        const Task task = std::move(_tasks.front());
        _tasks.pop_front();
        // Decoding runs unlocked, so Enqueue need not wait for it.
        lock.unlock();
        task.Run();
        lock.lock();
    }
}

}
