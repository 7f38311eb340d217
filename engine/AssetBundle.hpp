#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class Download;
class WorkerJob;

// Asset bundles: extra data files (pictures, scene text, tables) fetched from
// a location and laid over assets/ for the rest of the run.
//
// A bundle is one gzip-compressed tar archive. At its root, "manifest.json":
//
//     {"format": 1, "name": "spring-menu", "files": ["sprites/ui/banner.png", "scenes/Extra.scene"]}
//
// names every other file in it. Files sit under sprites/ (.png), scenes/
// (.scene), animations/ (.anim), Levels/ or Characters/ (.xml, .txt, .json),
// at the same relative path they would have under assets/. Entries are plain
// files and folders only; every name is relative, with no "..", no empty part
// and no backslash. Nothing in a bundle is run, and a bundle that breaks any
// of these rules is refused as a whole.
struct BundleLimits {
    std::size_t maxArchiveBytes = 16u << 20;
    uint64_t maxFileBytes = 16u << 20;
    uint64_t maxTotalBytes = 64u << 20;
    std::size_t maxFiles = 2000;
    std::size_t maxEntries = 4000;  // files and folders together
    // What the bundle's pictures decode to, all together (four bytes a pixel,
    // read from their headers): a few kilobytes of compressed one-colour PNGs
    // can claim gigabytes of pixels.
    uint64_t maxPictureBytes = 256u << 20;
    double maxSeconds = 30;
};

namespace AssetBundle {
// Checks the archive and unpacks it into folder (which must not exist yet).
// Returns the error, or "" with every file in place.
std::string Unpack(const std::string& archive, const std::string& folder, const BundleLimits& limits,
                   const std::atomic<bool>* cancel = nullptr);
// The cache's name for a location and version: a hash, so that nothing of the
// location ever reaches a file path.
std::string CacheKey(const std::string& location, int version);
}  // namespace AssetBundle

// One bundle being made ready: taken from the cache when it holds this
// location and version, else downloaded (only http and https) and cached.
// The work runs off the main thread; dropping the last handle cancels it.
class BundleLoad {
public:
    ~BundleLoad();
    BundleLoad(const BundleLoad&) = delete;
    BundleLoad& operator=(const BundleLoad&) = delete;

    bool Done() const { return done_.load(); }
    void Cancel();
    // Once Done():
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    const std::string& folder() const { return folder_; }  // the unpacked files
    bool fromCache() const { return fromCache_; }

private:
    friend class BundleCache;
    BundleLoad() = default;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    bool ok_ = false;
    bool fromCache_ = false;
    std::string error_, folder_;
    std::shared_ptr<Download> download_;
    std::unique_ptr<WorkerJob> job_;  // counted until the load is dropped
    std::thread worker_;
};

// The cache folder: <key>.bundle holds a bundle's archive, <key>/ its files.
class BundleCache {
public:
    // Archives of bundles not named at this start are kept while all the
    // archives together stay within this; the least recently used go first.
    static constexpr uint64_t kMaxBytes = 64u << 20;

    explicit BundleCache(std::string folder);
    // Makes the folder when missing; false when it cannot be made.
    bool Ready();
    bool Has(const std::string& location, int version) const;
    std::shared_ptr<BundleLoad> Load(const std::string& location, int version, BundleLimits limits = {});
    // Forgets a bundle: its archive and its files. The next load downloads it.
    void Drop(const std::string& location, int version);
    // Drop() by the folder of a bundle's files.
    static void DropFolder(const std::string& files);
    // Removes what a run that was killed left behind (half-written archives
    // and folders), the files of every bundle not named in keep (they are
    // unpacked again when needed), and archives not named in keep, least
    // recently used first, until the archives fit within maxBytes.
    void Prune(const std::vector<std::pair<std::string, int>>& keep, uint64_t maxBytes = kMaxBytes);
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};
