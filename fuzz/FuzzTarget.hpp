#pragma once

// A harness is one function over bytes, declared with BURGER_FUZZ_TARGET.
// Built with libFuzzer (BURGER_LIBFUZZER) each harness is a program of its
// own; in the test build every harness is linked into one replay test that
// feeds it the checked-in corpus and reproducers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Engine;
class Store;

namespace fuzz {
using Entry = int (*)(const uint8_t*, size_t);
struct Target {
    const char* name;
    Entry entry;
};
std::vector<Target>& Targets();
struct Register {
    Register(const char* name, Entry entry) { Targets().push_back({name, entry}); }
};

// A property that does not hold. Under the fuzzer it aborts (a finding with
// its input saved); the replay test counts it as a failure of that input.
void Fail(const std::string& what);
void SetFailureHandler(void (*handler)(const std::string& what));
#define FUZZ_CHECK(condition, what)                                                                                    \
    do {                                                                                                               \
        if (!(condition)) ::fuzz::Fail(what);                                                                          \
    } while (0)

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }
// The first line (without its newline) and the rest.
std::pair<std::string_view, std::string_view> FirstLine(std::string_view text);

// An engine over the game's own assets with an in-memory store and a quiet
// log, made for one input and dropped after it.
struct Kitchen {
    Kitchen();
    ~Kitchen();
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Store> store;
};
// Log lines written since the last call (the rest of the tail is dropped).
std::vector<std::string> TakeLog();
// Every log line is shorter than this, whatever the input.
constexpr size_t kMaxLogLine = 4096;
}  // namespace fuzz

#ifdef BURGER_LIBFUZZER
#define BURGER_FUZZ_ENTRY(Name)                                                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return Fuzz##Name(data, size); }
#else
#define BURGER_FUZZ_ENTRY(Name)
#endif

#define BURGER_FUZZ_TARGET(Name)                                                                                       \
    static int Fuzz##Name(const uint8_t* data, size_t size);                                                           \
    static ::fuzz::Register fuzzRegister##Name(#Name, &Fuzz##Name);                                                    \
    BURGER_FUZZ_ENTRY(Name)                                                                                            \
    static int Fuzz##Name(const uint8_t* data, size_t size)
