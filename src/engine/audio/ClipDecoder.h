#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/Samples.h"

namespace Engine {

/// Decodes clips in the order they are given, on a thread of its own, so that loading a level's music stalls no frame.
class ClipDecoder {
public:
    struct Task {
        std::string name;
        SharedBytes file;  ///< The encoded bytes, which a streamed sound keeps.
        std::shared_ptr<Samples> samples;

        /// A damaged file is a logged error, and leaves the samples ready but empty.
        void Run() const;
    };

    void Enqueue(Task task);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Task> _tasks;
    std::jthread _thread;  ///< Last, so that it ends before what it uses.
};

}
