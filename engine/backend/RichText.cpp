/*
 * Turns tagged label text into runs of one style each, in a single pass from left to right. A tag
 * that is understood vanishes and changes the style of what follows; anything else is copied as
 * text. Colour values go through ParseRichColor, whose refusal leaves the tag standing as text.
 * StripRichText runs the same parser and joins the runs, so both agree on what counts as a tag.
 */
#include "engine/backend/RichText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// Names must be in lower case here, because the lookup lowers the name asked for and then compares
// exactly.
struct Named {
    const char* name;
    unsigned rgb;
};
// The names of the game's Colors list, plus orange.
constexpr Named kNames[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00}};

// from_chars stops quietly at the first character that is no digit, so the end pointer is checked
// too: "12g456" is refused, not read as 0x12.
bool Hex(std::string_view s, unsigned& v) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool ParseRichColor(std::string_view name, Color& out) {
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
        name = name.substr(1, name.size() - 2);
    if (!name.empty() && name[0] == '#') {
        unsigned v = 0;
        auto digits = name.substr(1);
        if ((digits.size() != 6 && digits.size() != 8) || !Hex(digits, v)) return false;
        // Six digits get an opaque alpha appended, so both forms unpack alike: ff8000 becomes
        // ff8000ff, giving 1, 0.502, 0 and 1.
        if (digits.size() == 6) v = (v << 8) | 0xff;
        out = {((v >> 24) & 255) / 255.f, ((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
        return true;
    }
    std::string l = Lower(name);
    for (auto& n : kNames)
        if (l == n.name) {
            out = {((n.rgb >> 16) & 255) / 255.f, ((n.rgb >> 8) & 255) / 255.f, (n.rgb & 255) / 255.f, 1};
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color color, int size, bool bold) {
    struct Style {
        Color color;
        int size;
        bool bold, italic;
    };
    // One stack per tag kind, so that tags may close out of order.
    std::vector<Color> colors{color};
    // The bottom entry of each stack is the label's own style and is never popped, so back() is
    // valid throughout.
    std::vector<int> sizes{size};
    // A bold label starts at 1 and closing tags cannot go below that, so a stray </b> stays
    // visible as text.
    int bolds = bold ? 1 : 0, italics = 0;
    std::vector<TextRun> runs;
    std::string pending;
    auto style = [&] { return Style{colors.back(), sizes.back(), bolds > 0, italics > 0}; };
    Style current = style();
    // Text that returns to the previous run's style joins that run: "a<b></b>c" gives the single
    // run "ac".
    auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().color == current.color && runs.back().size == current.size &&
            runs.back().bold == current.bold && runs.back().italic == current.italic)
            runs.back().text += pending;
        else runs.push_back({pending, current.color, current.size, current.bold, current.italic});
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, end - i - 1);
                bool closing = !tag.empty() && tag[0] == '/';
                if (closing) tag.remove_prefix(1);
                std::string_view key = tag.substr(0, tag.find('='));
                std::string_view value = key.size() < tag.size() ? tag.substr(key.size() + 1) : std::string_view();
                std::string k = Lower(key);
                bool understood = false;
                if (closing && value.empty()) {
                    if (k == "color" && colors.size() > 1) colors.pop_back(), understood = true;
                    else if (k == "size" && sizes.size() > 1) sizes.pop_back(), understood = true;
                    else if (k == "b" && bolds > (bold ? 1 : 0)) --bolds, understood = true;
                    else if (k == "i" && italics > 0) --italics, understood = true;
                } else if (!closing) {
                    Color c;
                    // n stays 0 when the number does not fit an int, so the n > 0 test refuses
                    // that tag as well.
                    int n = 0;
                    if (k == "color" && ParseRichColor(value, c)) colors.push_back(c), understood = true;
                    else if (k == "size" && !value.empty() &&
                             std::from_chars(value.data(), value.data() + value.size(), n).ptr ==
                                 value.data() + value.size() &&
                             n > 0)
                        sizes.push_back(std::min(n, 400)), understood = true;
                    else if (k == "b" && value.empty()) ++bolds, understood = true;
                    else if (k == "i" && value.empty()) ++italics, understood = true;
                }
                if (understood) {
                    // The pending text belongs to the style before the tag, so it is flushed
                    // before current changes.
                    flush();
                    current = style();
                    i = end + 1;
                    continue;
                }
            }
        }
        // Only the '<' of a refused tag is copied, then scanning resumes right after it: in "a <
        // <b>x" the second '<' still opens a tag.
        pending += text[i++];
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The style passed in does not matter: it changes how runs are split, not which tags are taken
    // out.
    for (auto& r : ParseRichText(text, {}, 10, false)) out += r.text;
    return out;
}
