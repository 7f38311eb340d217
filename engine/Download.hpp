#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Routine.hpp"

// An HTTP(S) download on a worker thread; its result is handed to the main
// thread, which polls Done() (or awaits it from a routine) and then Take()s it.
// Only http:// and https:// locations are fetched; anything else is refused
// at once with a log line. Every download is bounded in size and in time.
struct DownloadLimits {
    std::size_t maxBytes = 8u << 20;
    double maxSeconds = 20.0;
};

struct DownloadResult {
    bool ok = false;  // a 2xx answer read in full within the limits
    long httpStatus = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // empty when ok
};

class Download {
public:
    // Starts fetching url. Never returns null; a refused location is Done()
    // at once with its error.
    static std::shared_ptr<Download> Start(std::string url, DownloadLimits limits = {});
    // Cancels every download still running and waits (briefly) for their
    // workers to end: called at quit so no worker outlives the game.
    static void CancelAll();
    static bool IsFetchable(std::string_view url);

    ~Download();  // dropping the last handle cancels
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    bool Done() const;
    // The result, once Done(); later calls return an empty failed result.
    DownloadResult Take();
    void Cancel();
    const std::string& Url() const { return url_; }

    struct Shared;

private:
    Download(std::string url, std::shared_ptr<Shared> shared);
    std::string url_;
    std::shared_ptr<Shared> shared_;
};

// co_await DownloadFinished(d) resumes the routine on the first frame after the
// download is over and yields its result.
struct DownloadFinished {
    std::shared_ptr<Download> download;
    explicit DownloadFinished(std::shared_ptr<Download> d) : download(std::move(d)) {}
    bool await_ready() const { return !download || download->Done(); }
    void await_suspend(Routine::Handle h) const;
    DownloadResult await_resume() const { return download ? download->Take() : DownloadResult{}; }
};
