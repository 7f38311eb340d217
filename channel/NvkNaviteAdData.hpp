#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A native advert pushed by the channel kit, read from its JSON payload; the
// field names are the payload's keys, and an absent key reads as zero or empty.
struct NvkNaviteAdItem {
    std::string adId;
};

struct NvkNaviteAdData {
    std::vector<NvkNaviteAdItem> adList;
    int32_t code = 0;
};

// Reads a payload. False with the reason when the text is not a JSON object;
// a field of the wrong type reads as if it were absent.
bool ReadNvkNaviteAdData(std::string_view text, NvkNaviteAdData& out, std::string& error);
