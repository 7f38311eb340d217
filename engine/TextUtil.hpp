#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text helpers for the engine's readers (scene files, animations, values).
inline std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}

inline bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Words split at blanks and tabs; a word in double quotes may hold blanks
// ("New State", "Level 1").
inline std::vector<std::string> SplitWords(std::string_view t) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
        if (i >= t.size()) break;
        if (t[i] == '"') {
            size_t j = t.find('"', i + 1);
            if (j == std::string_view::npos) j = t.size();
            out.emplace_back(t.substr(i + 1, j - i - 1));
            i = j + 1;
            continue;
        }
        size_t j = i;
        while (j < t.size() && t[j] != ' ' && t[j] != '\t') ++j;
        out.emplace_back(t.substr(i, j - i));
        i = j;
    }
    return out;
}
