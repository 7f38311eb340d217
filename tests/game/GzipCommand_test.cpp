#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "DriverRun.hpp"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exitCode;
    std::string err;
};

// before: shell commands run first, in the same shell (a limit to set).
Outcome RunBurger(const fs::path& dir, const std::string& args, const std::string& before = "") {
    auto errFile = dir / "stderr.txt";
    std::string cmd = before + "'" + BURGER_BINARY + "' " + args + " 2> '" + errFile.string() + "'";
    int status = std::system(cmd.c_str());
    std::ifstream in(errFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(GzipCommand, CompressesAndDecompressesFilesWithABarForLargeOnes) {
    auto dir = FreshDataDir("gzip-cli");
    std::string chunk;
    for (int i = 0; i < 4000; ++i) chunk += "order " + std::to_string(i) + " served\n";
    std::string text;
    while (text.size() < 9'000'000) text += chunk;
    std::ofstream(dir / "big.txt", std::ios::binary) << text;
    std::ofstream(dir / "small.txt", std::ios::binary) << "two burgers";
    auto q = [&](const char* name) { return "'" + (dir / name).string() + "'"; };

    auto packed = RunBurger(dir, "--gzip " + q("big.txt") + " " + q("big.gz"));
    EXPECT_EQ(packed.exitCode, 0) << packed.err;
    EXPECT_NE(packed.err.find("100%"), std::string::npos) << packed.err;
    EXPECT_LT(fs::file_size(dir / "big.gz"), text.size() / 4);
    auto unpacked = RunBurger(dir, "--gunzip " + q("big.gz") + " " + q("big.out"));
    EXPECT_EQ(unpacked.exitCode, 0) << unpacked.err;
    EXPECT_EQ(Read(dir / "big.out"), text);

    auto quiet = RunBurger(dir, "--gzip " + q("small.txt") + " " + q("small.gz"));
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
    ASSERT_EQ(RunBurger(dir, "--gunzip " + q("small.gz") + " " + q("small.out")).exitCode, 0);
    EXPECT_EQ(Read(dir / "small.out"), "two burgers");

    // Not gzip: a clear failure, and no output file.
    auto bad = RunBurger(dir, "--gunzip " + q("small.txt") + " " + q("bad.out"));
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("not a valid gzip file"), std::string::npos) << bad.err;
    EXPECT_FALSE(fs::exists(dir / "bad.out"));
    EXPECT_EQ(RunBurger(dir, "--gzip " + q("small.txt")).exitCode, 2);
    fs::remove_all(dir);
}

// The command line as a script would meet it: exit codes as gzip's (0 done,
// 1 failed with OUT as it was, 2 written with a warning), and a run stopped by
// a file-size limit cleans up after itself.
TEST(GzipCommand, ExitCodesFollowGzipAndNothingButAPlainFileIsReplaced) {
    auto dir = FreshDataDir("gzip-cli-edges");
    auto q = [&](const std::string& name) { return "'" + (dir / name).string() + "'"; };
    std::ofstream(dir / "order.txt", std::ios::binary) << "one burger, two fries";
    ASSERT_EQ(RunBurger(dir, "--gzip " + q("order.txt") + " " + q("order.gz")).exitCode, 0);
    const std::string packed = Read(dir / "order.gz");

    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const char* flag : {"--gzip ", "--gunzip "}) {
        auto r = RunBurger(dir, flag + q(flag[3] == 'z' ? "order.txt" : "order.gz") + " " + q("pipe"));
        EXPECT_EQ(r.exitCode, 1) << flag;
        EXPECT_NE(r.err.find("is not a regular file"), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    }

    struct Case {
        const char* name;
        std::string tail;
        int exitCode;
        const char* says;
    };
    for (const Case& c : {Case{"zero padding", std::string(512, '\0'), 0, ""},
                          Case{"trailing garbage", "garbage", 2, "trailing garbage ignored"}}) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / "tailed.gz", std::ios::binary) << packed + c.tail;
        fs::remove(dir / "tailed.txt");
        auto r = RunBurger(dir, "--gunzip " + q("tailed.gz") + " " + q("tailed.txt"));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(Read(dir / "tailed.txt"), "one burger, two fries");
    }

    // 64 KB of noise against a file-size limit of 10 KB: the write fails,
    // and neither the output nor its temporary file is left.
    std::string noise;
    for (unsigned x = 1; noise.size() < 65536; x = x * 1103515245u + 12345u) noise.push_back(char(x >> 16));
    std::ofstream(dir / "noise.bin", std::ios::binary) << noise;
    auto cut = RunBurger(dir, "--gzip " + q("noise.bin") + " " + q("noise.gz"), "ulimit -f 10; ");
    EXPECT_EQ(cut.exitCode, 1) << cut.err;
    EXPECT_NE(cut.err.find("File too large"), std::string::npos) << cut.err;
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("noise.gz"), std::string::npos) << e.path();
    fs::remove_all(dir);
}

}  // namespace

// "-" is standard input or output, as with gzip: a pipe through both ends
// gives back what went in, and each end works with the system's gzip.
TEST(GzipCommand, AMinusReadsStandardInputOrWritesStandardOutput) {
    auto dir = FreshDataDir("gzip-stdio");
    const std::string text = "two burgers, one with cheese\n";
    std::ofstream(dir / "order.txt", std::ios::binary) << text;
    auto q = [&](const char* name) { return "'" + (dir / name).string() + "'"; };
    const std::string burger = std::string("'") + BURGER_BINARY + "'";

    struct Case {
        const char* name;
        std::string command;  // writes plain text into out.txt
    } cases[] = {
        {"file to a pipe and back",
         burger + " --gzip " + q("order.txt") + " - | " + burger + " --gunzip - - > " + q("out.txt")},
        {"from standard input into a file",
         burger + " --gzip - " + q("in.gz") + " < " + q("order.txt") + " && gzip -dc " + q("in.gz") + " > " +
             q("out.txt")},
        {"gzip's output through standard input",
         "gzip -c " + q("order.txt") + " | " + burger + " --gunzip - " + q("out.txt")},
        {"to standard output, read by gzip", burger + " --gzip=" + q("order.txt") + " - | gzip -dc > " + q("out.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "out.txt");
        ASSERT_EQ(std::system(c.command.c_str()), 0) << c.command;
        EXPECT_EQ(Read(dir / "out.txt"), text);
    }
    // No file named "-" is ever made, and a broken stream on standard input fails as a file would.
    EXPECT_FALSE(fs::exists("-"));
    auto broken = RunBurger(dir, "--gunzip - " + q("never.txt") + " < " + q("order.txt"));
    EXPECT_EQ(broken.exitCode, 1) << broken.err;
    EXPECT_FALSE(fs::exists(dir / "never.txt"));
}
