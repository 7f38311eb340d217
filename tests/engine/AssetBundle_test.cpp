#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "BundleFiles.hpp"
#include "LocalHttpServer.hpp"
#include "TempFolder.hpp"
#include "engine/AssetBundle.hpp"

namespace fs = std::filesystem;

namespace {

class Bundles : public ::testing::Test {
protected:
    std::string WriteArchive(const std::string& bytes) {
        auto p = root / "in.tar.gz";
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    // Every path under the test's folder.
    std::set<std::string> Tree() const {
        std::set<std::string> out;
        for (auto& e : fs::recursive_directory_iterator(root)) out.insert(fs::relative(e.path(), root).string());
        return out;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static std::shared_ptr<BundleLoad> Finish(std::shared_ptr<BundleLoad> load) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!load->Done() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(load->Done());
        return load;
    }
    TempFolder folder{"bundle"};
    const fs::path root = folder.path;
    const fs::path cacheDir = root / "cache";
};

const std::string kScene = "object Banner\n  + Image\n    sprite = ui/banner\n";
const std::string kTable = "<Levels><Level goal=\"10\"/></Levels>";

std::vector<BundleEntry> GoodEntries() {
    return {ManifestOf({"sprites/ui/banner.png", "scenes/Extra.scene", "Levels/Levels.xml"}),
            {"sprites/", "", BundleEntry::Folder},
            {"sprites/ui/banner.png", PngBytes()},
            {"scenes/Extra.scene", kScene},
            {"Levels/Levels.xml", kTable}};
}

TEST_F(Bundles, AGoodBundleUnpacksItsDataFiles) {
    auto archive = WriteArchive(MakeBundle(GoodEntries()));
    auto error = AssetBundle::Unpack(archive, (root / "out").string(), {});
    ASSERT_EQ(error, "");
    EXPECT_EQ(Read(root / "out/sprites/ui/banner.png"), PngBytes());
    EXPECT_EQ(Read(root / "out/scenes/Extra.scene"), kScene);
    EXPECT_EQ(Read(root / "out/Levels/Levels.xml"), kTable);
    EXPECT_FALSE(fs::exists(root / "out/manifest.json"));
}

TEST_F(Bundles, AHostileOrBrokenBundleIsRefusedWithNothingWritten) {
    auto with = [](std::vector<BundleEntry> extra, std::vector<std::string> listed) {
        std::vector<BundleEntry> entries{ManifestOf(listed)};
        entries.insert(entries.end(), extra.begin(), extra.end());
        return MakeBundle(entries);
    };
    const std::string good = MakeBundle(GoodEntries());
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x5a;
    BundleLimits small;
    small.maxFileBytes = 1u << 20;
    small.maxTotalBytes = 1500u << 10;
    struct Case {
        const char* name;
        std::string archive;
        std::string errorPart;
    } cases[] = {
        {"climbs out", with({{"../x", "escaped"}}, {"../x"}), "leave the bundle"},
        {"climbs out deeper", with({{"scenes/../../x.scene", "escaped"}}, {"scenes/../../x.scene"}), "leave the bundle"},
        {"absolute name", with({{"/tmp/x.scene", "escaped"}}, {"/tmp/x.scene"}), "leave the bundle"},
        {"symbolic link", with({{"sprites/a.png", "", BundleEntry::Symlink, "/etc/passwd"}}, {"sprites/a.png"}), "not a plain file"},
        {"hard link", with({{"scenes/a.scene", "x"}, {"scenes/b.scene", "", BundleEntry::Hardlink, "scenes/a.scene"}},
                           {"scenes/a.scene", "scenes/b.scene"}), "not a plain file"},
        {"a program", with({{"tools/run.sh", "#!/bin/sh\nrm -rf ~\n"}}, {"tools/run.sh"}), "not a data file"},
        {"a program in a data folder", with({{"sprites/run.sh", "#!/bin/sh\n"}}, {"sprites/run.sh"}), "not a data file"},
        {"a picture that is not one", with({{"sprites/a.png", "MZ\x90\x00"}}, {"sprites/a.png"}), "not a PNG"},
        {"a table that is not XML", with({{"Levels/Levels.xml", "<Levels>"}}, {"Levels/Levels.xml"}), "not well-formed XML"},
        {"a scene that is not text", with({{"scenes/a.scene", std::string("ab\0cd", 5)}}, {"scenes/a.scene"}), "not UTF-8"},
        {"unlisted file", with({{"scenes/a.scene", "x"}}, {}), "does not list exactly"},
        {"listed but missing", with({}, {"scenes/a.scene"}), "does not list exactly"},
        {"no manifest", MakeBundle({{"scenes/a.scene", "x"}}), "no manifest.json"},
        {"gzip bomb", with({{"scenes/big.scene", std::string(4u << 20, ' ')}}, {"scenes/big.scene"}), "larger than"},
        {"too much in all", with({{"scenes/a.scene", std::string(800u << 10, ' ')}, {"scenes/b.scene", std::string(800u << 10, ' ')}},
                                 {"scenes/a.scene", "scenes/b.scene"}), "more than"},
        {"corrupt gzip", flipped, ""},
        {"cut short", good.substr(0, good.size() / 2), ""},
        {"bare tar", MakeBundle(GoodEntries(), false), "gzip"},
        {"not an archive", "hello", ""},
    };
    fs::create_directories(cacheDir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = Tree();
        auto archive = WriteArchive(c.archive);
        before.insert("in.tar.gz");
        auto error = AssetBundle::Unpack(archive, (root / "cache/out").string(), small);
        EXPECT_NE(error, "");
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(Tree(), before);
        EXPECT_FALSE(fs::exists("/tmp/x.scene") && Read("/tmp/x.scene") == "escaped");
    }
}

TEST_F(Bundles, CacheNamesAreHashesOfLocationAndVersion) {
    const std::string evil = "http://x/../../etc/passwd?a=b";
    auto key = AssetBundle::CacheKey(evil, 1);
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(key, AssetBundle::CacheKey(evil, 1));
    EXPECT_NE(key, AssetBundle::CacheKey(evil, 2));
    EXPECT_NE(key, AssetBundle::CacheKey("http://x/other", 1));
}

TEST_F(Bundles, DownloadedOnceThenTakenFromTheCache) {
    LocalHttpServer server;
    server.Add("/good.bundle", {200, MakeBundle(GoodEntries())});
    server.Add("/broken.bundle", {200, "not an archive"});
    BundleCache cache(cacheDir.string());
    ASSERT_TRUE(cache.Ready());
    const std::string url = server.Url("/good.bundle");
    EXPECT_FALSE(cache.Has(url, 1));

    auto first = Finish(cache.Load(url, 1));
    ASSERT_TRUE(first->ok()) << first->error();
    EXPECT_FALSE(first->fromCache());
    EXPECT_EQ(Read(fs::path(first->folder()) / "scenes/Extra.scene"), kScene);
    EXPECT_TRUE(cache.Has(url, 1));
    EXPECT_EQ(server.Hits("/good.bundle"), 1);
    first.reset();

    auto again = Finish(cache.Load(url, 1));
    ASSERT_TRUE(again->ok()) << again->error();
    EXPECT_TRUE(again->fromCache());
    EXPECT_EQ(server.Hits("/good.bundle"), 1);
    EXPECT_EQ(Read(fs::path(again->folder()) / "Levels/Levels.xml"), kTable);
    // Another version is another bundle.
    EXPECT_FALSE(cache.Has(url, 2));

    // Failures leave nothing in the cache but what was there.
    auto before = Tree();
    struct Case {
        std::string location, errorPart;
    } cases[] = {
        {server.Url("/missing.bundle"), "404"},
        {server.Url("/broken.bundle"), "not a readable bundle"},
        {"file:///etc/passwd", "only http and https"},
        {"ftp://example.com/a.bundle", "only http and https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        auto load = Finish(cache.Load(c.location, 1));
        EXPECT_FALSE(load->ok());
        EXPECT_NE(load->error().find(c.errorPart), std::string::npos) << load->error();
        EXPECT_EQ(Tree(), before);
    }
}

TEST_F(Bundles, ASilentServerIsCancelledWhenTheLoadIsDropped) {
    LocalHttpServer server;
    server.Add("/silent", {200, "", true});
    BundleCache cache(cacheDir.string());
    ASSERT_TRUE(cache.Ready());
    auto load = cache.Load(server.Url("/silent"), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(load->Done());
    const auto start = std::chrono::steady_clock::now();
    load.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(fs::is_empty(cacheDir));
}

}  // namespace
