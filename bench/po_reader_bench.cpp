// Reading a translation file of the shape that once took 40 s: one long translation, then as
// many untranslated twins of it as fit. The time per byte must not grow with the file; the
// "twins" counter says how many entries borrowed the translation.
//   build/bench/po_reader_bench --benchmark_counters_tabular=true
#include "i18n/po_reader.h"
#include "i18n/regular_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// `size` bytes: a translation of half of them, then "#: a" lines, each an entry with the same
// (empty) msgid and no translation of its own.
std::string TwinsFile(std::size_t size, int& twins)
{
    std::string content = "#: a\nmsgid \"\"\nmsgstr \"" + std::string(size / 2, 'A') + "\"\n";
    for (twins = 0; content.size() + 5 <= size; ++twins)
        content += "#: a\n";
    return content;
}

void Twins(benchmark::State& state, bool wantedOnly)
{
    int twins = 0;
    const std::string content = TwinsFile(static_cast<std::size_t>(state.range(0)), twins);
    const i18n::PoKeys wanted{{"a"}, {""}};
    for (auto _ : state) {
        i18n::PoTables tables = wantedOnly ? i18n::ReadPo(content, wanted) : i18n::ReadPo(content);
        benchmark::DoNotOptimize(tables);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content.size()));
    state.counters["twins"] = twins;
    state.SetComplexityN(state.range(0));
}

void BM_TwinsWantedKeys(benchmark::State& state) { Twins(state, true); }
void BM_TwinsAllKeys(benchmark::State& state) { Twins(state, false); }

// Up to the largest file the program reads.
BENCHMARK(BM_TwinsWantedKeys)
    ->RangeMultiplier(4)
    ->Range(16 << 10, i18n::kMaxTranslationFileSize)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_TwinsAllKeys)
    ->RangeMultiplier(4)
    ->Range(16 << 10, i18n::kMaxTranslationFileSize)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
