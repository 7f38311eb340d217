#include "engine/Log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/FileCompression.hpp"

namespace {
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    std::uintmax_t fileBytes = 0;  // the open file's size
    bool echo = true;
    bool verbose = false;
    std::vector<std::string> recent;
    size_t recentBytes = 0;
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
// The tail the driver reads is bounded in bytes, whatever the lines hold.
constexpr size_t kMaxRecentBytes = 256u << 10;
// A longer line is cut here (at a character boundary) and says how much went.
constexpr size_t kMaxLineBytes = 4096;
// A log file past this size is kept as one older copy and a new one begun,
// at start and while running.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

// Appends only to a plain file, and never blocks: a named pipe in the log's
// place would hold the game before its first frame.
std::FILE* OpenForAppend(const std::string& path, std::uintmax_t& size) {
    // Private to the player, and a link in its place is not followed.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600);
    struct stat st {};
    if (fd < 0 && errno == ELOOP) st.st_mode = S_IFLNK;
    else if (fd < 0) {
        std::fprintf(stderr, "cannot open the log file %s: %s\n", path.c_str(), std::strerror(errno));
        return nullptr;
    }
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        std::fprintf(stderr, "the log file %s is not a regular file; the log goes to standard error only\n",
                     path.c_str());
        return nullptr;
    }
    if ((st.st_mode & 077) != 0) ::fchmod(fd, st.st_mode & 0600);
    size = std::uintmax_t(st.st_size);
    std::FILE* f = ::fdopen(fd, "a");
    if (!f) ::close(fd);
    return f;
}

// Cuts text to kMaxLineBytes without splitting a UTF-8 character.
std::string_view Capped(std::string_view text, std::string& note) {
    if (text.size() <= kMaxLineBytes) return text;
    size_t keep = kMaxLineBytes;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    note = " [... " + std::to_string(text.size() - keep) + " more bytes]";
    return text.substr(0, keep);
}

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

namespace {
void Write(std::string_view whole, bool warning) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string note;
    std::string_view text = Capped(whole, note);
    auto put = [&](std::FILE* f) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fwrite(note.data(), 1, note.size(), f);
        std::fputc('\n', f);
    };
    if (s.echo && (warning || s.verbose)) put(stderr);
    if (s.file) {
        put(s.file);
        std::fflush(s.file);
        s.fileBytes += text.size() + note.size() + 1;
        if (s.fileBytes > kMaxFileBytes) {
            std::fclose(s.file);
            Rotate(s, s.path);
            s.fileBytes = 0;
            s.file = OpenForAppend(s.path, s.fileBytes);
        }
    }
    std::string line;
    line.reserve(text.size() + note.size());
    line.append(text).append(note);
    s.recentBytes += line.size();
    s.recent.push_back(std::move(line));
    if (s.recentBytes > kMaxRecentBytes) {
        // Drop the oldest lines down to half the bound, so this runs rarely.
        size_t drop = 0;
        while (s.recentBytes > kMaxRecentBytes / 2) s.recentBytes -= s.recent[drop++].size();
        s.recent.erase(s.recent.begin(), s.recent.begin() + std::ptrdiff_t(drop));
    }
}
}  // namespace

namespace Log {
void Line(std::string_view text) { Write(text, false); }
void Warning(std::string_view text) { Write(text, true); }

void OpenFile(const std::string& path) {
    CloseFile();
    auto& s = State();
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > kMaxFileBytes && !ec)
        Rotate(s, path);
    s.path = path;
    s.fileBytes = 0;
    s.file = OpenForAppend(path, s.fileBytes);
}

void CloseFile() {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.FinishPacking();
}

void SetEcho(bool toStderr) { State().echo = toStderr; }
void SetVerbose(bool everything) { State().verbose = everything; }

std::vector<std::string> TakeRecent() {
    std::lock_guard<std::mutex> lock(State().mutex);
    std::vector<std::string> out;
    out.swap(State().recent);
    State().recentBytes = 0;
    return out;
}
}  // namespace Log
