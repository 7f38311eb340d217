#include "engine/Log.hpp"

#include <cstdio>
#include <filesystem>

namespace {
struct LogState {
    std::FILE* file = nullptr;
    bool echo = true;
    std::vector<std::string> recent;
};
LogState& State() {
    static LogState s;
    return s;
}
constexpr size_t kMaxRecent = 4000;
// A log file past this size is kept as one older copy and a new one begun.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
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
    if (std::filesystem::file_size(path, ec) > kMaxFileBytes && !ec) std::filesystem::rename(path, path + ".1", ec);
    State().file = std::fopen(path.c_str(), "a");
}

void CloseFile() {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void SetEcho(bool toStderr) { State().echo = toStderr; }

std::vector<std::string> TakeRecent() {
    std::vector<std::string> out;
    out.swap(State().recent);
    return out;
}
}  // namespace Log
