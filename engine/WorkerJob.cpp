/*
 * Keeps one process-wide, mutex-guarded table of running jobs. A job enters it when constructed,
 * is marked by Finished and leaves at End or destruction; both steps bump a counter that wakes
 * WaitForChange.
 */
#include "engine/WorkerJob.hpp"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace {
struct Jobs {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<uint64_t, WorkerJob::Pending> live;
    uint64_t nextId = 1;
    uint64_t changes = 0;
};
Jobs& TheJobs() {
    static Jobs* jobs = new Jobs;  // never destroyed: detached workers may still finish at exit
    return *jobs;
}
}  // namespace

WorkerJob::WorkerJob(std::string what) {
    Jobs& j = TheJobs();
    std::lock_guard lock(j.mutex);
    // Ids only grow and the map is ordered by them, which gives AllPending its oldest-first order.
    id_ = j.nextId++;
    j.live[id_] = Pending{std::move(what), false};
}

WorkerJob::~WorkerJob() { End(); }

void WorkerJob::Finished() {
    Jobs& j = TheJobs();
    std::lock_guard lock(j.mutex);
    auto it = j.live.find(id_);
    // A repeated call, or one after End, changes nothing and wakes no one.
    if (it == j.live.end() || it->second.finished) return;
    it->second.finished = true;
    ++j.changes;
    j.changed.notify_all();
}

void WorkerJob::End() {
    Jobs& j = TheJobs();
    std::lock_guard lock(j.mutex);
    if (j.live.erase(id_) == 0) return;
    ++j.changes;
    j.changed.notify_all();
}

std::vector<WorkerJob::Pending> WorkerJob::AllPending() {
    Jobs& j = TheJobs();
    std::lock_guard lock(j.mutex);
    std::vector<Pending> out;
    for (auto& [id, p] : j.live) out.push_back(p);
    return out;
}

void WorkerJob::WaitForChange(double seconds) {
    Jobs& j = TheJobs();
    std::unique_lock lock(j.mutex);
    // Comparing with the count at entry ignores spurious wake-ups; a newly started job does not
    // count as a change.
    const uint64_t seen = j.changes;
    j.changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return j.changes != seen; });
}
