#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/Log.hpp"
#include "engine/Store.hpp"

// A save as the game makes one: a handful of changed keys (coins, the
// ledger, a few counters) written in one transaction.
static void BM_StoreSave(benchmark::State& state) {
    Log::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / ("burger-bench-store-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Store store;
    store.Open((dir / "prefs.db").string());
    std::string ledger = "0";
    for (int i = 0; i < 59; ++i) ledger += "!-1";
    int n = 0;
    for (auto _ : state) {
        store.SetInt("coins", ++n);
        store.SetString("AllLevels", ledger);
        store.SetInt("maxLevelWorld1 ", n % 60);
        store.SetFloat("ChefTimer", float(n));
        benchmark::DoNotOptimize(store.Save());
    }
    store.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);
