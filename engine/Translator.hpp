#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The game's texts are written in Chinese, its own language, in the scenes,
// the tables and the code; English is a translation of them, read from the
// gettext catalog po/en.po (po/burger.pot lists every text, made by
// tools/extract_texts.py). A text is translated where it is shown (a label
// drawn, the driver's text), so a language switch reaches every label at once.

enum class Language { Chinese, English };

// Marks a text of the code for the catalog (xgettext's keyword, as gettext's
// own gettext_noop): it stays Chinese here and is translated where it is shown.
// A text with figures writes "{}" for each figure, filled in order.
constexpr const char* N_(const char* text) { return text; }

namespace Languages {
std::optional<Language> Parse(std::string_view code);  // "zh" or "en"
const char* Code(Language language);
// A locale name as the environment gives it ("en_GB.UTF-8", "zh_CN", "C"):
// Chinese for zh and for no language at all (C, POSIX, empty), English for
// any other.
Language OfLocale(std::string_view locale);
// The desktop's language: the first of LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG that is set and not empty.
Language FromEnvironment();
// Fills each "{}" of text with the next figure; "{}" left over stay.
std::string Fill(std::string_view text, const std::vector<std::string>& figures);
}  // namespace Languages

// The English texts of a PO catalog, read with GNU gettext's own PO reader
// (libgettextpo). Fuzzy, obsolete and untranslated entries are left out.
class Catalog {
public:
    // False with the reason (the file, its line and what is wrong) when the
    // catalog cannot be read; nothing of it is then kept.
    bool Read(const std::string& path, std::string& error);
    const std::string* Find(std::string_view source) const;
    size_t size() const { return entries_.size(); }

    // A source text with figures ("需要 {} 星") split at its "{}".
    struct Pattern {
        std::vector<std::string> pieces;  // one more than the figures
        const std::string* english;
    };
    const std::vector<Pattern>& patterns() const { return patterns_; }

private:
    std::unordered_map<std::string, std::string> entries_;
    std::vector<Pattern> patterns_;
};

// The language the game shows and its catalog. One is current at a time (the
// engine's); code that runs before there is an engine makes its own.
class Translator {
public:
    static Translator* Current();
    static void SetCurrent(Translator* translator);

    // catalogPath: the English catalog, read the first time English is used.
    explicit Translator(std::string catalogPath = {});
    Language language() const { return language_; }
    // Switches the shown language; every label shows it from its next draw.
    void Use(Language language);
    // Changes whenever what Translate answers may have changed.
    uint64_t epoch() const { return epoch_; }
    // The text as it is shown in the current language: the catalog's
    // English for a source text it holds, a text with figures filled in
    // ("需要 150 星") through its entry with the figures kept in order (a
    // figure that is itself a source text translated too), anything else
    // (numbers, names, a text with no entry) as it is.
    std::string Translate(std::string_view source) const;
    // Translate for a text of the code, marked with N_ and figures filled.
    std::string Format(std::string_view format, const std::vector<std::string>& figures = {}) const;
    bool catalogRead() const { return catalogRead_; }

private:
    std::optional<std::string> Match(std::string_view source) const;
    std::string catalogPath_;
    Catalog catalog_;
    bool catalogTried_ = false, catalogRead_ = false;
    Language language_ = Language::Chinese;
    uint64_t epoch_ = 1;
    mutable std::set<std::string> missing_;  // logged once each
};
