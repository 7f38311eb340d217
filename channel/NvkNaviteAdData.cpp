/*
 * Parses the host's advert payload into plain records, checking the JSON type of each key it
 * knows. ReadNvkNaviteAdData walks the document and uses a Reader for the top level, each list
 * entry, config and icon; these Readers write to one shared error text. Reading stops at the first
 * wrong type, and the caller's record is filled only after everything has passed.
 */
#include "channel/NvkNaviteAdData.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "channel/HostJson.hpp"

namespace {

using nlohmann::json;

// Reads keys of one JSON object; the first key of the wrong type stops it.
struct Reader {
    std::string& error;
    // Path put before the key in messages: with "adList[2]." and key "title" the error names
    // "adList[2].title".
    std::string where;

    // Null is treated like an absent key, so the field keeps its default. The pointer refers into
    // the document and is valid only while that lives.
    const json* Find(const json& o, const char* key) {
        auto it = o.find(key);
        return it == o.end() || it->is_null() ? nullptr : &*it;
    }
    // Returns false so that a caller can report and leave in one statement. An earlier error is
    // kept.
    bool Fail(const char* key, const char* want) {
        if (error.empty()) error = "\"" + where + key + "\" is not " + want;
        return false;
    }
    bool Read(const json& o, const char* key, std::string& out) {
        const json* v = Find(o, key);
        if (!v) return true;
        if (!v->is_string()) return Fail(key, "a text");
        out = v->get<std::string>();
        return true;
    }
    bool Read(const json& o, const char* key, bool& out) {
        const json* v = Find(o, key);
        if (!v) return true;
        if (!v->is_boolean()) return Fail(key, "a boolean");
        out = v->get<bool>();
        return true;
    }
    bool Read(const json& o, const char* key, int32_t& out) {
        const json* v = Find(o, key);
        if (!v) return true;
        // Unsigned numbers are handled first because the library's is_number_integer is true for
        // them too. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range
        // test below; here it is refused, as is 2147483648.
        if (v->is_number_unsigned()) {
            if (v->get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))
                return Fail(key, "a 32-bit integer");
            out = int32_t(v->get<uint64_t>());
            return true;
        }
        // Numbers with a fraction part are refused even when whole: 3.0 is not accepted for 3.
        if (!v->is_number_integer()) return Fail(key, "an integer");
        const int64_t n = v->get<int64_t>();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            return Fail(key, "a 32-bit integer");
        out = int32_t(n);
        return true;
    }
    bool Read(const json& o, const char* key, std::vector<std::string>& out) {
        const json* v = Find(o, key);
        if (!v) return true;
        if (!v->is_array()) return Fail(key, "a list");
        for (const auto& e : *v) {
            if (!e.is_string()) return Fail(key, "a list of texts");
            // Entries are appended, so the target must start empty. A wrong entry leaves the
            // earlier ones behind, which does no harm because the caller drops the whole record.
            out.push_back(e.get<std::string>());
        }
        return true;
    }
    // Null means either absent or of the wrong type; the caller tells the two apart by whether
    // error was set.
    const json* Object(const json& o, const char* key) {
        const json* v = Find(o, key);
        if (v && !v->is_object()) {
            Fail(key, "an object");
            return nullptr;
        }
        return v;
    }
};

bool ReadItem(Reader& r, const json& o, NvkNaviteAdItem& i) {
    // The && chain stops at the first failing key, so the error names the first wrong key in this
    // order, not in the order of the payload.
    return r.Read(o, "adId", i.adId) && r.Read(o, "title", i.title) && r.Read(o, "desc", i.desc) &&
        r.Read(o, "source", i.source) && r.Read(o, "icon", i.icon) && r.Read(o, "imgUrlList", i.imgUrlList) &&
        r.Read(o, "videoUrlList", i.videoUrlList) && r.Read(o, "videoRatio", i.videoRatio) &&
        r.Read(o, "logoUrl", i.logoUrl) && r.Read(o, "clickBtnTxt", i.clickBtnTxt) &&
        r.Read(o, "creativeType", i.creativeType) && r.Read(o, "interactionType", i.interactionType);
}

bool ReadConfig(Reader& r, const json& o, NvkADConfig& c) {
    return r.Read(o, "closeBgBtn", c.closeBgBtn) && r.Read(o, "isTest", c.isTest) &&
        r.Read(o, "isTextBtn", c.isTextBtn) && r.Read(o, "closeBtnWidth", c.closeBtnWidth) &&
        r.Read(o, "closeBtnHeight", c.closeBtnHeight) && r.Read(o, "closePosX", c.closePosX) &&
        r.Read(o, "closePosY", c.closePosY);
}

bool ReadIcon(Reader& r, const json& o, NvkIconAd& i) {
    return r.Read(o, "type", i.type) && r.Read(o, "horizontal", i.horizontal) && r.Read(o, "vertical", i.vertical) &&
        r.Read(o, "horizontal_num", i.horizontal_num) && r.Read(o, "vertical_num", i.vertical_num);
}

}  // namespace

bool ReadNvkNaviteAdData(std::string_view text, NvkNaviteAdData& out, std::string& error) {
    // Cleared first, so a failed read leaves an empty record, not the previous advert.
    out = {};
    error.clear();
    std::string why;
    json doc = HostJson::Parse(text, why);
    // The discarded test picks the message: the parser's reason for broken JSON, or a fixed text
    // for valid JSON such as a bare list.
    if (doc.is_discarded() || !doc.is_object()) {
        error = doc.is_discarded() ? why : "not a JSON object";
        return false;
    }
    // Filled apart from out and moved over at the very end, so a failure halfway never shows as a
    // partly read advert.
    NvkNaviteAdData d;
    Reader r{error, ""};
    if (!r.Read(doc, "code", d.code)) return false;
    if (const json* list = r.Find(doc, "adList")) {
        if (!list->is_array()) return r.Fail("adList", "a list");
        for (size_t n = 0; n < list->size(); ++n) {
            const json& e = (*list)[n];
            if (!e.is_object()) return r.Fail("adList", "a list of objects");
            Reader item{error, "adList[" + std::to_string(n) + "]."};
            NvkNaviteAdItem i;
            if (!ReadItem(item, e, i)) return false;
            d.adList.push_back(std::move(i));
        }
    }
    const json* config = r.Object(doc, "config");
    // The error was cleared at the start and earlier failures have returned, so a text here can
    // only come from the Object call just above.
    if (!error.empty()) return false;
    Reader cr{error, "config."};
    if (config && !ReadConfig(cr, *config, d.config)) return false;
    const json* icon = r.Object(doc, "icon");
    if (!error.empty()) return false;
    Reader ir{error, "icon."};
    if (icon && !ReadIcon(ir, *icon, d.icon)) return false;
    out = std::move(d);
    return true;
}
