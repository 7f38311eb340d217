#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The distribution channel the host reports. The numbers travel as text too
// ("5" selects test), so they never change.
enum class Channel : int32_t {
    Null = 0,
    vivo = 1,
    huawei = 2,
    huawei_o = 3,
    huawei_blank = 4,
    test = 5,
    xiaomi = 6,
    oppo = 7,
    vivo_rpk = 8,
    vivo_o_rpk = 9,
    oppo_rpk = 10,
    oppo_o_rpk = 11,
    xiaomi_rpk = 12,
    xiaomi_o_rpk = 13,
    huawei_rpk = 14,
    huawei_o_rpk = 15,
    wx = 16,
    other = 17,
};

enum class Platform : int32_t { Android = 0, Ios = 1, WebGL = 2, Rpk = 3, Ohter = 4, Pc = 5, Null = 6 };

// Member names by value (names[i] is the member of value i).
const std::vector<std::string>& ChannelNames();
const std::vector<std::string>& PlatformNames();

// A member by its exact name (letter case included) or by its value written
// as plain decimal digits; false when the text names no member.
bool ParseChannel(std::string_view text, Channel& out);
bool ParsePlatform(std::string_view text, Platform& out);
std::string ToString(Channel c);
std::string ToString(Platform p);

// What a channel request is answered with.
struct ChannelObj {
    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    Platform platform = Platform::Null;

    ChannelObj() = default;
    ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames, bool ysclBtn, bool showMail,
               bool showAdIcon, bool showLogout, bool showExit)
        : initChannel(initChannel),
          mail(std::move(mail)),
          moreGames(moreGames),
          ysclBtn(ysclBtn),
          showMail(showMail),
          showAdIcon(showAdIcon),
          showLogout(showLogout),
          showExit(showExit),
          platform(platform) {}

    friend bool operator==(const ChannelObj&, const ChannelObj&) = default;
};

// Callbacks a bridge command leaves with the receiver until the host answers.
using FlagCallback = std::function<void(bool)>;
using ChannelCallback = std::function<void(const ChannelObj&)>;
using ListCallback = std::function<void(const std::vector<std::string>&)>;
using TextCallback = std::function<void(const std::string&)>;
