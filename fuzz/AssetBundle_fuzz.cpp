// The asset-bundle unpacker over any archive: a gzip'd input is unpacked as it
// is, anything else is taken for a bare tar and gzip'd first (so that the
// fuzzer works on the tar inside). Properties: nothing is written outside the
// bundle's folder; a refusal says why and leaves nothing behind; what is
// accepted is plain files and folders, exactly the files the manifest lists.
#include <archive.h>
#include <archive_entry.h>
#include <stdlib.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/AssetBundle.hpp"
#include "fuzz/FuzzTarget.hpp"

namespace fs = std::filesystem;

namespace {

// Packs the bytes into one gzip stream in memory; the 16 added to the window bits asks zlib for a
// gzip header and trailer instead of its own.
std::string Gzip(std::string_view raw) {
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound is asked after deflateInit2 because it depends on the stream's settings. With that
    // much room a single Z_FINISH call can write the whole stream, and total_out then cuts the
    // buffer to what was written.
    std::string out(deflateBound(&z, uLong(raw.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    z.avail_in = uInt(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The files manifest.json lists, read from the archive by itself; false when
// the archive holds no readable manifest.
bool ListedFiles(const std::string& archivePath, std::set<std::string>& listed) {
    archive* a = archive_read_new();
    archive_read_support_filter_gzip(a);
    archive_read_support_format_tar(a);
    bool found = false;
    if (archive_read_open_filename(a, archivePath.c_str(), 16 * 1024) == ARCHIVE_OK) {
        archive_entry* e = nullptr;
        while (!found && archive_read_next_header(a, &e) == ARCHIVE_OK) {
            const char* name = archive_entry_pathname_utf8(e);
            if (!name || std::string(name) != "manifest.json") continue;
            std::string text;
            char buf[4096];
            la_ssize_t n;
            while ((n = archive_read_data(a, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
            // With exceptions turned off, broken text gives a discarded value, which is not an
            // object. found then stays false and the loop goes on, so a later entry of the same
            // name can still be read.
            auto json = nlohmann::json::parse(text, nullptr, false);
            if (json.is_object() && json.contains("files") && json["files"].is_array()) {
                found = true;
                for (auto& f : json["files"])
                    if (f.is_string()) listed.insert(f.get<std::string>());
            }
        }
    }
    archive_read_free(a);
    return found;
}

std::set<std::string> Tree(const fs::path& root) {
    std::set<std::string> out;
    std::error_code ec;
    // A root that cannot be opened sets ec, so the loop never starts and the set is empty. Links
    // to folders are not followed, which keeps the walk below root.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec))
        out.insert(fs::relative(it->path(), root).string());
    return out;
}

}  // namespace

BURGER_FUZZ_TARGET(AssetBundle) {
    if (size > 256 * 1024) return 0;
    const std::string_view input = fuzz::Text(data, size);
    const bool gzipped = input.size() >= 2 && input[0] == '\x1f' && input[1] == '\x8b';
    const std::string archiveBytes = gzipped ? std::string(input) : Gzip(input);

    // mkdtemp writes the folder's real name over the six X's, so it needs a mutable string, and
    // root can be taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "burger-fuzz-bundle-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 0;
    const fs::path root = pattern;
    const fs::path archivePath = root / "in.bundle";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Unpack opens it.
    std::ofstream(archivePath, std::ios::binary).write(archiveBytes.data(), std::streamsize(archiveBytes.size()));
    const fs::path cache = root / "cache";
    fs::create_directories(cache);
    const fs::path out = cache / "out";
    // Taken once the archive and the cache folder exist, so that the comparison with the later
    // tree shows only what appeared during Unpack.
    const auto before = Tree(root);

    BundleLimits limits;
    // Small caps let small inputs reach them: eight files of 64 KiB already fill the 512 KiB
    // total, long before the cap of 64 files.
    limits.maxFileBytes = 64 * 1024;
    limits.maxTotalBytes = 512 * 1024;
    limits.maxFiles = 64;
    limits.maxEntries = 128;
    const std::string error = AssetBundle::Unpack(archivePath.string(), out.string(), limits);

    std::set<std::string> after = Tree(root);
    std::set<std::string> added;
    for (const auto& p : after)
        if (!before.count(p)) added.insert(p);
    if (!error.empty()) {
        // The message is evaluated only when the check fails, that is when added has a first
        // element to name.
        FUZZ_CHECK(added.empty(), "a refused bundle (" + error + ") left " + *added.begin());
    } else {
        std::set<std::string> files;
        for (const auto& p : added) {
            // The slash in the prefix matters: "cache/out/a" passes, while a sibling such as
            // "cache/out2" does not.
            FUZZ_CHECK(p == "cache/out" || p.rfind("cache/out/", 0) == 0, "written outside the bundle's folder: " + p);
            const fs::path full = root / p;
            // symlink_status looks at the link itself; plain status would follow it and report the
            // target's type.
            const auto status = fs::symlink_status(full);
            FUZZ_CHECK(fs::is_regular_file(status) || fs::is_directory(status), "not a plain file or folder: " + p);
            if (fs::is_regular_file(status)) files.insert(p.substr(std::string("cache/out/").size()));
        }
        std::set<std::string> listed;
        FUZZ_CHECK(ListedFiles(archivePath.string(), listed), "accepted without a readable manifest");
        // Names are compared relative to the bundle's folder, so "cache/out/a/b.png" must be
        // listed as "a/b.png". A manifest.json left in the folder counts as an extra file unless
        // the manifest lists it.
        FUZZ_CHECK(files == listed, "the files unpacked are not those the manifest lists");
        FUZZ_CHECK(files.size() <= limits.maxFiles, "more files than the cap");
    }
    fs::remove_all(root);
    fuzz::TakeLog();
    return 0;
}
