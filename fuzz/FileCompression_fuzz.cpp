// The file compression utility on any bytes. The first byte chooses the run:
// bit 0 decompresses the rest (else compresses it and reads it back), bit 1
// leaves a file at OUT beforehand, bit 2 gives the input other permissions,
// bit 3 aims the run at a named pipe. Properties: what is compressed reads
// back the same, with the input's permissions; a decompression succeeds
// exactly when zlib's own gzip reader (gzread) reads the input, with the same
// bytes; a failed run leaves OUT as it was and nothing of its own behind; a
// pipe is never replaced.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/FileCompression.hpp"
#include "fuzz/FuzzTarget.hpp"

namespace {
namespace fs = std::filesystem;

// One folder for the process, in memory where the system offers it: every
// run writes and syncs its files. Never destroyed, so that it is still there
// for the removal at exit.
const fs::path& Folder() {
    static const fs::path* dir = [] {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                            : fs::temp_directory_path();
        std::string pattern = (base / "burger-fuzz-gzip-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        auto* made = new fs::path(pattern);
        ::mkfifo((*made / "pipe").c_str(), 0600);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Folder(), ignored);
        });
        return made;
    }();
    return *dir;
}

void Write(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// zlib's reader; it copies input that does not start as gzip, so it is asked
// only about input that does.
bool ZlibReads(const fs::path& p, std::string& out) {
    gzFile f = gzopen(p.c_str(), "rb");
    if (!f) return false;
    char buf[16384];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) out.append(buf, size_t(n));
    int err = Z_OK;
    gzerror(f, &err);
    gzclose(f);
    return n == 0 && (err == Z_OK || err == Z_STREAM_END);
}

// Only the three files of a run, and the pipe: a failed run leaves nothing.
void CheckNoLeftovers() {
    for (auto& e : fs::directory_iterator(Folder())) {
        const std::string name = e.path().filename().string();
        FUZZ_CHECK(name == "in" || name == "out" || name == "back" || name == "pipe", "a file left behind: " + name);
    }
}
}  // namespace

BURGER_FUZZ_TARGET(FileCompression) {
    if (size == 0 || size > 256 * 1024) return 0;
    const uint8_t how = data[0];
    const std::string_view payload = fuzz::Text(data + 1, size - 1);
    const bool decompress = how & 1, outExists = how & 2, otherMode = how & 4, toPipe = how & 8;
    const fs::path in = Folder() / "in", out = Folder() / "out", back = Folder() / "back", pipe = Folder() / "pipe";
    std::error_code ec;
    fs::remove(out, ec);
    fs::remove(back, ec);
    Write(in, payload);
    const mode_t mode = otherMode ? 0640 : 0600;
    ::chmod(in.c_str(), mode);
    const std::string kept = "what OUT held before";
    if (outExists) Write(out, kept);
    FileCompression::Options options;
    options.maxOutputBytes = 64u << 20;
    const auto runMode = decompress ? FileCompression::Mode::Decompress : FileCompression::Mode::Compress;

    if (toPipe) {
        auto r = FileCompression::Run(runMode, in.string(), pipe.string(), options);
        FUZZ_CHECK(!r.ok, "a named pipe was written over");
        FUZZ_CHECK(fs::is_fifo(pipe, ec), "the named pipe is gone");
        CheckNoLeftovers();
        return 0;
    }
    auto r = FileCompression::Run(runMode, in.string(), out.string(), options);
    if (!decompress) {
        FUZZ_CHECK(r.ok, "compressing failed: " + r.error);
        FUZZ_CHECK(ModeOf(out) == mode, "the output does not have the input's permissions");
        std::string viaZlib;
        FUZZ_CHECK(ZlibReads(out, viaZlib) && viaZlib == payload, "zlib does not read back what was compressed");
        auto again = FileCompression::Run(FileCompression::Mode::Decompress, out.string(), back.string(), options);
        FUZZ_CHECK(again.ok && again.warning.empty(), "what was compressed does not decompress: " + again.error);
        FUZZ_CHECK(Read(back) == payload, "the round trip changed the bytes");
        CheckNoLeftovers();
        return 0;
    }
    const bool gzipStart = payload.size() >= 2 && uint8_t(payload[0]) == 0x1f && uint8_t(payload[1]) == 0x8b;
    if (!r.ok) {
        FUZZ_CHECK(outExists ? Read(out) == kept : !fs::exists(out, ec), "a failed run changed OUT");
        CheckNoLeftovers();
    } else {
        FUZZ_CHECK(gzipStart, "input that is not gzip was accepted");
        FUZZ_CHECK(ModeOf(out) == mode, "the output does not have the input's permissions");
    }
    if (!gzipStart) return 0;
    std::string viaZlib;
    const bool zlibOk = ZlibReads(in, viaZlib);
    const bool limited = !r.ok && r.error.rfind("the output would pass", 0) == 0;
    if (!limited)
        FUZZ_CHECK(r.ok == zlibOk,
                   std::string("zlib ") + (zlibOk ? "reads" : "refuses") + " what was " +
                       (r.ok ? "accepted" : "refused: " + r.error));
    if (r.ok && zlibOk) FUZZ_CHECK(Read(out) == viaZlib, "the output differs from what zlib reads");
    return 0;
}
