#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A native advert pushed by the channel kit, read from its JSON payload; the
// field names are the payload's keys. An absent key (or null) reads as zero,
// false, empty text, an empty list or a record of such values.
struct NvkNaviteAdItem {
    std::string adId;
    std::string title;
    std::string desc;
    std::string source;
    std::string icon;
    std::vector<std::string> imgUrlList;
    std::vector<std::string> videoUrlList;
    std::vector<std::string> videoRatio;
    std::string logoUrl;
    std::string clickBtnTxt;
    int32_t creativeType = 0;
    int32_t interactionType = 0;
};

struct NvkADConfig {
    bool closeBgBtn = false;
    bool isTest = false;
    bool isTextBtn = false;
    int32_t closeBtnWidth = 0;
    int32_t closeBtnHeight = 0;
    int32_t closePosX = 0;
    int32_t closePosY = 0;
};

struct NvkIconAd {
    int32_t type = 0;
    std::string horizontal;
    std::string vertical;
    int32_t horizontal_num = 0;
    int32_t vertical_num = 0;
};

struct NvkNaviteAdData {
    std::vector<NvkNaviteAdItem> adList;
    int32_t code = 0;
    NvkADConfig config;
    NvkIconAd icon;
};

// Reads a payload. False with the reason when the text is not a JSON object or
// a key holds a value of the wrong JSON type (the whole payload is rejected).
bool ReadNvkNaviteAdData(std::string_view text, NvkNaviteAdData& out, std::string& error);
