#include "channel/NvkNaviteAdData.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "channel/HostJson.hpp"

namespace {

using nlohmann::json;

void Read(const json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    out = it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Read(const json& o, const char* key, int32_t& out) {
    out = 0;
    auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return;
    if (it->is_number_unsigned()) {
        auto v = it->get<uint64_t>();
        if (v <= uint64_t(std::numeric_limits<int32_t>::max())) out = int32_t(v);
        return;
    }
    auto v = it->get<int64_t>();
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) out = int32_t(v);
}

}  // namespace

bool ReadNvkNaviteAdData(std::string_view text, NvkNaviteAdData& out, std::string& error) {
    out = {};
    std::string why;
    json doc = HostJson::Parse(text, why);
    if (doc.is_discarded() || !doc.is_object()) {
        error = doc.is_discarded() ? why : "not a JSON object";
        return false;
    }
    Read(doc, "code", out.code);
    if (auto it = doc.find("adList"); it != doc.end() && it->is_array()) {
        for (const auto& entry : *it) {
            NvkNaviteAdItem item;
            if (entry.is_object()) Read(entry, "adId", item.adId);
            out.adList.push_back(std::move(item));
        }
    }
    return true;
}
