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

// At most maxChars characters (UTF-8 code points) of text: a longer one keeps
// its start and its end around "…", so that a message quoting a location or a
// name stays readable and bounded whatever it is given.
inline std::string Abridged(std::string_view text, size_t maxChars) {
    auto isStart = [&](size_t i) { return i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xc0) != 0x80; };
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) chars += isStart(i) ? 1 : 0;
    if (chars <= maxChars || maxChars < 3) return std::string(text.substr(0, chars <= maxChars ? text.size() : 0));
    const size_t keep = maxChars - 1;  // the ellipsis is one character
    const size_t head = (keep + 1) / 2, tail = keep - head;
    size_t headEnd = 0;
    for (size_t n = 0; n < head; ++n) do
            ++headEnd;
        while (!isStart(headEnd));
    size_t tailStart = text.size();
    for (size_t n = 0; n < tail; ++n) do
            --tailStart;
        while (!isStart(tailStart));
    return std::string(text.substr(0, headEnd)) + "\u2026" + std::string(text.substr(tailStart));
}
