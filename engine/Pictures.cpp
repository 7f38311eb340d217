/*
 * Checks downloaded pictures by their header bytes and keeps the accepted ones, still encoded, in
 * one store shared by the process. Add runs FormatOf, then Refusal, which relies on SizeOf, before
 * it takes the store's lock, and drops the oldest entries once there are more than Kept. Find and
 * Clear work on the same store under the same lock.
 */
#include "engine/Pictures.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

#include "engine/Log.hpp"

namespace {
// bytes and order hold the same names and must change together. next is not reset by Clear, so a
// name handed out earlier does not come to mean another picture.
struct Store {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> bytes;
    std::deque<std::string> order;  // oldest first
    uint64_t next = 1;
};
Store& TheStore() {
    static Store s;
    return s;
}
bool StartsWith(std::string_view b, std::string_view magic) { return b.substr(0, magic.size()) == magic; }
// The readers below do not check the index, so callers must make sure that the bytes are there.
// The cast keeps bytes from 0x80 up from turning negative.
uint32_t Byte(std::string_view b, size_t i) { return static_cast<unsigned char>(b[i]); }
uint32_t BigEndian16(std::string_view b, size_t i) { return Byte(b, i) << 8 | Byte(b, i + 1); }
uint32_t BigEndian32(std::string_view b, size_t i) { return BigEndian16(b, i) << 16 | BigEndian16(b, i + 2); }
uint32_t LittleEndian16(std::string_view b, size_t i) { return Byte(b, i) | Byte(b, i + 1) << 8; }
uint32_t LittleEndian32(std::string_view b, size_t i) { return LittleEndian16(b, i) | LittleEndian16(b, i + 2) << 16; }

// Sides past this are reported as this, so that the size fits an int.
constexpr uint32_t kSideCap = 1u << 30;
Pictures::Size Capped(uint32_t w, uint32_t h) { return {int(std::min(w, kSideCap)), int(std::min(h, kSideCap))}; }

// A JPEG's size is in its first start-of-frame segment, after any others.
Pictures::Size JpegSize(std::string_view b) {
    size_t i = 2;
    // Four bytes cover the marker and the length field read below.
    while (i + 4 <= b.size()) {
        if (Byte(b, i) != 0xff) return {};
        const uint32_t marker = Byte(b, i + 1);
        if (marker == 0xff) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            i += 2;
            continue;
        }
        // The length counts its own two bytes, so less than 2 is malformed. A length of 16 at
        // offset 2 puts the next marker at 2 + 2 + 16 = 20.
        const uint32_t length = BigEndian16(b, i + 2);
        if (length < 2) return {};
        // C4, C8 and CC lie within the frame range but do not start a frame.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (i + 9 > b.size()) return {};
            // After the length come one precision byte, the height at i + 5 and the width at i +
            // 7, hence the nine bytes required above.
            return Capped(BigEndian16(b, i + 7), BigEndian16(b, i + 5));
        }
        if (marker == 0xd9 || marker == 0xda) return {};  // the picture data or its end, before any frame
        i += 2 + length;
    }
    return {};
}
}  // namespace

namespace Pictures {

std::string FormatOf(std::string_view b) {
    if (StartsWith(b, "\x89PNG\r\n\x1a\n")) return "png";
    if (StartsWith(b, "\xff\xd8\xff")) return "jpeg";
    if (StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a")) return "gif";
    // The length test lets SizeOf read up to byte 25 without a check of its own.
    if (StartsWith(b, "BM") && b.size() > 26) return "bmp";
    return "";
}

Size SizeOf(std::string_view b) {
    const std::string format = FormatOf(b);
    if (format == "png") {
        // The first chunk is IHDR: width and height, four bytes each.
        if (b.size() < 24 || b.substr(12, 4) != "IHDR") return {};
        return Capped(BigEndian32(b, 16), BigEndian32(b, 20));
    }
    if (format == "jpeg") return JpegSize(b);
    if (format == "gif") {
        if (b.size() < 10) return {};
        return Capped(LittleEndian16(b, 6), LittleEndian16(b, 8));
    }
    if (format == "bmp") {
        const uint32_t header = LittleEndian32(b, 14);
        // The 12-byte header stores its sides in 16 bits; the others are read as 32-bit.
        if (header == 12) return Capped(LittleEndian16(b, 18), LittleEndian16(b, 20));
        // Height is negative for a top-down picture.
        const auto h = static_cast<int32_t>(LittleEndian32(b, 22));
        const auto w = static_cast<int32_t>(LittleEndian32(b, 18));
        if (w < 0) return {};
        // Negating as unsigned turns -600 into 600 and stays defined even for the lowest int,
        // which Capped then brings into range.
        return Capped(uint32_t(w), h < 0 ? 0u - uint32_t(h) : uint32_t(h));
    }
    return {};
}

std::string Refusal(std::string_view bytes) {
    const Size size = SizeOf(bytes);
    if (size.width <= 0 || size.height <= 0) return "its header gives no size";
    if (size.width > MaxSide || size.height > MaxSide)
        return std::to_string(size.width) + "x" + std::to_string(size.height) + " pixels, more than " +
            std::to_string(MaxSide) + " on a side";
    return "";
}

std::string Add(std::string bytes) {
    if (FormatOf(bytes).empty()) return "";
    if (std::string why = Refusal(bytes); !why.empty()) {
        Log::Warning("a picture refused unread: " + why);
        return "";
    }
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    std::string name = std::string(Prefix) + std::to_string(s.next++);
    s.bytes.emplace(name, std::move(bytes));
    s.order.push_back(name);
    // With Kept at 32, the 33rd picture pushes out "downloaded/1".
    while (s.order.size() > size_t(Kept)) {
        s.bytes.erase(s.order.front());
        s.order.pop_front();
    }
    return name;
}

// The pointer leads into the store, not to a copy: it holds until that entry is dropped by a later
// Add or by Clear. Adding other entries does not move it.
const std::string* Find(std::string_view name) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.bytes.find(name);
    return it == s.bytes.end() ? nullptr : &it->second;
}

void Clear() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.bytes.clear();
    s.order.clear();
}

}  // namespace Pictures
