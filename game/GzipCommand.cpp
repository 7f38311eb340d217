#include "game/GzipCommand.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {
// Below this the run ends before a bar would be worth drawing.
constexpr std::uintmax_t kBarFromBytes = 8u << 20;
constexpr int kBarWidth = 40;

void DrawBar(float progress) {
    int filled = int(progress * kBarWidth + 0.5f);
    std::fprintf(stderr, "\r[%.*s%*s] %3d%%", filled, "########################################", kBarWidth - filled,
                 "", int(progress * 100 + 0.5f));
    std::fflush(stderr);
}
}  // namespace

int RunGzipCommand(FileCompression::Mode mode, const std::string& input, const std::string& output) {
    // Past a file-size limit a write then fails (and the run cleans up after
    // itself) instead of the process being killed with its temporary file left.
    std::signal(SIGXFSZ, SIG_IGN);
    std::error_code ec;
    auto size = std::filesystem::file_size(input, ec);
    FileCompression::Job job(mode, input, output);
    if (!ec && size >= kBarFromBytes) {
        int shown = -1;
        while (!job.finished()) {
            int percent = int(job.progress() * 100);
            if (percent != shown) DrawBar(job.progress());
            shown = percent;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (job.result().ok && shown != 100) DrawBar(1);
        std::fputc('\n', stderr);
    }
    const auto& r = job.Wait();
    const char* flag = mode == FileCompression::Mode::Compress ? "--gzip" : "--gunzip";
    if (!r.ok) {
        std::fprintf(stderr, "burger: %s %s: %s\n", flag, input.c_str(), r.error.c_str());
        return 1;
    }
    // As gzip -d: the output is written, and the warning sets the exit code.
    if (!r.warning.empty()) {
        std::fprintf(stderr, "burger: %s %s: %s\n", flag, input.c_str(), r.warning.c_str());
        return 2;
    }
    return 0;
}
