/*
 * Runs only the answers counted when delivery starts, so one posted by a running answer waits for
 * the next call.
 */
#include "engine/platform/services/AnswerQueue.h"

#include "engine/core/Log.h"

namespace Engine {

void AnswerQueue::Deliver() {
    for (size_t due = _answers.size(); due > 0; --due) {
        const std::function<void()> answer = std::move(_answers.front());
        _answers.pop_front();
        try {
            answer();
        } catch (const std::exception& error) {
            Log::Error("[AnswerQueue] {}", error.what());
        }
    }
}

}
