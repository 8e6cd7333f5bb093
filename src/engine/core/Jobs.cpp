/*
 * Runs scheduled functions on worker threads, with one mutex over the job list and one condition
 * variable that announces changes to it. Add records a job, and RunBatch claims the next range of
 * a ready one and runs it unlocked; workers and a thread waiting in Complete both go through
 * RunBatch. A job's id is cleared when its last batch ends, which releases its dependants and
 * waiters.
 */
#include "engine/core/Jobs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

/// The workers and the jobs that are not yet done. There are few at a time, so one lock and plain searches serve.
class JobPool final : public System {
public:
    JobPool() {
        for (int i = 0; i < World::current().settings().workerCount; ++i) _workers.emplace_back([this] { Work(); });
    }

    ~JobPool() override {
        {
            // Set under the lock, so that no worker can test the flag, miss the notification and
            // then sleep for good.
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
    }

    JobHandle Add(std::function<void()> whole, std::function<void(int, int)> ranged, int count, int batchSize,
                  JobHandle after) {
        const std::scoped_lock lock(_mutex);
        // Slots of finished jobs are reused. When none is free the deque grows at its end, which
        // leaves valid the references that RunBatch keeps while unlocked.
        const auto unused = std::ranges::find(_jobs, kNoJob, &Job::id);
        Job& job = unused != _jobs.end() ? *unused : _jobs.emplace_back();
        job = {++_lastId, after._id, std::move(whole), std::move(ranged), count, batchSize};
        _changed.notify_all();
        return JobHandle(job.id);
    }

    void Complete(std::uint64_t id) {
        std::unique_lock lock(_mutex);
        while (IsPending(id)) {
            // The batch it helps with may belong to any ready job, not just the one awaited.
            if (!RunBatch(lock)) _changed.wait(lock);
        }
    }

private:
    static constexpr std::uint64_t kNoJob = 0;

    struct Job {
        std::uint64_t id = kNoJob;
        std::uint64_t after = kNoJob;
        std::function<void()> whole;
        std::function<void(int, int)> ranged;
        int count = 0;
        int batchSize = 0;
        int taken = 0;
        int runningBatches = 0;
    };

    bool IsPending(std::uint64_t id) const {
        // An id that is not in the list counts as done, since ids are not handed out twice.
        return id != kNoJob && std::ranges::find(_jobs, id, &Job::id) != _jobs.end();
    }

    void Work() {
        std::unique_lock lock(_mutex);
        while (!_stopping) {
            if (!RunBatch(lock)) _changed.wait(lock);
        }
    }

    /// False when nothing is ready to run.
    bool RunBatch(std::unique_lock<std::mutex>& lock) {
        // A finished slot has taken equal to count, so it is passed over here without a look at
        // its id.
        const auto ready = std::ranges::find_if(
            _jobs, [this](const Job& job) { return job.taken < job.count && !IsPending(job.after); });
        if (ready == _jobs.end()) return false;

        Job& job = *ready;
        const int begin = job.taken;
        // A count of 10 with a batch size of 4 gives [0, 4), [4, 8) and [8, 10).
        const int end = job.taken += std::min(job.batchSize, job.count - begin);
        ++job.runningBatches;
        lock.unlock();
        Guarded(nullptr, [&] { job.whole ? job.whole() : job.ranged(begin, end); });
        lock.lock();
        // The batch that ends last closes the job, which need not be the one taken last.
        if (--job.runningBatches == 0 && job.taken == job.count) {
            job.id = kNoJob;
            _changed.notify_all();
        }
        return true;
    }

    static inline std::uint64_t _lastId = kNoJob;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::vector<std::jthread> _workers;  ///< Last, so that they are joined first.
};

void JobHandle::Complete() const {
    if (auto* pool = World::Find<JobPool>()) pool->Complete(_id);
}

JobHandle Jobs::Schedule(std::function<void()> job, JobHandle after) {
    return World::Get<JobPool>().Add(std::move(job), {}, 1, 1, after);
}

JobHandle Jobs::ParallelFor(int count, int batchSize, std::function<void(int, int)> job, JobHandle after) {
    // With nothing to do, the handle of the dependency is passed on, so completing the result
    // still waits for it.
    return count > 0 ? World::Get<JobPool>().Add({}, std::move(job), count, std::max(batchSize, 1), after) : after;
}

}
