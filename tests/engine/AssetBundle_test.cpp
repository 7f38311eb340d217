/*
 * Tests unpacking of bundles and the download cache built on top of it. Archives are made in
 * memory, written to a temporary folder or served by a local HTTP server, and the results are
 * judged by what is on disk afterwards as well as by the error text. The first fixture covers
 * Unpack, cache keys and loads; a load runs in the background and is polled until it is done. The
 * second fills a cache folder by hand with files of chosen size and age to test pruning, and
 * checks that a dropped bundle is fetched again.
 */
#include <gtest/gtest.h>

#include <locale.h>
#include <signal.h>

#include <cerrno>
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
    // Reuses one file name, so each call replaces the previous archive. The temporary stream is
    // closed before the path is returned, so the reader sees the whole file.
    std::string WriteArchive(const std::string& bytes) {
        auto p = root / "in.tar.gz";
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    // Every path under the test's folder.
    std::set<std::string> Tree() const {
        // Paths are relative to the test folder and include folders, so comparing two of these
        // sets also shows a stray empty folder. Changed contents don't show.
        std::set<std::string> out;
        for (auto& e : fs::recursive_directory_iterator(root)) out.insert(fs::relative(e.path(), root).string());
        return out;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Polls a background load. The 20 second limit turns a load that hangs into a failed
    // expectation instead of a test run that never ends.
    static std::shared_ptr<BundleLoad> Finish(std::shared_ptr<BundleLoad> load) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!load->Done() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(load->Done());
        return load;
    }
    TempFolder folder{"bundle"};
    // Members are initialised in the order they are declared, so folder must stay above root, and
    // root above cacheDir.
    const fs::path root = folder.path;
    const fs::path cacheDir = root / "cache";
};

const std::string kScene = "object Banner\n  + Image\n    sprite = ui/banner\n";
const std::string kTable = "<Levels><Level goal=\"10\"/></Levels>";

std::vector<BundleEntry> GoodEntries() {
    // The manifest lists the files only: neither the "sprites/" folder entry nor manifest.json
    // itself has to appear in it.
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
    // The manifest is read to check the bundle but is not unpacked with the data.
    EXPECT_FALSE(fs::exists(root / "out/manifest.json"));
}

TEST_F(Bundles, AHostileOrBrokenBundleIsRefusedWithNothingWritten) {
    // Puts a manifest naming the listed files in front of the extra entries. The two are passed
    // separately so that a case can make them disagree; the others list what they hold, so they
    // are refused for their own fault and not for a bad manifest.
    auto with = [](std::vector<BundleEntry> extra, std::vector<std::string> listed) {
        std::vector<BundleEntry> entries{ManifestOf(listed)};
        entries.insert(entries.end(), extra.begin(), extra.end());
        return MakeBundle(entries);
    };
    const std::string good = MakeBundle(GoodEntries());
    std::string flipped = good;
    // Damages a single byte in the middle of an otherwise good archive.
    flipped[flipped.size() / 2] ^= 0x5a;
    // Lowered limits keep the oversized cases small. 4 MiB of blanks exceeds the 1 MiB allowed per
    // file though it compresses to very little. Two files of 800 KiB each pass that limit but add
    // up to 1600 KiB, over the 1500 KiB allowed in total.
    BundleLimits small;
    small.maxFileBytes = 1u << 20;
    small.maxTotalBytes = 1500u << 10;
    struct Case {
        std::string name;
        std::string archive;
        std::string errorPart;
    };
    // The errorPart ties each refusal to its reason, so a case can't pass because some other check
    // happened to fail. Where the damage may surface in different ways, as with a flipped byte or
    // a cut, it is left empty: find then returns 0 for whatever message came, and only the
    // presence of an error counts. A gzip trailer is eight bytes, a checksum and a length, so
    // cutting one to eight bytes leaves the compressed data whole and only the trailer can give
    // the cut away.
    std::vector<Case> cases =
        {
            {"climbs out", with({{"../x", "escaped"}}, {"../x"}), "leave the bundle"},
            {"climbs out deeper", with({{"scenes/../../x.scene", "escaped"}}, {"scenes/../../x.scene"}),
             "leave the bundle"},
            {"absolute name", with({{"/tmp/x.scene", "escaped"}}, {"/tmp/x.scene"}), "leave the bundle"},
            {"symbolic link", with({{"sprites/a.png", "", BundleEntry::Symlink, "/etc/passwd"}}, {"sprites/a.png"}),
             "not a plain file"},
            {"hard link",
             with({{"scenes/a.scene", "x"}, {"scenes/b.scene", "", BundleEntry::Hardlink, "scenes/a.scene"}},
                  {"scenes/a.scene", "scenes/b.scene"}),
             "not a plain file"},
            {"a program", with({{"tools/run.sh", "#!/bin/sh\nrm -rf ~\n"}}, {"tools/run.sh"}), "not a data file"},
            {"a program in a data folder", with({{"sprites/run.sh", "#!/bin/sh\n"}}, {"sprites/run.sh"}),
             "not a data file"},
            {"a picture that is not one", with({{"sprites/a.png", "MZ\x90\x00"}}, {"sprites/a.png"}), "not a PNG"},
            {"a table that is not XML", with({{"Levels/Levels.xml", "<Levels>"}}, {"Levels/Levels.xml"}),
             "not well-formed XML"},
            {"a scene that is not text", with({{"scenes/a.scene", std::string("ab\0cd", 5)}}, {"scenes/a.scene"}),
             "not UTF-8"},
            {"unlisted file", with({{"scenes/a.scene", "x"}}, {}),
             "manifest.json does not list \"scenes/a.scene\", which the bundle holds"},
            {"listed but missing", with({}, {"scenes/a.scene"}),
             "manifest.json lists \"scenes/a.scene\", which the bundle does not hold"},
            {"no manifest", MakeBundle({{"scenes/a.scene", "x"}}), "no manifest.json"},
            {"gzip bomb", with({{"scenes/big.scene", std::string(4u << 20, ' ')}}, {"scenes/big.scene"}),
             "larger than"},
            {"too much in all",
             with({{"scenes/a.scene", std::string(800u << 10, ' ')}, {"scenes/b.scene", std::string(800u << 10, ' ')}},
                  {"scenes/a.scene", "scenes/b.scene"}),
             "more than"},
            {"corrupt gzip", flipped, ""},
            {"cut short", good.substr(0, good.size() / 2), ""},
            {"bare tar", MakeBundle(GoodEntries(), false), "gzip"},
            {"not an archive", "hello", ""},
            // Folders are entries too: each costs a header to read.
            {"a flood of folders",
             [] {
        std::vector<BundleEntry> entries{ManifestOf({})};
        // 4500 folders pass the limit of 4000 entries without holding a single byte of data.
        for (int i = 0; i < 4500; ++i)
            entries.push_back({"scenes/f" + std::to_string(i) + "/", "", BundleEntry::Folder});
        return MakeBundle(entries);
             }(),
             "more than 4000 entries"},
            // A small file that would decode to a gigabyte of pixels.
            {"a picture too large to draw",
             with({{"sprites/huge.png", PngHeader(16000, 16000) + "IDAT"}}, {"sprites/huge.png"}),
             "16000x16000 pixels"},
            {"a picture too wide", with({{"sprites/wide.png", PngHeader(4097, 1)}}, {"sprites/wide.png"}), "4097x1"},
            // Each picture may be drawn, but all of them together would fill gigabytes.
            {"many big pictures",
             [&] {
        // At four bytes a pixel, 4096 x 4096 takes 67,108,864 bytes. Four such pictures come to
        // exactly 268,435,456, the limit, so it takes the fifth to go over. A side of 4096 is
        // itself accepted, while 4097 in the case above is not.
        std::vector<BundleEntry> pictures;
        std::vector<std::string> names;
        for (int i = 0; i < 5; ++i) {
            names.push_back("sprites/big" + std::to_string(i) + ".png");
            pictures.push_back({names.back(), PngHeader(4096, 4096) + "IDAT"});
        }
        return with(pictures, names);
             }(),
             "the bundle's pictures decode to more than 268435456 bytes"},
                      {"a picture with no size",
                       with({{"sprites/a.png", std::string("\x89PNG\r\n\x1a\n", 8) + "pixels"}}, {"sprites/a.png"}),
                       "no size"},
                      };
    // A server or a connection that cuts the last bytes of the gzip trailer.
    for (size_t cut = 1; cut <= 8; ++cut) cases.push_back({"trailer cut short", good.substr(0, good.size() - cut), ""});
    // Created before the first Tree(), so the folder is part of both sets compared below.
    fs::create_directories(cacheDir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = Tree();
        auto archive = WriteArchive(c.archive);
        // The first round takes its snapshot before the archive exists; in later rounds the name
        // is already in the set and this changes nothing.
        before.insert("in.tar.gz");
        // The target lies two levels below the test folder, so a name such as "../x" would land in
        // root/cache, where Tree() still sees it. The target folder itself must not be left behind
        // either.
        auto error = AssetBundle::Unpack(archive, (root / "cache/out").string(), small);
        EXPECT_NE(error, "");
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(Tree(), before);
        // An absolute name would land outside the test folder, where Tree() can't see it.
        // Comparing the contents keeps an unrelated file of the same name from failing the test.
        EXPECT_FALSE(fs::exists("/tmp/x.scene") && Read("/tmp/x.scene") == "escaped");
    }
}

TEST_F(Bundles, NamesAreReadAsUtf8WhateverTheLocale) {
    // Written as tar does under a UTF-8 locale; read under the plain C locale, as the game runs.
    const std::string name = "sprites/ui/\xe8\x8f\x9c\xe5\x8d\x95.png";  // 菜单
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    ASSERT_TRUE(utf8);
    // uselocale changes the locale of this thread only, so the archive is written under UTF-8
    // while the global locale stays as it was.
    locale_t before = uselocale(utf8);
    const std::string bytes = MakeBundle({ManifestOf({name}), {name, PngBytes()}});
    // The previous locale goes back first, because a locale object must not be freed while a
    // thread still uses it.
    uselocale(before);
    freelocale(utf8);
    // Called with a null pointer, setlocale only reports. If the global locale were not plain C,
    // the unpacking below would prove nothing.
    ASSERT_EQ(std::string(setlocale(LC_CTYPE, nullptr)), "C");
    auto archive = WriteArchive(bytes);
    ASSERT_EQ(AssetBundle::Unpack(archive, (root / "out").string(), {}), "");
    EXPECT_EQ(Read(root / "out" / name), PngBytes());
}

TEST_F(Bundles, RefusalsQuoteAHostileNameInPart) {
    // The name is over 100,000 characters long, yet the message must stay under 400 and still show
    // both the beginning and the end, so that a reader can recognise the file and its extension.
    const std::string name = "scenes/" + std::string(100000, 'x') + ".exe";
    auto archive = WriteArchive(MakeBundle({ManifestOf({name}), {name, "x"}}));
    auto error = AssetBundle::Unpack(archive, (root / "out").string(), {});
    EXPECT_NE(error.find("not a data file"), std::string::npos) << error.substr(0, 300);
    EXPECT_LT(error.size(), 400u);
    EXPECT_NE(error.find("scenes/xxx"), std::string::npos) << error;
    EXPECT_NE(error.find("xxx.exe"), std::string::npos) << error;
}

TEST_F(Bundles, CacheNamesAreHashesOfLocationAndVersion) {
    const std::string evil = "http://x/../../etc/passwd?a=b";
    auto key = AssetBundle::CacheKey(evil, 1);
    // Sixteen hexadecimal digits and nothing else: no slash or dot from the location can reach a
    // path in the cache. The same location and version must give the same key, or a cached bundle
    // would not be found again.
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
    // Lets go of the first load, so the next one has to find the bundle in the cache folder and
    // not through an object that is still held.
    first.reset();

    auto again = Finish(cache.Load(url, 1));
    ASSERT_TRUE(again->ok()) << again->error();
    EXPECT_TRUE(again->fromCache());
    // The count is still 1, which shows that the second load sent no request for the bundle;
    // fromCache alone would only be the loader's own word.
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
    // Gives the request time to get under way, so that what is dropped is a load in progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(load->Done());
    const auto start = std::chrono::steady_clock::now();
    // This is the test's only reference. Dropping it must end the transfer promptly instead of
    // waiting for the server, and by the time it returns the partial download must be gone from
    // the cache folder.
    load.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(fs::is_empty(cacheDir));
}

}  // namespace

namespace {

// Builds cache contents directly on disk. It relies on the cache's naming: the key plus ".bundle"
// for an archive and the bare key for its unpacked folder, with version 1 throughout.
class BundleCacheFiles : public ::testing::Test {
protected:
    fs::path ArchiveOf(const std::string& location) const {
        return cacheDir / (AssetBundle::CacheKey(location, 1) + ".bundle");
    }
    // An archive of that size, last used that many hours ago, with its unpacked files.
    void Put(const std::string& location, uint64_t bytes, int hoursAgo) const {
        const fs::path archive = ArchiveOf(location);
        std::ofstream(archive, std::ios::binary) << "x";
        // Stretching a one-byte file gives it the wanted size without writing megabytes. The time
        // is set afterwards, because writing and resizing would both move it to now.
        fs::resize_file(archive, bytes);
        fs::last_write_time(archive, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
        fs::create_directories(cacheDir / AssetBundle::CacheKey(location, 1) / "scenes");
    }
    // A process id that no process has now.
    static pid_t DeadPid() {
        // Signal 0 delivers nothing and only checks that the process exists. ESRCH is the one
        // answer that means it does not; a process owned by someone else gives EPERM and is passed
        // over. The result is 0 if no free id is found, so callers must check for that.
        for (pid_t pid = 4000000; pid > 1000; --pid)
            if (::kill(pid, 0) != 0 && errno == ESRCH) return pid;
        return 0;
    }
    TempFolder folder{"bundle-cache"};
    const fs::path cacheDir = folder.path / "bundles";
};

TEST_F(BundleCacheFiles, PruningKeepsWhatThisStartNamesAndTheNewestOfTheRestWithinTheCap) {
    // The cache comes before the Put calls: the fixture only names this folder and doesn't create
    // it, and Put opens its archive there.
    BundleCache cache(cacheDir.string());
    ASSERT_TRUE(cache.Ready());
    const uint64_t mb = 1u << 20;
    Put("http://x/named", 30 * mb, 100);  // named now: kept however old
    Put("http://x/old", 20 * mb, 50);
    Put("http://x/older", 20 * mb, 60);
    Put("http://x/recent", 20 * mb, 1);
    const pid_t dead = DeadPid();
    ASSERT_NE(dead, 0);
    // What a killed run left: a half-written archive and a half-unpacked folder.
    const std::string stale = std::to_string(dead) + "-0";
    std::ofstream(cacheDir / (AssetBundle::CacheKey("http://x/recent", 1) + ".bundle.tmp-" + stale)) << "half";
    fs::create_directories(cacheDir / (AssetBundle::CacheKey("http://x/old", 1) + ".tmp-" + stale) / "scenes");
    // Work of a run still going is left alone.
    const fs::path live =
        cacheDir / (AssetBundle::CacheKey("http://x/named", 1) + ".bundle.tmp-" + std::to_string(::getpid()) + "-7");
    std::ofstream(live) << "busy";

    // The named bundle takes 30 of the 64 MB whatever its age. Adding the newest of the rest makes
    // 50, which fits; the next would make 70, so both older ones go.
    cache.Prune({{"http://x/named", 1}}, 64 * mb);

    EXPECT_TRUE(fs::exists(ArchiveOf("http://x/named")));
    EXPECT_TRUE(fs::exists(ArchiveOf("http://x/recent")));
    EXPECT_FALSE(fs::exists(ArchiveOf("http://x/older")));  // the least recently used go first
    EXPECT_FALSE(fs::exists(ArchiveOf("http://x/old")));  // 30 + 20 + 20 > 64 MB
    EXPECT_TRUE(fs::exists(live));
    std::set<std::string> left;
    for (auto& e : fs::directory_iterator(cacheDir)) left.insert(e.path().filename().string());
    const std::set<std::string> expected = {
        AssetBundle::CacheKey("http://x/named", 1),  // its files, unpacked again anyway
        ArchiveOf("http://x/named").filename().string(), ArchiveOf("http://x/recent").filename().string(),
        live.filename().string()};
    // Comparing the whole folder also covers what the checks above don't name: both stale
    // leftovers are gone, and so are the unpacked files of the three bundles not named, even of
    // the one whose archive was kept.
    EXPECT_EQ(left, expected);
}

TEST_F(BundleCacheFiles, ADroppedBundleIsDownloadedAgain) {
    LocalHttpServer server;
    server.Add("/b.bundle",
               {200, MakeBundle({ManifestOf({"scenes/Extra.scene"}), {"scenes/Extra.scene", "object A\n"}})});
    BundleCache cache(cacheDir.string());
    ASSERT_TRUE(cache.Ready());
    const std::string url = server.Url("/b.bundle");
    auto wait = [](std::shared_ptr<BundleLoad> load) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!load->Done() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return load;
    };
    auto first = wait(cache.Load(url, 1));
    ASSERT_TRUE(first->ok()) << first->error();
    // Copied out as a string, because the load that owns the path is released on the next line.
    const std::string files = first->folder();
    first.reset();
    // Takes the path of the unpacked files, yet the archive has to go too: Has must turn false,
    // and the second load must reach the server, which raises the hit count to 2.
    BundleCache::DropFolder(files);
    EXPECT_FALSE(cache.Has(url, 1));
    EXPECT_FALSE(fs::exists(files));
    auto again = wait(cache.Load(url, 1));
    ASSERT_TRUE(again->ok()) << again->error();
    EXPECT_FALSE(again->fromCache());
    EXPECT_EQ(server.Hits("/b.bundle"), 2);
}

}  // namespace
