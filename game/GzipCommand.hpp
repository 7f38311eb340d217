#pragma once

#include <string>

#include "engine/FileCompression.hpp"

// burger --gzip IN OUT / burger --gunzip IN OUT: one file into another, with a
// progress bar on standard error when the input is large. Returns the exit code
// (as gzip's: 0 done, 1 failed with OUT as it was, 2 written with a warning).
int RunGzipCommand(FileCompression::Mode mode, const std::string& input, const std::string& output);
