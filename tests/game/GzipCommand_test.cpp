#include <gtest/gtest.h>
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

Outcome RunBurger(const fs::path& dir, const std::string& args) {
    auto errFile = dir / "stderr.txt";
    std::string cmd = std::string("'") + BURGER_BINARY + "' " + args + " 2> '" + errFile.string() + "'";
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

}  // namespace
