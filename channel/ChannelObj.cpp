/*
 * Converts channels and platforms to text and back through two name tables in which a name's index
 * is the member's value. Two templates serve both enums, so a new member goes into the enum and
 * its table at the same position.
 */
#include "channel/ChannelObj.hpp"

#include <charconv>

namespace {

// Names are tried before digits, and out is written only on success. For channels "huawei" and "2"
// both give 2, while "18" fails because the table ends at 17.
template <class E> bool ParseMember(std::string_view text, const std::vector<std::string>& names, E& out) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) {
            out = E(i);
            return true;
        }
    // Only plain digits count as a value: no sign, blanks or other decoration.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    unsigned v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number too large for unsigned is reported through ec and fails instead of wrapping.
    if (ec != std::errc() || end != text.data() + text.size() || v >= names.size()) return false;
    out = E(v);
    return true;
}

template <class E> std::string MemberName(E v, const std::vector<std::string>& names) {
    // A negative value becomes a huge index here and so falls through to its number, such as "-1".
    auto i = size_t(v);
    return i < names.size() ? names[i] : std::to_string(int32_t(v));
}

}  // namespace

const std::vector<std::string>& ChannelNames() {
    static const std::vector<std::string> names{
        "Null",       "vivo",         "huawei",     "huawei_o",     "huawei_blank", "test",
        "xiaomi",     "oppo",         "vivo_rpk",   "vivo_o_rpk",   "oppo_rpk",     "oppo_o_rpk",
        "xiaomi_rpk", "xiaomi_o_rpk", "huawei_rpk", "huawei_o_rpk", "wx",           "other"};
    return names;
}

const std::vector<std::string>& PlatformNames() {
    static const std::vector<std::string> names{"Android", "Ios", "WebGL", "Rpk", "Ohter", "Pc", "Null"};
    return names;
}

bool ParseChannel(std::string_view text, Channel& out) { return ParseMember(text, ChannelNames(), out); }
bool ParsePlatform(std::string_view text, Platform& out) { return ParseMember(text, PlatformNames(), out); }
std::string ToString(Channel c) { return MemberName(c, ChannelNames()); }
std::string ToString(Platform p) { return MemberName(p, PlatformNames()); }
