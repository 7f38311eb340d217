/*
 * Run pumps data in blocks from the input through a zlib stream into a TempOutput, with one loop
 * for both directions. The paths are checked first, then the input, the output and zlib are opened
 * in that order; each has an object whose destructor undoes it, so an early return cleans up by
 * itself. Commit, after the loop, puts a finished file under its target name. Job runs the same
 * function on its own thread and shares three atomics with it: progress and finished go out,
 * cancel goes in.
 */
#include "engine/FileCompression.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace FileCompression {
namespace {

constexpr size_t kBlock = 64 * 1024;
// zlib's window bits for a gzip wrapper (15 + 16); inflate insists on it.
constexpr int kGzipWindow = 15 + 16;

// Owns its stream: code that needs the stream left open sets f to null before this is destroyed.
struct File {
    std::FILE* f = nullptr;
    ~File() {
        if (f) std::fclose(f);
    }
};

// The temporary output: removed unless Commit renamed it onto the target.
// The target "-" is standard output, written as it goes (as gzip -c).
class TempOutput {
public:
    bool Open(const std::string& target, mode_t mode, std::string& error) {
        if (target == kStandardStream) {
            file_.f = stdout;
            toStdout_ = true;
            return true;
        }
        fs::path dir = fs::path(target).parent_path();
        // "out/a.gz" gives "out/.a.gz.part-XXXXXX", and a bare "a.gz" gets "." as its folder.
        // Staying in the target's folder keeps Commit's rename within one file system. mkstemp
        // replaces the X's in place, so pattern then holds the real name.
        std::string pattern =
            ((dir.empty() ? fs::path(".") : dir) / ("." + fs::path(target).filename().string() + ".part-XXXXXX"))
                .string();
        int fd = mkstemp(pattern.data());
        if (fd < 0) {
            error = "cannot create a file next to " + target + ": " + std::strerror(errno);
            return false;
        }
        // Set before the steps that can still fail, so that the destructor removes the file when
        // one of them does.
        path_ = pattern;
        // As gzip does, the output gets the input's permissions.
        if (::fchmod(fd, mode) != 0) {
            error = "cannot set the permissions of " + path_ + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        file_.f = fdopen(fd, "wb");
        if (!file_.f) {
            ::close(fd);
            error = "cannot write " + path_ + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    bool Write(const unsigned char* data, size_t n, std::string& error) {
        if (n && std::fwrite(data, 1, n, file_.f) != n) {
            error = "cannot write the output: " + std::string(std::strerror(errno));
            return false;
        }
        return true;
    }
    bool Commit(const std::string& target, std::string& error) {
        // Takes the stream away from file_, so no destructor closes it again. On a failure below,
        // path_ is still set and the destructor removes the file.
        std::FILE* f = std::exchange(file_.f, nullptr);
        if (toStdout_) {
            if (std::fflush(f) != 0) {
                error = "cannot write the output: " + std::string(std::strerror(errno));
                return false;
            }
            return true;
        }
        // The data goes to disk before the rename, so the target's name isn't put on contents a
        // crash could still lose. fclose runs even after a failed flush, because the stream must
        // be released either way.
        bool flushed = std::fflush(f) == 0 && fsync(fileno(f)) == 0;
        bool closed = std::fclose(f) == 0;
        if (!flushed || !closed) {
            error = "cannot finish the output: " + std::string(std::strerror(errno));
            return false;
        }
        std::error_code ec;
        fs::rename(path_, target, ec);
        if (ec) {
            error = "cannot rename the output to " + target + ": " + ec.message();
            return false;
        }
        path_.clear();
        return true;
    }
    ~TempOutput() {
        if (toStdout_) file_.f = nullptr;  // standard output stays open
        if (file_.f) std::fclose(std::exchange(file_.f, nullptr));
        if (!path_.empty()) {
            std::error_code ec;
            fs::remove(path_, ec);
        }
    }

private:
    File file_;
    std::string path_;
    bool toStdout_ = false;
};

// The link case needs a mode from lstat, since stat follows links.
std::string KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// Takes the result by value: the byte counts gathered so far travel on with the error.
Result Fail(Result r, std::string error) {
    r.ok = false;
    r.error = std::move(error);
    return r;
}

}  // namespace

Result Run(Mode mode, const std::string& input, const std::string& output, const Options& options,
           const std::function<void(float)>& progress, const std::atomic<bool>* cancel) {
    Result r;
    struct stat inStat {
    }, outStat{};
    const bool fromStdin = input == kStandardStream, toStdout = output == kStandardStream;
    if (fromStdin) {
        // Standard input passes as a plain file with mode 0600, so an output file made from it is
        // open to its owner alone.
        inStat.st_mode = S_IFREG | 0600;
    } else if (::stat(input.c_str(), &inStat) != 0 || !S_ISREG(inStat.st_mode)) {
        return Fail(r, "no such file: " + input);
    }
    // As gzip: compressed data is not written to a terminal.
    if (toStdout && mode == Mode::Compress && ::isatty(STDOUT_FILENO))
        return Fail(r, "compressed data not written to a terminal");
    // The final rename would put a plain file in place of whatever is there:
    // only a plain file may be replaced.
    if (!toStdout && ::lstat(output.c_str(), &outStat) == 0) {
        if (!S_ISREG(outStat.st_mode))
            return Fail(
                r, output + " exists and is not a regular file (" + KindOf(outStat.st_mode) + "); it is left as it is");
        // Device and inode together identify a file, so hard links and different spellings of one
        // path are caught, which comparing the strings would miss.
        if (outStat.st_dev == inStat.st_dev && outStat.st_ino == inStat.st_ino)
            return Fail(r, "the input and the output are the same file");
    }
    uint64_t total = fromStdin ? 0 : uint64_t(inStat.st_size);
    File in;
    in.f = fromStdin ? stdin : std::fopen(input.c_str(), "rb");
    if (!in.f) return Fail(r, "cannot read " + input + ": " + std::strerror(errno));
    // Declared after in, so destroyed before it: for standard input it clears the pointer, and
    // ~File then has nothing to close.
    struct KeepStdin {
        File& in;
        bool keep;
        ~KeepStdin() {
            if (keep) in.f = nullptr;
        }
    } keepStdin{in, fromStdin};
    TempOutput out;
    std::string error;
    // Comes after opening the input, so an unreadable input creates no temporary file. The mask
    // keeps the read, write and execute bits and drops set-user-id, set-group-id and sticky.
    if (!out.Open(output, inStat.st_mode & 0777, error)) return Fail(r, error);

    z_stream z{};
    bool compress = mode == Mode::Compress;
    int init = compress ? deflateInit2(&z, options.level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY)
                        : inflateInit2(&z, kGzipWindow);
    if (init != Z_OK) return Fail(r, "zlib could not start");
    // Declared once the init call has succeeded, so the matching end function gets a started
    // stream at every later return.
    struct End {
        z_stream& z;
        bool compress;
        ~End() { compress ? deflateEnd(&z) : inflateEnd(&z); }
    } end{z, compress};

    std::vector<unsigned char> inBuf(kBlock), outBuf(kBlock);
    bool inputDone = false, streamEnded = false;
    // Reads the next block behind the bytes not yet used.
    auto fill = [&]() -> bool {
        if (inputDone) return true;
        // With one unused byte at offset 65535, that byte moves to offset 0 and up to 65535 new
        // ones land behind it. fread comes back short at the end of the input or on an error,
        // which the next two tests tell apart.
        if (z.avail_in && z.next_in != inBuf.data()) std::memmove(inBuf.data(), z.next_in, z.avail_in);
        size_t n = std::fread(inBuf.data() + z.avail_in, 1, inBuf.size() - z.avail_in, in.f);
        if (std::ferror(in.f)) return false;
        inputDone = std::feof(in.f);
        z.next_in = inBuf.data();
        z.avail_in += unsigned(n);
        r.bytesIn += n;
        // min covers a file that grows while it is read. The factor reserves 1 for after Commit:
        // 65536 of 131072 bytes reports 0.4995.
        if (progress && total) progress(float(double(std::min(r.bytesIn, total)) / double(total)) * 0.999f);
        return true;
    };
    if (progress) progress(0);
    while (true) {
        if (cancel && cancel->load()) {
            r.cancelled = true;
            return Fail(r, "cancelled");
        }
        if (z.avail_in == 0 && !fill()) return Fail(r, "cannot read " + input + ": " + std::strerror(errno));
        if (!compress && streamEnded) {
            // What follows a member: another member (as gzip -d, decompressed
            // one after the other), zero padding, or trailing garbage.
            if (z.avail_in < 2 && !inputDone && !fill())
                return Fail(r, "cannot read " + input + ": " + std::strerror(errno));
            if (z.avail_in == 0 && inputDone) break;
            // A lone byte at the end of the input can't match here and goes on to the padding
            // test.
            if (z.avail_in >= 2 && z.next_in[0] == 0x1f && z.next_in[1] == 0x8b) {
                // Leaves next_in and avail_in alone, so the next member is read from the byte just
                // checked.
                inflateReset(&z);
                streamEnded = false;
                continue;
            }
            bool zeros = true;
            while (zeros) {
                // An empty range counts as zeros, so padding may end exactly at a block boundary.
                // A member that follows padding is not decompressed: its first byte is nonzero and
                // counts as garbage.
                zeros = std::all_of(z.next_in, z.next_in + z.avail_in, [](unsigned char c) { return c == 0; });
                z.avail_in = 0;
                if (inputDone) break;
                if (!fill()) return Fail(r, "cannot read " + input + ": " + std::strerror(errno));
            }
            if (!zeros) r.warning = "decompression OK, trailing garbage ignored";
            break;
        }
        z.next_out = outBuf.data();
        z.avail_out = unsigned(outBuf.size());
        // Once the input is used up, Z_FINISH is repeated until Z_STREAM_END, as the tail may need
        // more than one outBuf.
        int rc = compress ? deflate(&z, inputDone ? Z_FINISH : Z_NO_FLUSH) : inflate(&z, Z_NO_FLUSH);
        size_t produced = outBuf.size() - z.avail_out;
        r.bytesOut += produced;
        // Checked before the write: with a limit of 100000, a full block of 65536 is written, and
        // a second one, making 131072, fails without being written.
        if (options.maxOutputBytes && r.bytesOut > options.maxOutputBytes)
            return Fail(r, "the output would pass " + std::to_string(options.maxOutputBytes) + " bytes");
        if (!out.Write(outBuf.data(), produced, error)) return Fail(r, error);
        if (compress) {
            if (rc == Z_STREAM_END) break;
            if (rc != Z_OK && rc != Z_BUF_ERROR) return Fail(r, "zlib failed while compressing");
            continue;
        }
        if (rc == Z_STREAM_END) {
            streamEnded = true;
            continue;
        }
        // The last bytes of a cut-off input may still return Z_OK; the round after that has
        // nothing to feed, and zlib answers Z_BUF_ERROR.
        if (rc == Z_BUF_ERROR && z.avail_in == 0 && inputDone)
            return Fail(r, "the input ends before its gzip stream does");
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            return Fail(r, "not a valid gzip file (" + std::string(z.msg ? z.msg : "corrupt data") + ")");
    }
    if (!compress && r.bytesIn == 0) return Fail(r, "not a valid gzip file (empty)");
    // cancel is not looked at from here on, so a request after the last block doesn't stop the
    // commit.
    if (!out.Commit(output, error)) return Fail(r, error);
    r.ok = true;
    if (progress) progress(1);
    return r;
}

Job::Job(Mode mode, std::string input, std::string output, Options options) {
    thread_ = std::thread([this, mode, input = std::move(input), output = std::move(output), options] {
        result_ = Run(
            mode, input, output, options, [this](float p) { progress_.store(p); }, &cancel_);
        // Stored last: a reader that sees true also sees everything written to result_ before it.
        finished_.store(true);
    });
}

Job::~Job() {
    // Cancelling first lets the join return early. The join can't be left out, since destroying a
    // joinable std::thread ends the program.
    Cancel();
    if (thread_.joinable()) thread_.join();
}

const Result& Job::Wait() {
    if (thread_.joinable()) thread_.join();
    return result_;
}

}  // namespace FileCompression
