#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One piece of work handed to a worker thread (a download, a bundle being
// checked and unpacked), counted from its start until the main thread has
// taken its result or dropped it. Scripts and tests wait for these to be over
// (Engine::Settle, the driver's "settle") rather than for a number of frames,
// which a machine faster or slower than the author's gets wrong.
class WorkerJob {
public:
    explicit WorkerJob(std::string what);  // counted from now
    ~WorkerJob();
    WorkerJob(const WorkerJob&) = delete;
    WorkerJob& operator=(const WorkerJob&) = delete;

    // The worker is done; the result waits for the main thread. Any thread.
    void Finished();
    // The result was taken, or never will be: no longer counted. Any thread;
    // later calls do nothing.
    void End();

    struct Pending {
        std::string what;
        bool finished = false;  // waiting only for the main thread to take it
    };
    // Every job counted now, oldest first.
    static std::vector<Pending> AllPending();
    // Returns when a job finishes or ends, or after at most seconds.
    static void WaitForChange(double seconds);

private:
    uint64_t id_;
};
