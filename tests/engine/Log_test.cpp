/*
 * Exercises the log through its two outputs: the in-memory tail that TakeRecent hands over, and
 * the file that OpenFile and CloseFile bracket, with its compressed predecessor. The log's state
 * is process-wide, so the tail tests empty it and turn echo off before writing, then turn echo
 * back on. File tests work in a fresh temporary folder and read the files back after CloseFile.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

#include "engine/Log.hpp"

namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the X characters inside the string's own buffer, so pattern holds the real
// folder name afterwards. Failure gives an empty string, which callers must check before building
// paths from it.
std::string TempDir() {
    std::string pattern = (fs::temp_directory_path() / "burger-log-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// gzread gives 0 at the end and a negative number on an error, and both stop the loop. A damaged
// archive therefore yields only the part read before the damage, and an unopenable one yields an
// empty string.
std::string Gunzip(const std::string& path) {
    gzFile gz = gzopen(path.c_str(), "rb");
    if (!gz) return {};
    std::string out;
    char buf[65536];
    for (int n; (n = gzread(gz, buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    gzclose(gz);
    return out;
}

TEST(LogLine, ALongLineIsCutAtACharacterAndSaysHowMuchWent) {
    Log::SetEcho(false);
    Log::TakeRecent();
    // A three-byte character straddles the cut.
    std::string text = std::string(4095, 'a') + "界" + std::string(1 << 20, 'b');
    // The character fills bytes 4095 to 4097, so a cut at 4096 would split it. It is dropped whole
    // and counted as removed: 3 + 1048576 = 1048579 more bytes.
    Log::Line(text);
    Log::Line("short line");
    auto lines = Log::TakeRecent();
    Log::SetEcho(true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(4095, 'a') + " [... " + std::to_string(text.size() - 4095) + " more bytes]");
    EXPECT_EQ(lines[1], "short line");
}

TEST(LogLine, TheTailKeepsTheNewestLinesWithinABoundInBytes) {
    Log::SetEcho(false);
    Log::TakeRecent();
    for (int i = 0; i < 3000; ++i) Log::Line("line " + std::to_string(i) + " " + std::string(3000, 'x'));
    auto lines = Log::TakeRecent();
    Log::SetEcho(true);
    size_t bytes = 0;
    for (auto& l : lines) bytes += l.size();
    // About 9 MB goes in at 3010 bytes for a late line, so the 262144-byte bound leaves room for
    // roughly 87 of them.
    EXPECT_LE(bytes, 256u << 10);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("line 2999 ", 0), 0u);
    EXPECT_GT(lines.size(), 10u) << "the tail keeps more than a few recent lines";
}

TEST(LogFile, RotatesWhileRunningWithoutLosingALine) {
    const std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    const std::string log = dir + "/burger.log";
    Log::SetEcho(false);
    Log::OpenFile(log);
    std::string all;
    // Stops about 100000 bytes past 4 MiB, enough to force one rotation while leaving the new file
    // small.
    for (int i = 0; all.size() <= (4u << 20) + 100000; ++i) {
        std::string line = "line " + std::to_string(i) + " " + std::string(1000, 'r');
        Log::Line(line);
        all += line + "\n";
    }
    Log::CloseFile();
    Log::SetEcho(true);
    Log::TakeRecent();
    const std::string current = ReadAll(log);
    EXPECT_LT(current.size(), 1u << 20);
    // Either form of the rotated file is accepted, compressed or still plain.
    const std::string older = fs::exists(log + ".1.gz") ? Gunzip(log + ".1.gz") : ReadAll(log + ".1");
    EXPECT_GE(older.size(), 4u << 20);
    EXPECT_TRUE(older + current == all) << "lines were lost or reordered across the rotation";
    fs::remove_all(dir);
}

// A named pipe in the log's place never holds the game.
TEST(LogFile, ANamedPipeInItsPlaceIsNotWaitedFor) {
    const std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    const std::string log = dir + "/burger.log";
    ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // Opening a pipe for writing normally waits for a reader, and there is none here. If the
        // child blocks, the alarm's signal ends it, WIFEXITED is false and the parent reports a
        // failure instead of hanging.
        alarm(20);
        Log::SetEcho(false);
        Log::OpenFile(log);
        Log::Line("still running");
        Log::CloseFile();
        _exit(Log::TakeRecent().back() == "still running" ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the log blocked on the pipe";
    fs::remove_all(dir);
}

TEST(LogFile, AFullLogIsKeptCompressedAndANewOneBegun) {
    std::string pattern = (fs::temp_directory_path() / "burger-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const std::string log = (dir / "burger.log").string();
    std::string old;
    for (int i = 0; old.size() <= (4u << 20); ++i) old += "line " + std::to_string(i) + " of an earlier run\n";
    std::ofstream(log, std::ios::binary) << old;
    std::ofstream(log + ".1.gz", std::ios::binary) << "the copy before that";

    Log::OpenFile(log);
    Log::Line("first line of this run");
    Log::CloseFile();

    // The plain intermediate copy must be gone once CloseFile has returned, and the archive that
    // was there before must have been replaced.
    EXPECT_FALSE(fs::exists(log + ".1"));
    gzFile gz = gzopen((log + ".1.gz").c_str(), "rb");
    ASSERT_NE(gz, nullptr);
    std::string unpacked;
    char buf[65536];
    for (int n; (n = gzread(gz, buf, sizeof buf)) > 0;) unpacked.append(buf, size_t(n));
    gzclose(gz);
    EXPECT_EQ(unpacked, old);
    std::ifstream in(log);
    std::string fresh((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(fresh, "first line of this run\n");

    // A log under the size is appended to, not rotated.
    Log::OpenFile(log);
    Log::Line("second run");
    Log::CloseFile();
    std::ifstream again(log);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()),
              "first line of this run\nsecond run\n");
    fs::remove_all(dir);
}

}  // namespace
