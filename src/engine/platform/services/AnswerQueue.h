#pragma once

#include <deque>
#include <functional>

namespace Engine {

/// Work that a device service owes its callers. It runs on the main thread in a later frame, in the order of asking.
class AnswerQueue {
public:
    void Post(std::function<void()> answer) { _answers.push_back(std::move(answer)); }
    /// Runs what was posted before this call. An exception ends only the answer that threw it.
    void Deliver();

private:
    std::deque<std::function<void()>> _answers;
};

}
