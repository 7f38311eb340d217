#include "engine/Translator.hpp"

#include <gettext-po.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.hpp"

namespace {
Translator* current = nullptr;

// A catalog is a few hundred texts; anything far larger is not one.
constexpr uintmax_t kMaxCatalogBytes = 8u << 20;
// Texts without an entry are logged once each, up to this many.
constexpr size_t kMaxLoggedMissing = 256;

// Whether text holds a character from U+3000 on (Chinese, its punctuation,
// the full-width forms): the lead byte of each is 0xE3 or above.
bool HasChinese(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0xe3) return true;
    return false;
}

// libgettextpo reports problems through a handler that must not return from
// a fatal one: the read is left by a jump back to ReadPo, which owns nothing
// that needs undoing (the reader's own memory of that read is lost).
thread_local std::jmp_buf* readJump = nullptr;
thread_local std::string* readError = nullptr;

void OnPoError(int severity, po_message_t, const char* file, size_t line, size_t, int, const char* text) {
    if (readError && severity != PO_SEVERITY_WARNING && readError->size() < 1024) {
        if (!readError->empty()) *readError += "; ";
        if (file && line != size_t(-1)) *readError += "line " + std::to_string(line) + ": ";
        *readError += text ? text : "unreadable";
        while (!readError->empty() && readError->back() == '\n') readError->pop_back();
    }
    if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(*readJump, 1);
}

void OnPoError2(int severity, po_message_t m1, const char* f1, size_t l1, size_t c1, int ml1, const char* t1,
                po_message_t, const char*, size_t, size_t, int, const char*) {
    OnPoError(severity, m1, f1, l1, c1, ml1, t1);
}

po_file_t ReadPo(const char* path, std::string& error) {
    std::jmp_buf jump;
    readJump = &jump;
    readError = &error;
    static const po_xerror_handler handler{OnPoError, OnPoError2};
    po_file_t file = nullptr;
    if (setjmp(jump) == 0) file = po_file_read(path, &handler);
    readJump = nullptr;
    readError = nullptr;
    return file;
}

std::vector<std::string> SplitAtFigures(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "{}") == 0) {
            pieces.emplace_back();
            ++i;
        } else {
            pieces.back() += text[i];
        }
    }
    return pieces;
}

size_t CountFigures(std::string_view text) {
    size_t n = 0;
    for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++n;
    return n;
}
}  // namespace

namespace Languages {
std::optional<Language> Parse(std::string_view code) {
    if (code == "zh") return Language::Chinese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* Code(Language language) { return language == Language::English ? "en" : "zh"; }

Language OfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find(':'));
    std::string_view lang = locale.substr(0, locale.find_first_of("_.@"));
    if (lang.empty() || lang == "C" || lang == "POSIX" || lang == "zh") return Language::Chinese;
    return Language::English;
}

Language FromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value && *value != ':') return OfLocale(value);
    }
    return Language::Chinese;
}

std::string Fill(std::string_view text, const std::vector<std::string>& figures) {
    std::string out;
    auto next = figures.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "{}") == 0 && next != figures.end()) {
            out += *next++;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace Languages

bool Catalog::Read(const std::string& path, std::string& error) {
    entries_.clear();
    patterns_.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": no such file";
        return false;
    }
    if (std::filesystem::file_size(path, ec) > kMaxCatalogBytes) {
        error = path + ": larger than a catalog may be";
        return false;
    }
    std::string problem;
    po_file_t file = ReadPo(path.c_str(), problem);
    if (!file || !problem.empty()) {
        if (file) po_file_free(file);
        error = path + ": " + (problem.empty() ? "unreadable" : problem);
        return false;
    }
    std::unordered_map<std::string, std::string> entries;
    if (po_message_iterator_t it = po_message_iterator(file, nullptr)) {
        while (po_message_t m = po_next_message(it)) {
            const char* id = po_message_msgid(m);
            const char* str = po_message_msgstr(m);
            if (!id || !*id || !str || !*str || po_message_is_obsolete(m) || po_message_is_fuzzy(m)) continue;
            // A text with figures whose English lost or gained one would
            // show a wrong figure: it is left out (and shown in Chinese).
            if (CountFigures(id) != CountFigures(str)) {
                Log::Warning(std::string("catalog ") + path + ": the English of \"" + id +
                             "\" does not keep its figures; left out");
                continue;
            }
            entries.emplace(id, str);
        }
        po_message_iterator_free(it);
    }
    po_file_free(file);
    entries_ = std::move(entries);
    for (const auto& [id, english] : entries_)
        if (CountFigures(id) > 0) patterns_.push_back({SplitAtFigures(id), &english});
    // Where two forms fit one text, the one with more of its own words wins
    // ("第{}关未开启" before "{}未开启"), the same every run.
    auto words = [](const Pattern& p) {
        size_t n = 0;
        for (const std::string& piece : p.pieces) n += piece.size();
        return n;
    };
    std::sort(patterns_.begin(), patterns_.end(), [&](const Pattern& a, const Pattern& b) {
        return words(a) != words(b) ? words(a) > words(b) : a.pieces < b.pieces;
    });
    return true;
}

const std::string* Catalog::Find(std::string_view source) const {
    auto it = entries_.find(std::string(source));
    return it == entries_.end() ? nullptr : &it->second;
}

Translator* Translator::Current() { return current; }
void Translator::SetCurrent(Translator* translator) { current = translator; }

Translator::Translator(std::string catalogPath) : catalogPath_(std::move(catalogPath)) {}

void Translator::Use(Language language) {
    if (language == Language::English && !catalogTried_) {
        catalogTried_ = true;
        std::string error;
        catalogRead_ = !catalogPath_.empty() && catalog_.Read(catalogPath_, error);
        if (catalogRead_)
            Log::Line("English texts from " + catalogPath_ + " (" + std::to_string(catalog_.size()) + ")");
        else
            Log::Warning("no English texts (" + (catalogPath_.empty() ? std::string("no catalog") : error) +
                         "): the texts stay Chinese");
    }
    if (language != language_) {
        language_ = language;
        ++epoch_;
        Log::Line(std::string("language: ") + Languages::Code(language));
    }
}

std::optional<std::string> Translator::Match(std::string_view source) const {
    for (const Catalog::Pattern& p : catalog_.patterns()) {
        const auto& pieces = p.pieces;
        if (source.size() < pieces.front().size() + pieces.back().size()) continue;
        if (source.substr(0, pieces.front().size()) != pieces.front()) continue;
        if (source.substr(source.size() - pieces.back().size()) != pieces.back()) continue;
        // Each figure reaches to the next piece of the text; none is empty.
        std::vector<std::string> figures;
        size_t at = pieces.front().size();
        const size_t end = source.size() - pieces.back().size();
        bool fits = true;
        for (size_t i = 1; i < pieces.size() && fits; ++i) {
            size_t next = i + 1 == pieces.size() ? end : source.find(pieces[i], at + 1);
            if (next == std::string_view::npos || next <= at ||
                next + (i + 1 == pieces.size() ? 0 : pieces[i].size()) > end) {
                fits = false;
                break;
            }
            std::string figure(source.substr(at, next - at));
            // A figure in Chinese may be a text of its own (a chapter's name,
            // a reason); any other (a number, a location) stays as it is.
            const std::string* named = HasChinese(figure) ? catalog_.Find(figure) : nullptr;
            std::optional<std::string> inner = !named && HasChinese(figure) ? Match(figure) : std::nullopt;
            figures.push_back(named ? *named : inner ? *inner : std::move(figure));
            at = next + pieces[i].size();
        }
        if (fits) return Languages::Fill(*p.english, figures);
    }
    return std::nullopt;
}

std::string Translator::Translate(std::string_view source) const {
    if (language_ == Language::Chinese || source.empty()) return std::string(source);
    if (const std::string* english = catalog_.Find(source)) return *english;
    if (auto filled = Match(source)) return *filled;
    // Only a text holding Chinese can have English in the catalog: key caps and
    // the studio's name read the same in both and are not missing anything.
    if (catalogRead_ && HasChinese(source) && missing_.size() < kMaxLoggedMissing &&
        missing_.insert(std::string(source)).second)
        Log::Line("no English for \"" + std::string(source.substr(0, 200)) + "\"");
    return std::string(source);
}

std::string Translator::Format(std::string_view format, const std::vector<std::string>& figures) const {
    return Translate(Languages::Fill(format, figures));
}
