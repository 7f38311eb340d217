/*
 * Runs each fuzz target as one parameterized test over its stored input files. The target reports
 * a broken property through a handler, which collects the messages in a shared list, and the test
 * turns them into failures that name the input file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzTarget.hpp"

// Every harness replays its checked-in corpus and reproducers: each input must
// run through without a crash (the sanitizers watch) and keep the harness's
// properties.
namespace {
namespace fs = std::filesystem;

// Shared through a static because the handler is a plain function and cannot carry state of its
// own.
std::vector<std::string>& Failures() {
    static std::vector<std::string> failures;
    return failures;
}
void Record(const std::string& what) { Failures().push_back(what); }

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (auto& t : fuzz::Targets()) names.push_back(t.name);
    std::sort(names.begin(), names.end());
    return names;
}

// A folder that does not exist gives an empty list, so a target needs no reproducers. Sorting is
// needed because directory order is unspecified.
std::vector<fs::path> Inputs(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzReplay, CorpusAndReproducersKeepTheProperties) {
    const fuzz::Target* target = nullptr;
    for (auto& t : fuzz::Targets())
        if (GetParam() == t.name) target = &t;
    ASSERT_TRUE(target);
    const fs::path root = BURGER_FUZZ_DIR;
    auto corpus = Inputs(root / "corpus" / GetParam());
    auto reproducers = Inputs(root / "reproducers" / GetParam());
    // Checked before the reproducers are added, so they cannot hide an empty corpus.
    EXPECT_FALSE(corpus.empty()) << "no seed corpus in " << (root / "corpus" / GetParam());
    corpus.insert(corpus.end(), reproducers.begin(), reproducers.end());
    fuzz::SetFailureHandler(&Record);
    for (auto& file : corpus) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Cleared for each input, or a message would be reported again under the next file's name.
        Failures().clear();
        target->entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        for (auto& f : Failures()) ADD_FAILURE() << file.filename().string() << ": " << f;
    }
    fuzz::SetFailureHandler(nullptr);
}

// The target's name becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Harness, FuzzReplay, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
}  // namespace
