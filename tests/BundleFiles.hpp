#pragma once

// Builds asset-bundle archives for tests: gzip-compressed tar files with any
// entries, hostile ones included (names, links, sizes that lie).

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct BundleEntry {
    enum Kind { File, Folder, Symlink, Hardlink };
    BundleEntry(std::string name, std::string bytes, Kind kind = File, std::string linkTarget = {})
        : name(std::move(name)), bytes(std::move(bytes)), kind(kind), linkTarget(std::move(linkTarget)) {}
    std::string name;
    std::string bytes;
    Kind kind = File;
    std::string linkTarget;
};

// A manifest listing these names.
inline BundleEntry ManifestOf(const std::vector<std::string>& files) {
    std::string list;
    for (auto& f : files) list += (list.empty() ? "\"" : ",\"") + f + "\"";
    return {"manifest.json", "{\"format\": 1, \"name\": \"test\", \"files\": [" + list + "]}"};
}

// A PNG's signature and its header chunk claiming width x height, then
// anything: all our checks read before any decoding.
inline std::string PngHeader(uint32_t width, uint32_t height) {
    std::string out("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
    out += std::string("\x08\x06\0\0\0", 5);  // 8-bit RGBA, no interlace
    out += "crc!";  // never checked before decoding
    return out;
}
inline std::string PngBytes(const std::string& tail = "pixels") { return PngHeader(16, 16) + tail; }

// The archive's bytes; gzip false writes a bare tar.
inline std::string MakeBundle(const std::vector<BundleEntry>& entries, bool gzip = true) {
    archive* a = archive_write_new();
    if (gzip) archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    std::vector<char> out(8u << 20);
    size_t used = 0;
    archive_write_open_memory(a, out.data(), out.size(), &used);
    for (const auto& e : entries) {
        archive_entry* en = archive_entry_new();
        archive_entry_set_pathname(en, e.name.c_str());
        archive_entry_set_perm(en, 0644);
        switch (e.kind) {
            case BundleEntry::File:
                archive_entry_set_filetype(en, AE_IFREG);
                archive_entry_set_size(en, la_int64_t(e.bytes.size()));
                break;
            case BundleEntry::Folder: archive_entry_set_filetype(en, AE_IFDIR); break;
            case BundleEntry::Symlink:
                archive_entry_set_filetype(en, AE_IFLNK);
                archive_entry_set_symlink(en, e.linkTarget.c_str());
                break;
            case BundleEntry::Hardlink:
                archive_entry_set_filetype(en, AE_IFREG);
                archive_entry_set_hardlink(en, e.linkTarget.c_str());
                break;
        }
        archive_write_header(a, en);
        if (e.kind == BundleEntry::File && !e.bytes.empty()) archive_write_data(a, e.bytes.data(), e.bytes.size());
        archive_entry_free(en);
    }
    archive_write_close(a);
    archive_write_free(a);
    return std::string(out.data(), used);
}
