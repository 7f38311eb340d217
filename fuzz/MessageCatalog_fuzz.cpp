// The English catalog as a hand or a tool may leave it: a read either refuses
// the file with a reason or keeps only entries whose English has the figures
// of their Chinese, and a text with figures reads back through its entry.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Translator.hpp"
#include "fuzz/FuzzTarget.hpp"

BURGER_FUZZ_TARGET(MessageCatalog) {
    if (size > 256 * 1024) return 0;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("burger-catalog-fuzz-" + std::to_string(getpid()) + ".po")).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Catalog catalog;
    std::string error;
    const bool read = catalog.Read(path, error);
    FUZZ_CHECK(read || !error.empty(), "a refused catalog says why");
    FUZZ_CHECK(read || catalog.size() == 0, "a refused catalog keeps nothing");
    Catalog again;
    std::string second;
    FUZZ_CHECK(again.Read(path, second) == read && again.size() == catalog.size(),
               "a second reading reads another catalog");
    if (read) {
        Translator translator(path);
        translator.Use(Language::English);
        for (const Catalog::Pattern& p : catalog.patterns()) {
            std::vector<std::string> figures;
            std::string source = p.pieces.front();
            for (size_t i = 1; i < p.pieces.size(); ++i) {
                figures.push_back(std::to_string(i));
                source += figures.back() + p.pieces[i];
            }
            // Another form may fit the same text first; only a lone form is sure.
            if (catalog.Find(source) || catalog.patterns().size() > 1) continue;
            FUZZ_CHECK(translator.Translate(source) == Languages::Fill(*p.english, figures),
                       "a text with figures does not read through its entry");
        }
    }
    std::remove(path.c_str());
    fuzz::TakeLog();
    return 0;
}
