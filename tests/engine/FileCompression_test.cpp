/*
 * Packs and unpacks real files in a temporary folder and checks the bytes, the permissions and the
 * folder's contents afterwards. The fixture writes the inputs, makes repeatable sample text and
 * lists the folder, so that a test can show both what a run produced and that it left nothing
 * else. The code under test is reached in three ways: the short calls Compress and Decompress, Run
 * with options, a progress callback and a cancel flag, and Job, which works in the background.
 * Archives are also read back with zlib itself, so a mistake shared by both directions would still
 * show.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "TempFolder.hpp"
#include "engine/FileCompression.hpp"

namespace fs = std::filesystem;
using FileCompression::Mode;

namespace {

// Shared ground for the tests below. Each test gets a fresh fixture and with it a folder of its
// own, so the file lists compared with Files() hold just what that test made.
class Compression : public ::testing::Test {
protected:
    std::string At(const std::string& name) const { return (fs::path(dir) / name).string(); }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Every file in the folder: a failed run must leave nothing of its own behind.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        // A directory is listed in no particular order; sorting lets the tests compare with a
        // fixed list, which must itself be in sorted order.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Text with repeats and noise, like a log: compresses, but not to nothing.
    static std::string Sample(size_t bytes, unsigned seed) {
        // The seed fixes the sequence, so a size and a seed give the same bytes on each run and a
        // failure can be repeated.
        std::mt19937 rng(seed);
        std::string s;
        s.reserve(bytes);
        while (s.size() < bytes) {
            s += "frame " + std::to_string(rng() % 100000) + " customer ";
            s.push_back(char(rng() & 0xff));
            s += '\n';
        }
        // The loop ends on a whole line, mostly past the wanted size; this cuts the text to the
        // exact length. For 0 bytes the loop does not run and the text stays empty.
        s.resize(bytes);
        return s;
    }
    // zlib's own gzip reader, independent of the code under test.
    static std::string Gunzip(const std::string& path) {
        gzFile f = gzopen(path.c_str(), "rb");
        std::string out;
        char buf[8192];
        // gzread gives 0 at the end and -1 on an error. Both end the loop, so a damaged archive
        // yields shorter text and the caller's comparison fails.
        int n;
        while ((n = gzread(f, buf, sizeof buf)) > 0) out.append(buf, size_t(n));
        gzclose(f);
        return out;
    }
    TempFolder folder{"gzip"};
    // Initialised from folder, so it must stay declared after it.
    const std::string dir = folder.path.string();
};

TEST_F(Compression, RoundTripKeepsEveryByteAndWritesRealGzip) {
    struct Case {
        const char* name;
        size_t bytes;
    };
    // The sizes cover no data at all, less than one 64 KiB block, a block filled to its last byte
    // (65,536) and many blocks. Keep the large case last: the size check after the loop reads the
    // files it leaves.
    for (Case c :
         {Case{"empty", 0}, Case{"small", 37}, Case{"one block exactly", 64 * 1024}, Case{"large", 1'200'000}}) {
        SCOPED_TRACE(c.name);
        std::string original = Sample(c.bytes, unsigned(c.bytes));
        Write(At("in"), original);
        std::vector<float> steps;
        auto packed =
            FileCompression::Run(Mode::Compress, At("in"), At("in.gz"), {}, [&](float p) { steps.push_back(p); });
        ASSERT_TRUE(packed.ok) << packed.error;
        EXPECT_EQ(packed.bytesIn, c.bytes);
        EXPECT_EQ(Gunzip(At("in.gz")), original);
        // Progress has to be reported for empty input too, and end at exactly 1.
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), 1.0f);
        EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));

        auto unpacked = FileCompression::Decompress(At("in.gz"), At("out"));
        ASSERT_TRUE(unpacked.ok) << unpacked.error;
        EXPECT_EQ(Read(At("out")), original);
        EXPECT_EQ(Files(), (std::vector<std::string>{"in", "in.gz", "out"}));
    }
    // Large input compresses to far less than it was.
    EXPECT_LT(fs::file_size(At("in.gz")), fs::file_size(At("in")) / 2);
}

TEST_F(Compression, DecompressesConcatenatedMembersAsGzipDoes) {
    std::string joined;
    for (const char* part : {"first half, ", "second half"}) {
        Write(At("part"), part);
        ASSERT_TRUE(FileCompression::Compress(At("part"), At("part.gz")).ok);
        // Each round yields a complete gzip file with its own header and checksum; put end to end,
        // the two form one valid file of two members.
        joined += Read(At("part.gz"));
    }
    Write(At("joined.gz"), joined);
    auto r = FileCompression::Decompress(At("joined.gz"), At("out"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Read(At("out")), "first half, second half");
}

TEST_F(Compression, BadInputFailsAndLeavesTheTargetAsItWas) {
    Write(At("in"), Sample(200'000, 3));
    ASSERT_TRUE(FileCompression::Compress(At("in"), At("good.gz")).ok);
    std::string good = Read(At("good.gz"));
    std::string flipped = good;
    // XOR with a value other than zero is sure to change the byte, and the middle of the archive
    // lies in the packed data, well past the header.
    flipped[flipped.size() / 2] ^= 0x55;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Good data in front does not excuse a broken member behind it. The two signature bytes alone
    // already announce a new member, so the file counts as cut short; a single 0x1f is treated as
    // trailing bytes in the next test.
    for (const Case& c : {Case{"not gzip at all", "plain text, no header"}, Case{"empty", ""},
                          Case{"cut short", good.substr(0, good.size() / 2)}, Case{"corrupt middle", flipped},
                          Case{"good then a member cut short", good + good.substr(0, 30)},
                          Case{"good then a gzip signature alone", good + "\x1f\x8b"}}) {
        SCOPED_TRACE(c.name);
        Write(At("bad.gz"), c.bytes);
        // Written anew for each case, so a target damaged by one case cannot spoil the next.
        Write(At("target"), "kept");
        auto r = FileCompression::Decompress(At("bad.gz"), At("target"));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(Read(At("target")), "kept");
        EXPECT_EQ(Files(), (std::vector<std::string>{"bad.gz", "good.gz", "in", "target"}));
    }
    EXPECT_FALSE(FileCompression::Compress(At("no such file"), At("x.gz")).ok);
    // Input and output are the same file here, which must be refused, as writing the output would
    // destroy the input.
    EXPECT_FALSE(FileCompression::Compress(At("in"), At("in")).ok);
    EXPECT_FALSE(FileCompression::Compress(At("in"), At("no such folder/x.gz")).ok);
    EXPECT_FALSE(fs::exists(At("x.gz")));
}

// What follows the last member, read as gzip -d reads it: zero padding is
// ignored; anything else is ignored with a warning, and the output written.
TEST_F(Compression, TrailingBytesAfterTheLastMemberAreReadAsGzipReadsThem) {
    const std::string original = Sample(150'000, 4);
    Write(At("in"), original);
    ASSERT_TRUE(FileCompression::Compress(At("in"), At("good.gz")).ok);
    const std::string good = Read(At("good.gz"));
    // The long tails reach past one 64 KiB block: 200,000 zeros fill more than three, and in the
    // case of 70,000 zeros the x comes after the first 65,536. Judging the tail by its first block
    // would miss that x and give no warning.
    struct Case {
        const char* name;
        std::string tail;
        bool warned;
    };
    for (const Case& c :
         {Case{"one zero byte", std::string(1, '\0'), false},
          Case{"zero padding across blocks", std::string(200'000, '\0'), false}, Case{"text", "garbage", true},
          Case{"one byte", "x", true}, Case{"zeros, then a byte", std::string(70'000, '\0') + "x", true},
          Case{"half a signature", "\x1f", true}}) {
        SCOPED_TRACE(c.name);
        Write(At("padded.gz"), good + c.tail);
        // An older output stands in place, so the test also shows that a run with a warning still
        // replaces it.
        Write(At("out"), "older");
        auto r = FileCompression::Decompress(At("padded.gz"), At("out"));
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(!r.warning.empty(), c.warned) << r.warning;
        EXPECT_EQ(Read(At("out")), original);
        EXPECT_EQ(Files(), (std::vector<std::string>{"good.gz", "in", "out", "padded.gz"}));
    }
}

// Only a plain file is ever replaced: a device, a pipe, a folder or a link in
// the output's place is refused and left as it is.
TEST_F(Compression, OutputThatIsNotAPlainFileIsRefusedAndLeftInPlace) {
    Write(At("in"), "two burgers");
    Write(At("elsewhere"), "not to be touched");
    ASSERT_TRUE(FileCompression::Compress(At("in"), At("in.gz")).ok);
    // Opening a pipe for writing blocks until somebody reads from it. The refusal must therefore
    // come before the output is opened, or this test would hang.
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
    fs::create_directory(At("folder"));
    fs::create_symlink(At("elsewhere"), At("link"));
    fs::create_symlink("/dev/null", At("link to a device"));
    std::vector<std::string> outputs{"pipe", "folder", "link", "link to a device"};
    // A device node of its own (the same device as /dev/null) where this may be made.
    if (::mknod(At("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) outputs.push_back("device");
    // Taken once everything is in place, so it includes the device only where mknod was permitted.
    const auto before = Files();
    for (const std::string& name : outputs) {
        for (Mode mode : {Mode::Compress, Mode::Decompress}) {
            SCOPED_TRACE(name + (mode == Mode::Compress ? " (compress)" : " (decompress)"));
            struct stat st {};
            // lstat describes a link itself where stat would follow it. The same inode and mode
            // afterwards show that the entry was neither replaced nor changed.
            ASSERT_EQ(::lstat(At(name).c_str(), &st), 0);
            auto r = FileCompression::Run(mode, mode == Mode::Compress ? At("in") : At("in.gz"), At(name));
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.error.find("is not a regular file"), std::string::npos) << r.error;
            struct stat after {};
            ASSERT_EQ(::lstat(At(name).c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, st.st_mode);
            EXPECT_EQ(after.st_ino, st.st_ino);
            EXPECT_EQ(Files(), before);
        }
    }
    // Both runs through the link were refused, so the file it points to keeps its text.
    EXPECT_EQ(Read(At("elsewhere")), "not to be touched");
}

// As gzip does, the output has the input's permissions, also where it
// replaces a file that had others.
TEST_F(Compression, OutputTakesTheInputsPermissions) {
    auto modeOf = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        // Keeps the permission bits and drops the file type, which st_mode holds as well.
        return st.st_mode & 07777;
    };
    Write(At("in"), Sample(10'000, 2));
    for (mode_t mode : {mode_t(0644), mode_t(0640), mode_t(0600), mode_t(0755)}) {
        // The trace shows the mode as a decimal number: 0644 appears as 420.
        SCOPED_TRACE(mode);
        ::chmod(At("in").c_str(), mode);
        Write(At("in.gz"), "an older copy");
        ::chmod(At("in.gz").c_str(), 0600);
        ASSERT_TRUE(FileCompression::Compress(At("in"), At("in.gz")).ok);
        EXPECT_EQ(modeOf(At("in.gz")), mode);
        ASSERT_TRUE(FileCompression::Decompress(At("in.gz"), At("fresh")).ok);
        EXPECT_EQ(modeOf(At("fresh")), mode);
        // Removed so that the next round creates the file again instead of replacing one.
        fs::remove(At("fresh"));
    }
}

TEST_F(Compression, OutputPastTheLimitIsRefusedNotWritten) {
    Write(At("zeros"), std::string(8'000'000, '\0'));
    ASSERT_TRUE(FileCompression::Compress(At("zeros"), At("bomb.gz")).ok);
    // Makes sure that the archive is tiny beside its content: under 100,000 bytes for 8,000,000.
    ASSERT_LT(fs::file_size(At("bomb.gz")), 100'000u);
    FileCompression::Options limit;
    limit.maxOutputBytes = 1'000'000;
    auto r = FileCompression::Run(Mode::Decompress, At("bomb.gz"), At("out"), limit);
    EXPECT_FALSE(r.ok);
    // The count may pass the limit by one block at most: 1,000,000 + 65,536 = 1,065,536, far below
    // the full 8,000,000.
    EXPECT_LE(r.bytesOut, limit.maxOutputBytes + 64 * 1024);
    EXPECT_EQ(Files(), (std::vector<std::string>{"bomb.gz", "zeros"}));
}

TEST_F(Compression, CancelMidWayLeavesNoOutput) {
    Write(At("in"), Sample(2'000'000, 5));
    ASSERT_TRUE(FileCompression::Compress(At("in"), At("in.gz")).ok);
    for (Mode mode : {Mode::Compress, Mode::Decompress}) {
        // Declared inside the loop: a flag still set from the first mode would cancel the second
        // run before it began.
        std::atomic<bool> cancel{false};
        float last = 0;
        const std::string input = mode == Mode::Compress ? At("in") : At("in.gz");
        auto r = FileCompression::Run(
            mode, input, At("out"), {},
            [&](float p) {
            last = p;
            // Set from within the progress call, so the run is cancelled at a known point rather
            // than by timing. It has to notice the flag before it reports 1.
            if (p > 0.3f) cancel = true;
            },
            &cancel);
        EXPECT_TRUE(r.cancelled);
        EXPECT_FALSE(r.ok);
        EXPECT_GT(last, 0.3f);
        EXPECT_LT(last, 1.0f);
        EXPECT_EQ(Files(), (std::vector<std::string>{"in", "in.gz"}));
    }
}

TEST_F(Compression, BackgroundJobReportsProgressToOneAndCanBeCancelled) {
    std::string original = Sample(1'500'000, 9);
    Write(At("in"), original);
    {
        FileCompression::Job job(Mode::Compress, At("in"), At("in.gz"));
        const auto& r = job.Wait();
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(job.finished());
        EXPECT_EQ(job.progress(), 1.0f);
    }
    EXPECT_EQ(Gunzip(At("in.gz")), original);

    // However far a cancelled job got, the target is either whole or absent.
    {
        FileCompression::Job job(Mode::Decompress, At("in.gz"), At("out"));
        job.Cancel();
        const auto& r = job.Wait();
        // The cancel races with the worker, so both endings are allowed: a finished job with the
        // whole output, or a cancelled one without a file.
        if (r.ok) {
            EXPECT_EQ(Read(At("out")), original);
        } else {
            EXPECT_TRUE(r.cancelled && !fs::exists(At("out")));
        }
    }
    // A job dropped while it runs stops and cleans up.
    { FileCompression::Job dropped(Mode::Compress, At("in"), At("dropped.gz")); }
    // The dropped job's destructor has returned by now, so the folder must already be free of
    // unfinished files.
    for (auto& name : Files()) EXPECT_EQ(name.find(".part-"), std::string::npos) << name;
    // The job may have finished before it was dropped; its output must then be complete.
    if (fs::exists(At("dropped.gz"))) {
        EXPECT_EQ(Gunzip(At("dropped.gz")), original);
    }
}

}  // namespace
