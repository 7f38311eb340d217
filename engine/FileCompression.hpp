#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// Compresses one file into another with gzip, or the other way round. The
// output appears under its name only when the whole run succeeded: it is
// written under a temporary name in the same folder and renamed at the end, so
// a failed or cancelled run leaves the target as it was. It takes the input's
// permissions, and a target that exists but is not a regular file (a device,
// a pipe, a folder, a symbolic link) is refused, never replaced.
//
// Decompressing reads what gzip -d reads: concatenated members one after the
// other, zero bytes after the last member ignored, anything else after it
// ignored with a warning (the output is still written).
//
// "-" as the input reads standard input, as the output writes standard output
// (as it goes: what a failed run wrote stays written, as with gzip -c);
// compressed data is never written to a terminal.
namespace FileCompression {

inline constexpr const char* kStandardStream = "-";

enum class Mode { Compress, Decompress };

struct Result {
    bool ok = false;
    bool cancelled = false;
    std::string error;  // empty when ok
    std::string warning;  // set on some successful runs (trailing data ignored)
    uint64_t bytesIn = 0, bytesOut = 0;
};

struct Options {
    int level = 6;  // zlib's 1 (fast) to 9 (small)
    uint64_t maxOutputBytes = 0;  // decompressing: 0 means no limit; past it the run fails
};

// progress (0 to 1, share of the input read) is called on the running thread;
// cancel, when given, is checked between blocks.
Result Run(Mode mode, const std::string& input, const std::string& output, const Options& options = {},
           const std::function<void(float)>& progress = {}, const std::atomic<bool>* cancel = nullptr);
inline Result Compress(const std::string& input, const std::string& output) {
    return Run(Mode::Compress, input, output);
}
inline Result Decompress(const std::string& input, const std::string& output) {
    return Run(Mode::Decompress, input, output);
}

// A run on a background thread. The owner (the main thread) reads progress
// and the result when it likes; destroying the job cancels it and waits.
class Job {
public:
    Job(Mode mode, std::string input, std::string output, Options options = {});
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    float progress() const { return progress_.load(); }
    bool finished() const { return finished_.load(); }
    void Cancel() { cancel_.store(true); }
    // Waits for the end of the run.
    const Result& Wait();
    // The run's result; meaningful once finished() is true.
    const Result& result() const { return result_; }

private:
    std::atomic<float> progress_{0};
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    Result result_;
    std::thread thread_;
};

}  // namespace FileCompression
