#pragma once

// A fresh folder under the system's temporary folder, removed with everything
// in it when the test is done.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

struct TempFolder {
    explicit TempFolder(const std::string& tag) {
        std::string pattern = (std::filesystem::temp_directory_path() / ("burger-" + tag + "-XXXXXX")).string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};
