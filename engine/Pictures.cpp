#include "engine/Pictures.hpp"

#include <deque>
#include <map>
#include <mutex>

namespace {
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
}  // namespace

namespace Pictures {

std::string FormatOf(std::string_view b) {
    if (StartsWith(b, "\x89PNG\r\n\x1a\n")) return "png";
    if (StartsWith(b, "\xff\xd8\xff")) return "jpeg";
    if (StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a")) return "gif";
    if (StartsWith(b, "BM") && b.size() > 26) return "bmp";
    return "";
}

std::string Add(std::string bytes) {
    if (FormatOf(bytes).empty()) return "";
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    std::string name = std::string(Prefix) + std::to_string(s.next++);
    s.bytes.emplace(name, std::move(bytes));
    s.order.push_back(name);
    while (s.order.size() > size_t(Kept)) {
        s.bytes.erase(s.order.front());
        s.order.pop_front();
    }
    return name;
}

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
