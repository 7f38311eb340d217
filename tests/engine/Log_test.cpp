#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.hpp"

namespace fs = std::filesystem;

namespace {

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
