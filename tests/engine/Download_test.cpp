/*
 * Runs Download against a small local HTTP server and checks how each outcome comes back. A job is
 * made by Download::Start, watched through Done and emptied by Take; WaitFor does this by polling,
 * while Fetcher does it from a coroutine that an engine advances frame by frame. The pair in
 * braces after a URL holds the largest body accepted, in bytes, and the time limit in seconds. The
 * last test covers the engine's Settle, which waits for open jobs and lists those left over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "LocalHttpServer.hpp"
#include "TempFolder.hpp"
#include "TestScene.hpp"
#include "engine/AssetBundle.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Component.hpp"
#include "engine/Download.hpp"

namespace {

// Polls every 5 ms until the job ends or the limit passes. EXPECT is used because ASSERT cannot
// stand in a function that returns a value, so Take runs after a timeout too. The result has then
// been handed over: a second Take on the same job gives a failed one.
DownloadResult WaitFor(const std::shared_ptr<Download>& d, double limitSeconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!d->Done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(d->Done()) << d->Url();
    return d->Take();
}

// A routine that awaits a download and keeps what it got.
class Fetcher : public Component {
public:
    std::string url;
    DownloadResult got;
    bool finished = false;
    Routine Fetch() {
        // The result is stored before the flag is set, so whoever sees finished as true can read
        // got.
        got = co_await DownloadFinished(Download::Start(url));
        finished = true;
    }
};
BURGER_COMPONENT(Fetcher) { b.Routine("Fetch", &Fetcher::Fetch); }

}  // namespace

TEST(Download, AnswersByOutcome) {
    LocalHttpServer server;
    // The length is given because the body holds a zero byte: 8 bytes before it, the zero and 4
    // letters make 13. Without the length the string would end after 8.
    server.Add("/good.png", {200, std::string("\x89PNG\r\n\x1a\n\0body", 13)});
    server.Add("/big", {200, std::string(5000, 'x')});
    server.Add("/error", {500, "boom"});

    // The size limit is inclusive: 5000 bytes pass with a limit of 5000 and fail with 4999. That
    // failure still reports status 200, since the server did answer, but hands over no partial
    // body.
    struct Case {
        std::string path;
        std::size_t maxBytes;
        bool ok;
        long status;
        std::string body;
        std::string errorPart;
    } cases[] = {
        {"/good.png", 1000, true, 200, std::string("\x89PNG\r\n\x1a\n\0body", 13), ""},
        {"/missing", 1000, false, 404, "", "HTTP 404"},
        {"/error", 1000, false, 500, "", "HTTP 500"},
        {"/big", 4999, false, 200, "", "larger than 4999"},
        {"/big", 5000, true, 200, std::string(5000, 'x'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " max " + std::to_string(c.maxBytes));
        auto r = WaitFor(Download::Start(server.Url(c.path), {c.maxBytes, 5}));
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.httpStatus, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        // An empty errorPart is found in any string, so this line is what proves that a success
        // carries no error text.
        EXPECT_EQ(r.ok, r.error.empty());
    }
}

TEST(Download, RefusesEveryLocationThatIsNotHttp) {
    TestEngine t;
    // The scheme counts as a whole and without regard to case: httpx and FILE are refused here,
    // while HTTPS passes below.
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "/etc/passwd", "", "httpx://a",
                            "FILE:///etc/hostname", "data:text/plain,hi"}) {
        SCOPED_TRACE(url);
        auto d = Download::Start(url);
        ASSERT_TRUE(d->Done());  // refused at once, no worker
        auto r = d->Take();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.body.empty());
        EXPECT_NE(r.error.find("refused"), std::string::npos);
        EXPECT_TRUE(t.Logged("download refused (only http and https are fetched): " + url));
    }
    EXPECT_TRUE(Download::IsFetchable("HTTPS://example.org/a.png"));
}

TEST(Download, RedirectsAreFollowedOnlyToHttp) {
    LocalHttpServer server;
    server.Add("/final", {200, "here"});
    // The Location is a path alone, so it has to be resolved against the address of the first
    // request.
    server.Add("/moved", {302, "", false, "Location: /final\r\n"});
    server.Add("/to-file", {302, "", false, "Location: file:///etc/passwd\r\n"});
    auto r = WaitFor(Download::Start(server.Url("/moved"), {1000, 5}));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, "here");
    r = WaitFor(Download::Start(server.Url("/to-file"), {1000, 5}));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
}

TEST(Download, SilentServerEndsWithinItsTimeAndCancelIsQuick) {
    LocalHttpServer server;
    server.Add("/silent", {200, "", true});

    const auto t0 = std::chrono::steady_clock::now();
    // The job's own limit of 0.3 s has to end it; the 5 s of WaitFor and the bound of 3 s below
    // leave room for a slow machine.
    auto r = WaitFor(Download::Start(server.Url("/silent"), {1000, 0.3}), 5);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("no answer"), std::string::npos) << r.error;
    EXPECT_LT(took, 3.0);

    // With a limit of 60 s and a wait of 5 s, the job can only pass by ending through the cancel.
    auto d = Download::Start(server.Url("/silent"), {1000, 60});
    d->Cancel();
    r = WaitFor(d, 5);
    EXPECT_EQ(r.error, "cancelled");

    auto e = Download::Start(server.Url("/silent"), {1000, 60});
    Download::CancelAll();
    // Checked without WaitFor: the job must already be done when CancelAll returns.
    EXPECT_TRUE(e->Done());
    EXPECT_EQ(e->Take().error, "cancelled");
}

TEST(Download, TakeHandsTheResultOverOnce) {
    LocalHttpServer server;
    server.Add("/a", {200, "abc"});
    auto d = Download::Start(server.Url("/a"), {100, 5});
    EXPECT_EQ(WaitFor(d).body, "abc");
    EXPECT_FALSE(d->Take().ok);
}

TEST(Download, RoutineAwaitsTheDownloadAcrossFrames) {
    LocalHttpServer server;
    server.Add("/pic", {200, "picture"});
    server.Add("/silent", {200, "", true});
    TestEngine t;
    auto roots = t.Add("object F\n  + Fetcher\nobject Slow\n  + Fetcher\n");
    auto* f = roots.at(0)->GetComponent<Fetcher>();
    auto* slow = roots.at(1)->GetComponent<Fetcher>();
    slow->url = server.Url("/silent");
    slow->StartCoroutine("Fetch");  // returns at once: a silent server never holds up a frame
    f->url = server.Url("/pic");
    f->StartCoroutine("Fetch");
    // Bounded by the wall clock, not a frame count: on a loaded machine the
    // server thread may take seconds to answer. The silent download's own
    // limit (20 s) lies beyond this deadline.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!f->finished && std::chrono::steady_clock::now() < deadline) {
        t.engine->Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(f->finished);
    EXPECT_TRUE(f->got.ok);
    EXPECT_EQ(f->got.body, "picture");
    // One request, however many frames the routine waited.
    EXPECT_EQ(server.Hits("/pic"), 1);
    EXPECT_FALSE(slow->finished);
}

TEST(Download, SettleWaitsForTheWorkersAndNamesWhatIsLeft) {
    LocalHttpServer server;
    server.Add("/pic", {200, "picture", false, "", 300});  // slower than any burst of frames
    server.Add("/silent", {200, "", true});
    TestEngine t;
    auto* f = t.Add("object F\n  + Fetcher\n").at(0)->GetComponent<Fetcher>();
    f->url = server.Url("/pic");
    f->StartCoroutine("Fetch");
    const uint64_t before = t.engine->frameCount();
    EXPECT_EQ(t.engine->Settle(20), std::vector<std::string>{});
    EXPECT_TRUE(f->finished);
    EXPECT_EQ(f->got.body, "picture");
    // No frames while the worker runs: one to hand the result over.
    EXPECT_EQ(t.engine->frameCount() - before, 1u);

    // What does not end in time is named: a download still running, a bundle
    // waiting on its own download, and a result nobody takes.
    TempFolder folder{"settle"};
    // The folder is declared before the cache, so it is destroyed after it.
    BundleCache cache((folder.path / "bundles").string());
    ASSERT_TRUE(cache.Ready());
    auto silent = Download::Start(server.Url("/silent"), {1000, 60});
    auto bundle = cache.Load(server.Url("/silent"), 1);
    auto untaken = Download::Start("ftp://refused");
    // The silent URL is listed twice as a download: once for the job held here, once for the one
    // the bundle waits on.
    EXPECT_EQ(t.engine->Settle(0.2),
              (std::vector<std::string>{
                  "download " + server.Url("/silent") + " (running)", "bundle " + server.Url("/silent") + " (running)",
                  "download " + server.Url("/silent") + " (running)", "download ftp://refused (finished, not taken)"}));
    // Dropped or taken, a job is no longer waited for.
    silent.reset();
    bundle.reset();
    EXPECT_FALSE(untaken->Take().ok);
    // No time is given here, so the list is empty only if nothing is left to wait for.
    EXPECT_EQ(t.engine->Settle(0), std::vector<std::string>{});
}
