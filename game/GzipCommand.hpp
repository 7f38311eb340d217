#pragma once

#include <string>

#include "engine/FileCompression.hpp"

// burger --gzip IN OUT / burger --gunzip IN OUT: one file into another, with a
// progress bar on standard error when the input is large. Returns the exit code.
int RunGzipCommand(FileCompression::Mode mode, const std::string& input, const std::string& output);
