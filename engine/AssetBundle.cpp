/*
 * Fetches, checks, unpacks and caches bundle archives. A load starts on the calling thread, which
 * looks in the cache and starts a download when needed, then goes on in a worker thread that
 * unpacks the archive and publishes its result by setting a flag last. Unpacking walks the archive
 * entry by entry, stops at the first broken rule and returns the reason as text, where an empty
 * string means success. Archives and folders are built under temporary names and renamed when
 * complete, so a final name never shows half-done work. Pruning later tells leftovers from live
 * work by the process id in those names.
 */
#include "engine/AssetBundle.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "engine/Download.hpp"
#include "engine/Pictures.hpp"
#include "engine/TextUtil.hpp"
#include "engine/WorkerJob.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "manifest.json";
constexpr int kFormat = 1;

// Where each kind of file may sit, as under assets/.
bool AllowedPlace(const std::string& name) {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> places = {
        {"sprites/", {".png"}},
        {"scenes/", {".scene"}},
        {"animations/", {".anim"}},
        {"Levels/", {".xml", ".txt", ".json"}},
        {"Characters/", {".xml", ".txt", ".json"}},
    };
    // Only the last extension counts and case matters: "sprites/ui/banner.png" passes, while
    // "sprites/banner.PNG" and "sprites/.png" (which has no extension at all) do not.
    const std::string ext = fs::path(name).extension().string();
    for (const auto& [folder, exts] : places)
        if (name.rfind(folder, 0) == 0)
            for (const auto& e : exts)
                if (ext == e) return true;
    return false;
}

// Relative, inside the bundle's folder, and spelt the same on every system.
bool SafeName(const std::string& name) {
    // The empty name has to go first, since front() on it is undefined. A backslash is refused
    // because some systems read it as a separator.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // The bound is <= so that the empty part after a trailing slash is still visited: "sprites/"
    // gives "sprites" and then "" ending at size 8, which passes. In "a//b" the empty part ends at
    // 2, before the size of 4, and is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        // A trailing slash (a folder entry) leaves one empty last part.
        if (part.empty() && end != name.size()) return false;
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// An entry's name as the messages quote it: a hostile bundle's names may be
// of any length.
std::string Quoted(const std::string& name) { return Abridged(name, 120); }

// Checks the pattern of lead and continuation bytes, and refuses zero bytes too, so text that
// passes can be handed on as a C string without being cut short.
bool ValidUtf8Text(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == 0) return false;
        // The lead byte's top bits give the number of bytes that follow: 0xC3 >> 5 is 6, so one
        // more is expected. A stray continuation byte such as 0x80 matches no pattern and gives
        // -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text is refused before the loop below reads past it.
        if (extra < 0 || i + size_t(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + size_t(k)]) >> 6) != 0x2) return false;
        i += size_t(extra) + 1;
    }
    return true;
}

// The file's bytes must be what its name says it is.
std::string CheckContent(const std::string& fullName, const std::string& bytes) {
    // Messages carry the shortened name, but the extension is taken from the full one, as
    // shortening could lose it.
    const std::string name = Quoted(fullName);
    const std::string ext = fs::path(fullName).extension().string();
    if (ext == ".png") {
        if (Pictures::FormatOf(bytes) != "png") return name + " is not a PNG picture";
        if (auto why = Pictures::Refusal(bytes); !why.empty()) return name + ": " + why;
        return "";
    }
    if (!ValidUtf8Text(bytes)) return name + " is not UTF-8 text";
    if (ext == ".xml" && !pugi::xml_document().load_buffer(bytes.data(), bytes.size()))
        return name + " is not well-formed XML";
    // With false as the last argument the parser throws nothing and marks a failed parse as
    // discarded. An exception escaping here would end the process, since this runs on a worker
    // thread.
    if (ext == ".json" && nlohmann::json::parse(bytes, nullptr, false).is_discarded()) return name + " is not JSON";
    return "";
}

// Frees the reader on every return path of UnpackInto, which has many.
struct ArchiveReader {
    archive* a = archive_read_new();
    ~ArchiveReader() { archive_read_free(a); }
};

// The library leaves its error text unset on some failures (a gzip trailer cut short).
std::string ArchiveError(archive* a) {
    const char* text = archive_error_string(a);
    return text && *text ? text : "the archive ends early or is damaged";
}

std::string WriteNew(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return "cannot make " + path.parent_path().string() + ": " + ec.message();
    // Never through a link, never over a file already there.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // O_EXCL makes an existing name an error, so two entries that differ in spelling but land on
    // one file (on a file system that ignores case) are refused, not merged.
    if (fd < 0) return "cannot write " + path.string();
    size_t done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped. On
        // failure the partial file stays; Unpack removes the whole working folder.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            return "cannot write " + path.string();
        }
        done += size_t(n);
    }
    // Some write errors are only reported on close, so its result decides too.
    return ::close(fd) == 0 ? "" : "cannot write " + path.string();
}

// Entry names are UTF-8: the library converts them to the calling thread's
// locale, which for this thread alone is made a UTF-8 one, whatever the
// process runs under.
struct Utf8Locale {
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    // uselocale returns the thread's former locale, which the destructor puts back before freeing
    // the new one: a locale still in use must not be freed. If the UTF-8 locale can't be made, the
    // thread's locale is left alone.
    locale_t before = utf8 ? uselocale(utf8) : locale_t(0);
    ~Utf8Locale() {
        if (!utf8) return;
        uselocale(before);
        freelocale(utf8);
    }
};

// Expects a fresh folder and leaves what it wrote there on failure; cleaning up is the caller's
// part. Limits are tested as the archive is read, the manifest's list only after the last entry,
// so the manifest may sit anywhere in the archive.
std::string UnpackInto(const std::string& archivePath, const fs::path& folder, const BundleLimits& limits,
                       const std::atomic<bool>* cancel) {
    Utf8Locale locale;
    ArchiveReader r;
    archive_read_support_filter_gzip(r.a);
    archive_read_support_format_tar(r.a);
    // Names are read as UTF-8 whatever the process's locale.
    archive_read_set_format_option(r.a, "tar", "hdrcharset", "UTF-8");
    if (archive_read_open_filename(r.a, archivePath.c_str(), 64 * 1024) != ARCHIVE_OK)
        return "not a readable bundle: " + ArchiveError(r.a);
    // The library counts the plain byte source as a filter as well, so an uncompressed tar has a
    // count of 1 and a gzip one 2.
    if (archive_filter_count(r.a) < 2 || archive_filter_code(r.a, 0) != ARCHIVE_FILTER_GZIP)
        return "not a gzip-compressed bundle";

    std::set<std::string> seen;
    std::string manifestText;
    bool haveManifest = false;
    uint64_t total = 0, pictureBytes = 0;
    size_t entries = 0;
    archive_entry* entry = nullptr;
    while (true) {
        // Cancelling is noticed between entries, so an entry already being read is finished first.
        if (cancel && cancel->load()) return "cancelled";
        int rc = archive_read_next_header(r.a, &entry);
        if (rc == ARCHIVE_EOF) break;
        // Warnings from the library count as failures too: only a clean header is accepted.
        if (rc != ARCHIVE_OK) return "a broken bundle: " + ArchiveError(r.a);
        // Folders count too: each costs a header to read, and a few megabytes
        // of them would take seconds on every launch.
        if (++entries > limits.maxEntries) return "more than " + std::to_string(limits.maxEntries) + " entries";
        const char* utf8 = archive_entry_pathname_utf8(entry);
        // A name the library can't convert comes back null; it becomes "" here, which SafeName
        // refuses.
        std::string name = utf8 ? utf8 : "";
        if (!ValidUtf8Text(name)) return "an entry's name is not UTF-8 text";
        if (!SafeName(name)) return "an entry named \"" + Quoted(name) + "\" would leave the bundle's folder";
        const auto type = archive_entry_filetype(entry);
        // Link targets are tested apart from the type, because a tar hard link can carry the type
        // of a regular file.
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || (type != AE_IFREG && type != AE_IFDIR))
            return "an entry \"" + Quoted(name) + "\" is not a plain file";
        // Folder entries make nothing on disk. WriteNew creates the parents a file needs, so an
        // empty folder in the archive simply vanishes.
        if (type == AE_IFDIR) continue;
        if (name.back() == '/') return "an entry \"" + Quoted(name) + "\" is not a plain file";
        // The manifest is in this set as well: with a limit of 2000, a bundle holds at most 1999
        // data files.
        if (seen.size() >= limits.maxFiles) return "more than " + std::to_string(limits.maxFiles) + " files";
        if (!seen.insert(name).second) return "the entry \"" + Quoted(name) + "\" comes twice";
        const bool isManifest = name == kManifest;
        if (!isManifest && !AllowedPlace(name))
            return "the entry \"" + Quoted(name) + "\" is not a data file this game reads";
        const la_int64_t declared = archive_entry_size(entry);
        // Tested before the reserve below, so a header's claim can't ask for more memory than the
        // limit. The negative case comes first, as the cast would turn it into a huge number.
        if (declared < 0 || uint64_t(declared) > limits.maxFileBytes)
            return "the entry \"" + Quoted(name) + "\" is larger than " + std::to_string(limits.maxFileBytes) +
                " bytes";
        if (total + uint64_t(declared) > limits.maxTotalBytes)
            return "the bundle unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes";
        std::string bytes;
        bytes.reserve(size_t(declared));
        char buf[64 * 1024];
        la_ssize_t n;
        while ((n = archive_read_data(r.a, buf, sizeof buf)) > 0) {
            // Checked before appending, so the buffer never grows past the declared size that the
            // limits were tested against.
            if (bytes.size() + size_t(n) > uint64_t(declared))
                return "the entry \"" + Quoted(name) + "\" is longer than it says";
            bytes.append(buf, size_t(n));
        }
        if (n < 0) return "a broken bundle: " + ArchiveError(r.a);
        total += bytes.size();
        // The manifest counts towards the total size but is kept in memory and never written to
        // the folder.
        if (isManifest) {
            manifestText = std::move(bytes);
            haveManifest = true;
            continue;
        }
        if (auto bad = CheckContent(name, bytes); !bad.empty()) return bad;
        if (Pictures::FormatOf(bytes) == "png") {
            const Pictures::Size size = Pictures::SizeOf(bytes);
            // Widened to 64 bits before multiplying, so large dimensions don't overflow. A single
            // 8192 x 8192 picture is 268435456 bytes, exactly the default limit of 256 << 20, and
            // still passes; one more pixel is refused.
            pictureBytes += uint64_t(size.width) * uint64_t(size.height) * 4;
            if (pictureBytes > limits.maxPictureBytes)
                return "the bundle's pictures decode to more than " + std::to_string(limits.maxPictureBytes) + " bytes";
        }
        if (auto failed = WriteNew(folder / name, bytes); !failed.empty()) return failed;
    }
    if (!haveManifest) return std::string("the bundle has no ") + kManifest;
    auto manifest = nlohmann::json::parse(manifestText, nullptr, false);
    // The order matters: contains() guards each [] lookup, which on this non-const value would
    // insert a null for a missing key.
    if (!manifest.is_object() || !manifest.contains("format") || manifest["format"] != kFormat ||
        !manifest.contains("files") || !manifest["files"].is_array())
        return std::string(kManifest) + " is not a format 1 manifest with a list of files";
    std::set<std::string> listed;
    for (const auto& f : manifest["files"]) {
        if (!f.is_string()) return std::string(kManifest) + " lists something that is not a file name";
        listed.insert(f.get<std::string>());
    }
    // The manifest doesn't list itself. Since it is taken out here, a manifest that names
    // "manifest.json" among its files fails the second comparison below.
    seen.erase(kManifest);
    // Both directions are compared, so the two sets must be equal. Names listed twice collapse in
    // the set and do no harm.
    for (const auto& f : seen)
        if (!listed.count(f)) return std::string(kManifest) + " does not list \"" + f + "\", which the bundle holds";
    for (const auto& f : listed)
        if (!seen.count(f)) return std::string(kManifest) + " lists \"" + f + "\", which the bundle does not hold";
    return "";
}

void RemoveQuietly(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
}

constexpr const char* kTempMark = ".tmp-";

// A name next to target that no other run uses.
fs::path TempBeside(const fs::path& target) {
    // Atomic because loads run on several threads. The process id keeps runs apart, the counter
    // keeps names within one run apart.
    static std::atomic<unsigned> counter{0};
    return target.string() + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The process that made a temporary name, or 0 when the name is no such name.
pid_t TempOwner(const std::string& name) {
    // For "0123456789abcdef.bundle.tmp-4321-0" the digits after the mark give 4321, and the '-'
    // after them is required. Must stay in step with the format TempBeside writes.
    const auto mark = name.rfind(kTempMark);
    if (mark == std::string::npos) return 0;
    const char* digits = name.c_str() + mark + std::char_traits<char>::length(kTempMark);
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    return end != digits && *end == '-' && pid > 0 ? pid_t(pid) : 0;
}

// Signal 0 delivers nothing and only asks whether the process exists. EPERM means it exists but
// belongs to another user, so it counts as running.
bool Running(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

// Matches exactly what CacheKey produces, 16 lowercase hex digits. Prune uses it to leave foreign
// files in the cache folder alone.
bool IsKey(const std::string& name) {
    return name.size() == 16 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

namespace AssetBundle {

std::string Unpack(const std::string& archive, const std::string& folder, const BundleLimits& limits,
                   const std::atomic<bool>* cancel) {
    std::error_code ec;
    if (fs::exists(folder, ec)) return "the folder " + folder + " is already there";
    // The working folder sits beside the target, so the rename stays within one file system and
    // puts the files in place in one step.
    const fs::path work = TempBeside(folder);
    fs::create_directories(work, ec);
    if (ec) return "cannot make " + work.string() + ": " + ec.message();
    std::string error = UnpackInto(archive, work, limits, cancel);
    if (error.empty()) {
        fs::rename(work, folder, ec);
        if (ec) error = "cannot move the bundle into place: " + ec.message();
    }
    if (!error.empty()) RemoveQuietly(work);
    return error;
}

std::string CacheKey(const std::string& location, int version) {
    // FNV-1a over the location and version, 64 bits as hex.
    uint64_t h = 1469598103934665603ull;
    // The line break keeps the two parts apart: without it, location "a1" with version 2 and
    // location "a" with version 12 would both hash "a12".
    const std::string text = location + '\n' + std::to_string(version);
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen digits and the terminating zero; the zero padding keeps every key at the length
    // IsKey expects.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

}  // namespace AssetBundle

BundleCache::BundleCache(std::string folder) : folder_(std::move(folder)) {}

bool BundleCache::Ready() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The answer comes from looking at the folder, not from the creation error, so a folder that
    // already exists is fine.
    return fs::is_directory(folder_, ec);
}

bool BundleCache::Has(const std::string& location, int version) const {
    std::error_code ec;
    // Only the archive decides. An unpacked folder without its archive doesn't count as cached, as
    // Load always unpacks from the archive.
    return fs::is_regular_file(fs::path(folder_) / (AssetBundle::CacheKey(location, version) + ".bundle"), ec);
}

void BundleCache::Drop(const std::string& location, int version) {
    DropFolder((fs::path(folder_) / AssetBundle::CacheKey(location, version)).string());
}

void BundleCache::DropFolder(const std::string& files) {
    RemoveQuietly(files + ".bundle");
    RemoveQuietly(files);
}

// Folders of bundles not in keep go whatever the size limit, so keep must name each bundle whose
// files are still in use.
void BundleCache::Prune(const std::vector<std::pair<std::string, int>>& keep, uint64_t maxBytes) {
    std::set<std::string> kept;
    for (const auto& [location, version] : keep) kept.insert(AssetBundle::CacheKey(location, version));
    struct Archive {
        fs::file_time_type used;
        uint64_t bytes;
        fs::path path;
    };
    std::vector<Archive> others;
    uint64_t total = 0;
    std::error_code ec;
    std::vector<fs::path> gone;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        // Has to come before the key test: a temporary name is no key and would be passed over as
        // a foreign file. Those of a running process are left, as it may still be writing them.
        if (const pid_t owner = TempOwner(name)) {
            if (!Running(owner)) gone.push_back(path);
            continue;
        }
        const bool archive = path.extension() == ".bundle";
        const std::string key = archive ? path.stem().string() : name;
        // Kept archives use up the budget but are never removed. With a limit of 64 MB, 50 MB kept
        // and others of 10 MB (older) and 8 MB, the total is 68, so the older one goes and 58
        // remain.
        if (!IsKey(key) || kept.count(key)) {
            if (archive && IsKey(key)) total += uint64_t(fs::file_size(path, ec));
            continue;
        }
        if (!archive) {
            gone.push_back(path);
            continue;
        }
        std::error_code sizeError, timeError;
        const uint64_t bytes = fs::file_size(path, sizeError);
        const auto used = fs::last_write_time(path, timeError);
        // An archive whose size or time can't be read is neither counted nor removed.
        if (sizeError || timeError) continue;
        total += bytes;
        others.push_back({used, bytes, path});
    }
    std::sort(others.begin(), others.end(), [](const Archive& a, const Archive& b) { return a.used < b.used; });
    for (const auto& a : others) {
        if (total <= maxBytes) break;
        gone.push_back(a.path);
        total -= a.bytes;
    }
    // Removal waits until the walk is over, so the folder isn't changed by this call while it is
    // being iterated.
    for (const auto& p : gone) RemoveQuietly(p);
}

std::shared_ptr<BundleLoad> BundleCache::Load(const std::string& location, int version, BundleLimits limits) {
    // Uses new directly because the constructor is private: BundleCache is a friend,
    // std::make_shared is not.
    std::shared_ptr<BundleLoad> load(new BundleLoad());
    const std::string key = AssetBundle::CacheKey(location, version);
    const fs::path archive = fs::path(folder_) / (key + ".bundle");
    const fs::path files = fs::path(folder_) / key;
    load->folder_ = files.string();
    load->job_ = std::make_unique<WorkerJob>("bundle " + location.substr(0, 200));
    const bool cached = Has(location, version);
    if (!cached) {
        // A refused location ends as a finished load with an error and no thread, so callers
        // handle it like any other failure. A cached bundle never reaches this test.
        if (!Download::IsFetchable(location)) {
            load->error_ = "refused the location \"" + Abridged(location, 80) + "\": only http and https are fetched";
            load->done_ = true;
            load->job_->Finished();
            return load;
        }
        load->download_ = Download::Start(location, {limits.maxArchiveBytes, limits.maxSeconds});
    }
    // A raw pointer on purpose: a shared one held by the thread would keep the load alive, so
    // dropping the last handle would no longer cancel it. The destructor joins the thread, which
    // keeps the pointer valid.
    BundleLoad* self = load.get();
    load->worker_ = std::thread([self, cached, archive, files, limits] {
        // Files unpacked on an earlier run are unpacked again: the check runs on every load.
        RemoveQuietly(files);
        if (cached) {
            // The time of last use orders the cache's pruning.
            std::error_code ec;
            fs::last_write_time(archive, fs::file_time_type::clock::now(), ec);
            self->error_ = AssetBundle::Unpack(archive.string(), files.string(), limits, &self->cancel_);
            self->fromCache_ = true;
            // A cached copy that no longer passes is dropped, so that a retry downloads it again.
            if (!self->error_.empty() && !self->cancel_.load()) RemoveQuietly(archive);
        } else {
            // Polls, so that a cancel is noticed within about two milliseconds even when no data
            // arrives.
            while (!self->download_->Done() && !self->cancel_.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (self->cancel_.load()) {
                self->download_->Cancel();
                self->error_ = "cancelled";
            } else if (DownloadResult got = self->download_->Take(); !got.ok) {
                self->error_ = "download failed: " + got.error;
            } else {
                const fs::path part = TempBeside(archive);
                std::ofstream(part, std::ios::binary).write(got.body.data(), std::streamsize(got.body.size()));
                // The archive is unpacked under its temporary name and renamed only after passing,
                // so a refused download never enters the cache.
                self->error_ = AssetBundle::Unpack(part.string(), files.string(), limits, &self->cancel_);
                std::error_code ec;
                if (self->error_.empty()) fs::rename(part, archive, ec);
                if (ec) self->error_ = "cannot keep the bundle in the cache: " + ec.message();
                // Also reached when only the rename failed: the unpacked files are then removed
                // too, as the load reports an error.
                if (!self->error_.empty()) {
                    RemoveQuietly(part);
                    RemoveQuietly(files);
                }
            }
        }
        self->ok_ = self->error_.empty();
        // ok_, error_ and fromCache_ are plain members, written before this store. A reader that
        // has seen Done() return true sees them complete; reading them earlier is a data race.
        self->done_.store(true);
        self->job_->Finished();
    });
    return load;
}

// Only asks and returns at once. The worker still runs to its end and sets the done flag, usually
// with the error "cancelled".
void BundleLoad::Cancel() {
    cancel_.store(true);
    if (download_) download_->Cancel();
}

BundleLoad::~BundleLoad() {
    Cancel();
    // May block until the worker has finished its current entry. Without the join, destroying a
    // running std::thread would end the process.
    if (worker_.joinable()) worker_.join();
}
