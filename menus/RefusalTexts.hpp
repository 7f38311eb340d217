#pragma once

#include <string>
#include <string_view>

#include "engine/Translator.hpp"

// What a refused tap says in the message pop-up, all in one place. "{}" in a
// text stands for the figures passed to Fill, in order.
struct RefusalTexts {
    const char* notEnoughCoinsTitle;
    const char* notEnoughCoins;  // price, balance
    const char* lastMinuteTitle;
    const char* lastMinute;
    const char* worldLockedTitle;  // chapter
    const char* worldLocked;  // stars needed, stars still missing
    const char* levelLockedTitle;  // level
    const char* levelLocked;  // the level to win first
    const char* boostLockedTitle;  // the boost's name
    const char* boostLocked;  // the level it opens at
    const char* rushLockedTitle;
    const char* rushLocked;  // the career level to win

    static std::string Fill(std::string_view text, std::initializer_list<std::string> figures) {
        std::string out;
        auto next = figures.begin();
        for (size_t i = 0; i < text.size(); ++i) {
            if (text.substr(i, 2) == "{}" && next != figures.end()) {
                out += *next++;
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    }
};

inline constexpr RefusalTexts kRefusalTexts{
    N_("金币不足"),       N_("需要 {} 金币，你现在有 {} 金币。"),
    N_("还不能加时"),     N_("加时只能在最后一分钟使用。"),
    N_("{}未开启"),       N_("开启需要 {} 颗星，还差 {} 颗。\n在已开启的关卡里赢得更多星星吧！"),
    N_("第 {} 关未开启"), N_("赢得第 {} 关就能开启它。"),
    N_("{}未开放"),       N_("第 {} 关开放。"),
    N_("急速未开启"),     N_("赢得第一章第 {} 关就能开启急速模式。"),
};
