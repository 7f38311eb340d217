#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

// Runs a slow opening step (the sound device: probing for one can take a
// tenth of a second) on a worker thread, so that no frame waits for it. The
// main thread asks once a frame; Take never blocks.
template <class T> class OpenInBackground {
public:
    explicit OpenInBackground(std::function<std::unique_ptr<T>()> open)
        : pending_(std::async(std::launch::async, std::move(open))) {}
    // Waits for an opening still running: what it opened is then closed here.
    ~OpenInBackground() = default;

    // What was opened, once, as soon as the opening has ended; null before
    // that, after it was taken, and when the opening found nothing.
    std::unique_ptr<T> Take() {
        if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return nullptr;
        return pending_.get();
    }
    // True until the opening has ended and its result was taken.
    bool pending() const { return pending_.valid(); }

private:
    std::future<std::unique_ptr<T>> pending_;
};
