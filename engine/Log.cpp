#include "engine/Log.hpp"

#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/FileCompression.hpp"

namespace {
struct LogState {
    std::FILE* file = nullptr;
    bool echo = true;
    std::vector<std::string> recent;
    std::thread packing;  // compresses the older copy after a rotation
    void FinishPacking() {
        if (packing.joinable()) packing.join();
    }
    ~LogState() { FinishPacking(); }
};
LogState& State() {
    static LogState s;
    return s;
}
constexpr size_t kMaxRecent = 4000;
// A log file past this size is kept as one older copy and a new one begun.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

// The older copy is kept compressed as path.1.gz. Compressing a few
// megabytes takes longer than a frame, so it runs off the main thread; until it
// ends the copy is path.1, and a run that fails keeps that.
void Rotate(LogState& s, const std::string& path) {
    s.FinishPacking();
    std::error_code ec;
    std::string older = path + ".1";
    std::filesystem::rename(path, older, ec);
    if (ec) return;
    s.packing = std::thread([older] {
        if (FileCompression::Compress(older, older + ".gz").ok) {
            std::error_code removeError;
            std::filesystem::remove(older, removeError);
        }
    });
}
}  // namespace

namespace Log {
void Line(std::string_view text) {
    auto& s = State();
    if (s.echo) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file) {
        std::fwrite(text.data(), 1, text.size(), s.file);
        std::fputc('\n', s.file);
        std::fflush(s.file);
    }
    if (s.recent.size() >= kMaxRecent) s.recent.erase(s.recent.begin(), s.recent.begin() + kMaxRecent / 2);
    s.recent.emplace_back(text);
}

void OpenFile(const std::string& path) {
    CloseFile();
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > kMaxFileBytes && !ec) Rotate(State(), path);
    State().file = std::fopen(path.c_str(), "a");
}

void CloseFile() {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.FinishPacking();
}

void SetEcho(bool toStderr) { State().echo = toStderr; }

std::vector<std::string> TakeRecent() {
    std::vector<std::string> out;
    out.swap(State().recent);
    return out;
}
}  // namespace Log
