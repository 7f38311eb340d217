/*
 * Works out a WAV file's length by walking its chunks until the data chunk, whose size is divided
 * by the byte rate from the format chunk before it.
 */
#include "engine/WavFile.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>

float WavSeconds(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    char riff[12];
    if (!f.read(riff, 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4)) return 0;
    uint32_t byteRate = 0;
    char id[4];
    uint32_t size;
    while (f.read(id, 4) && f.read(reinterpret_cast<char*>(&size), 4)) {
        if (!std::memcmp(id, "fmt ", 4)) {
            char fmt[16];
            if (size < 16 || !f.read(fmt, 16)) return 0;
            std::memcpy(&byteRate, fmt + 8, 4);
            // Skips the rest of a longer format chunk, plus the pad byte that RIFF puts after an
            // odd size.
            f.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(id, "data", 4)) {
            return byteRate ? float(size) / float(byteRate) : 0;
        } else {
            f.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}
