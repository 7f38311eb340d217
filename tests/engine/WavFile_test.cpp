/*
 * Builds small WAV files in memory, writes them to a temporary folder and checks the length in
 * seconds that WavSeconds reads from each. Files that are damaged, empty or absent must give 0.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/WavFile.hpp"

namespace {
// Lowest byte first, as RIFF files store numbers: 8000, which is 0x1f40, becomes 40 1f 00 00.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xff);
}
void Put16(std::string& s, uint16_t v) {
    s += char(v & 0xff);
    s += char(v >> 8);
}

// A PCM WAV header: rate and width make the byte rate; extra chunks may come
// before the samples (an odd-sized one is padded).
std::string Wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t dataBytes, bool extraChunk) {
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, channels);
    Put32(body, rate);
    // The length follows from this byte rate: mono16 has 11025 * 1 * 16 / 8 = 22050 bytes a
    // second, so its 44100 data bytes last 2 seconds.
    Put32(body, rate * channels * bits / 8);
    Put16(body, uint16_t(channels * bits / 8));
    Put16(body, bits);
    if (extraChunk) {
        body += "LIST";
        // The size says 3 and leaves out the padding byte. A reader that skips only 3 bytes would
        // look for the data chunk one byte too early.
        Put32(body, 3);
        body += "abc";
        body += '\0';
    }
    body += "data";
    Put32(body, dataBytes);
    body += std::string(dataBytes, '\0');
    std::string file = "RIFF";
    // The RIFF size counts everything after itself, "WAVE" included.
    Put32(file, uint32_t(body.size()));
    return file + body;
}
}  // namespace

TEST(WavFile, SecondsComeFromTheHeader) {
    std::string pattern = (std::filesystem::temp_directory_path() / "burger-wav-XXXXXX").string();
    // mkdtemp writes the final name into pattern, so dir can be taken only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    struct Case {
        const char* name;
        std::string bytes;
        float seconds;
    };
    // The truncated file ends after 20 bytes, just behind the length of the fmt chunk, so the rate
    // is missing.
    const Case cases[] = {
        {"mono16", Wav(11025, 1, 16, 11025 * 2 * 2, false), 2.0f},
        {"stereo8-with-list", Wav(8000, 2, 8, 8000 * 2 / 2, true), 0.5f},
        {"not-riff", "RIFX" + Wav(8000, 1, 8, 8000, false).substr(4), 0},
        {"truncated", Wav(8000, 1, 8, 8000, false).substr(0, 20), 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = dir / (std::string(c.name) + ".wav");
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before WavSeconds opens the file.
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_NEAR(WavSeconds(path.string()), c.seconds, 1e-4);
    }
    EXPECT_EQ(WavSeconds((dir / "missing.wav").string()), 0);
    std::filesystem::remove_all(dir);
}
