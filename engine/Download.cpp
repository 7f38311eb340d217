/*
 * Fetches a URL on a detached thread, through a libcurl opened at run time, and passes the outcome
 * back in a Shared block owned by both the handle and the worker. The worker runs Fetch and then
 * Finish, which stores the result and sets done; the main thread sees Done and moves the result
 * out with Take. Cancelling only raises a flag that the transfer loop and the body callback look
 * at. A process-wide list of workers lets CancelAll raise all the flags and wait for the running
 * count to reach zero.
 */
#include "engine/Download.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <vector>

#include "engine/Log.hpp"
#include "engine/WorkerJob.hpp"

#include <dlfcn.h>

// Kept alive by the Download and by the worker's lambda, so a handle dropped in mid-transfer
// leaves the worker with valid memory.
struct Download::Shared {
    std::string url;
    DownloadLimits limits;
    std::atomic<bool> cancelled{false};
    // Set after the result is stored, so a reader that sees true finds the result complete.
    std::atomic<bool> done{false};
    std::mutex mutex;
    DownloadResult result;
    // Guarded by mutex; makes a second Take return an empty result instead of a moved-from one.
    bool taken = false;
    std::unique_ptr<WorkerJob> job;  // counted until the result is taken or the download dropped
};

namespace {

// libcurl is opened on the first download, not at start-up: it brings TLS,
// Kerberos and LDAP libraries that cost megabytes of memory in every run.
struct Curl {
    // Each signature has to match libcurl's own, because dlsym hands back untyped addresses and
    // the compiler cannot check the match.
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

template <class F> bool Resolve(void* lib, const char* name, F& fn) {
    fn = reinterpret_cast<F>(dlsym(lib, name));
    return fn != nullptr;
}

// Null (logged once) when libcurl cannot be opened.
const Curl* TheCurl() {
    // The initialiser runs once even if several threads arrive together. A failure is remembered
    // as well, so later downloads get null without another attempt.
    static const Curl* curl = []() -> const Curl* {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        static Curl c;
        bool ok = lib && Resolve(lib, "curl_global_init", c.global_init) &&
            Resolve(lib, "curl_easy_init", c.easy_init) && Resolve(lib, "curl_easy_setopt", c.easy_setopt) &&
            Resolve(lib, "curl_easy_getinfo", c.easy_getinfo) && Resolve(lib, "curl_easy_cleanup", c.easy_cleanup) &&
            Resolve(lib, "curl_easy_strerror", c.easy_strerror) && Resolve(lib, "curl_multi_init", c.multi_init) &&
            Resolve(lib, "curl_multi_add_handle", c.multi_add_handle) &&
            Resolve(lib, "curl_multi_perform", c.multi_perform) &&
            Resolve(lib, "curl_multi_info_read", c.multi_info_read) && Resolve(lib, "curl_multi_poll", c.multi_poll) &&
            Resolve(lib, "curl_multi_remove_handle", c.multi_remove_handle) &&
            Resolve(lib, "curl_multi_cleanup", c.multi_cleanup);
        if (!ok) {
            Log::Line(std::string("downloads are off: libcurl cannot be opened (") + (lib ? "" : dlerror()) + ")");
            return nullptr;
        }
        // Runs inside the one-time initialiser, so libcurl's global state is ready before the
        // first worker exists.
        c.global_init(CURL_GLOBAL_DEFAULT);
        return &c;
    }();
    return curl;
}

// Workers still running, so that quit can cancel them and wait for their end.
struct Workers {
    std::mutex mutex;
    std::condition_variable ended;
    // Weak, so the list does not keep the bodies of finished downloads in memory; Start sweeps out
    // expired entries.
    std::vector<std::weak_ptr<Download::Shared>> live;
    int running = 0;
};
Workers& TheWorkers() {
    static Workers* w = new Workers;  // never destroyed: detached workers may still touch it at exit
    return *w;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

struct Transfer {
    Download::Shared* shared;
    std::string body;
    bool oversize = false;
};

// Returning anything but the number of bytes offered makes libcurl abort the transfer. A cancel
// and an oversize body both use this, and Fetch tells them apart by their flags.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->shared->cancelled.load()) return 0;
    // Tested before appending, so body stays within maxBytes. With a limit of 100 and 90 bytes
    // held, a chunk of 10 is taken and one of 11 is refused.
    if (t->body.size() + n > t->shared->limits.maxBytes) {
        t->oversize = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

// Drives a single transfer through the multi interface, because that returns control between steps
// and lets the loop notice a cancel.
DownloadResult Fetch(const Curl& curl, Download::Shared& s) {
    DownloadResult r;
    Transfer t{&s, {}, false};
    CURL* easy = curl.easy_init();
    CURLM* multi = curl.multi_init();
    // One of the two may have been created without the other, so each is freed on its own.
    if (!easy || !multi) {
        if (easy) curl.easy_cleanup(easy);
        if (multi) curl.multi_cleanup(multi);
        r.error = "could not start the transfer";
        return r;
    }
    // libcurl reads a timeout of 0 as no such limit, so very small values are raised to 1 ms; 20.0
    // s becomes 20000.
    const long timeoutMs = std::max(1L, static_cast<long>(s.limits.maxSeconds * 1000.0));
    curl.easy_setopt(easy, CURLOPT_URL, s.url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsFetchable saw only the first address, so redirects are held to the same two schemes here.
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Stops early when the server announces a size that is too large; OnBody covers answers that
    // announce none.
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.limits.maxBytes));
    // Keeps libcurl from using signals for its timeouts, which does not work in a program with
    // several threads.
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl.easy_setopt(easy, CURLOPT_USERAGENT, "burger-kitchen");
    curl.multi_add_handle(multi, easy);

    CURLcode code = CURLE_OK;
    bool finished = false;
    while (!finished && !s.cancelled.load()) {
        int active = 0;
        if (curl.multi_perform(multi, &active) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* m = curl.multi_info_read(multi, &queued)) {
            // The transfer's own outcome arrives as a message; the return value of multi_perform
            // speaks only for the multi handle.
            if (m->msg == CURLMSG_DONE) {
                code = m->data.result;
                finished = true;
            }
        }
        // A short poll keeps a cancel quick even while the server is silent.
        if (!finished) curl.multi_poll(multi, nullptr, 0, 50, nullptr);
    }
    // Has to be read before the handle is freed. The status stays 0 if no answer arrived.
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.httpStatus);
    curl.multi_remove_handle(multi, easy);
    curl.easy_cleanup(easy);
    curl.multi_cleanup(multi);

    // The flags come before the code because a cancel or an oversize body can also surface as a
    // write error, which would hide the real reason.
    if (s.cancelled.load()) {
        r.error = "cancelled";
    } else if (t.oversize || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "larger than " + std::to_string(s.limits.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = "no answer within " + std::to_string(s.limits.maxSeconds) + " s";
    } else if (code != CURLE_OK) {
        r.error = curl.easy_strerror(code);
    } else if (r.httpStatus < 200 || r.httpStatus >= 300) {
        // For libcurl a 404 page is a successful transfer, so the status decides here and the body
        // is not passed on.
        r.error = "HTTP " + std::to_string(r.httpStatus);
    } else {
        r.ok = true;
        r.body = std::move(t.body);
    }
    return r;
}

// Runs on the worker, or on the caller's thread when Start refuses a download.
void Finish(Download::Shared& s, DownloadResult r) {
    {
        std::lock_guard lock(s.mutex);
        s.result = std::move(r);
        s.done.store(true);
    }
    // Reported after done is set, so that whoever reacts to the finished job finds a result to
    // take.
    s.job->Finished();
}

}  // namespace

bool Download::IsFetchable(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

Download::Download(std::string url, std::shared_ptr<Shared> shared)
    : url_(std::move(url)), shared_(std::move(shared)) {}

// Does not wait for the worker: it sees the flag, ends by itself and releases its own reference to
// Shared.
Download::~Download() {
    Cancel();
    shared_->job->End();
}

std::shared_ptr<Download> Download::Start(std::string url, DownloadLimits limits) {
    auto shared = std::make_shared<Shared>();
    shared->url = url;
    shared->limits = limits;
    shared->job = std::make_unique<WorkerJob>("download " + url.substr(0, 200));
    std::shared_ptr<Download> d(new Download(url, shared));
    // A refusal ends like any other download, through Finish, so callers need no separate path for
    // it.
    if (!IsFetchable(url)) {
        Log::Line("download refused (only http and https are fetched): " + url);
        DownloadResult r;
        r.error = "refused: only http and https are fetched";
        Finish(*shared, std::move(r));
        return d;
    }
    const Curl* curl = TheCurl();
    if (!curl) {
        DownloadResult r;
        r.error = "downloads are off: libcurl cannot be opened";
        Finish(*shared, std::move(r));
        return d;
    }
    Workers& w = TheWorkers();
    {
        std::lock_guard lock(w.mutex);
        std::erase_if(w.live, [](const auto& p) { return p.expired(); });
        // Listed and counted before the thread starts, so a CancelAll in between cannot miss it.
        w.live.push_back(shared);
        ++w.running;
    }
    // The lambda owns a reference to Shared; curl points to a static table and needs no owner.
    std::thread([shared, curl] {
        Finish(*shared, Fetch(*curl, *shared));
        Workers& w = TheWorkers();
        std::lock_guard lock(w.mutex);
        --w.running;
        w.ended.notify_all();
    }).detach();
    return d;
}

void Download::CancelAll() {
    Workers& w = TheWorkers();
    std::unique_lock lock(w.mutex);
    for (auto& p : w.live)
        if (auto s = p.lock()) s->cancelled.store(true);
    // Waiting releases the mutex, which the workers need to count themselves out. After two
    // seconds it gives up, and a worker may still be running then.
    w.ended.wait_for(lock, std::chrono::seconds(2), [&] { return w.running == 0; });
}

bool Download::Done() const { return shared_->done.load(); }

DownloadResult Download::Take() {
    // Asking too early returns an empty result and does not use up the real one.
    if (!Done()) return {};
    std::lock_guard lock(shared_->mutex);
    if (shared_->taken) return {};
    shared_->taken = true;
    shared_->job->End();
    return std::move(shared_->result);
}

void Download::Cancel() { shared_->cancelled.store(true); }

void DownloadFinished::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Condition;
    // The condition holds its own reference, so the download lives as long as the check that polls
    // it.
    auto d = download;
    p.condition = [d] { return d->Done(); };
}
