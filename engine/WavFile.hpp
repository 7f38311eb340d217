#pragma once

#include <string>

// Seconds of a PCM WAV file from its header, without decoding it; 0 when the
// file is missing or is not one.
float WavSeconds(const std::string& path);
