// Taking the value of a take-off entry of one megabyte, as the entry line
// takes it (takeoff::takenValue). Target: each under a second (the time
// grows in proportion to the length of the entry).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/numbers.hpp"
#include "takeoff/expressions.hpp"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Side by side: a run of short groups, "(12.5+3*4)/2+" repeated.
std::string flatEntry() {
  std::string s;
  while (s.size() < kMegabyte) s += "(12.5+3*4)/2+";
  return s + "1";
}

// Nested: every group holds the one before it, "((…(0.5+1)+1)…+1)".
std::string nestedEntry() {
  const std::size_t depth = kMegabyte / 4;
  std::string s(depth, '(');
  s += "0.5";
  for (std::size_t i = 0; i < depth; ++i) s += "+1)";
  return s;
}

// Nested around a value whose text is as long as a Double's gets (a 309-digit
// number): each group reads and writes that text once more.
std::string nestedLongValueEntry() {
  const std::size_t depth = kMegabyte / 4;
  std::string s(depth, '(');
  s += "1" + std::string(307, '0');
  for (std::size_t i = 0; i < depth; ++i) s += "*1)";
  return s;
}

// Every entry here is one the entry line takes: one it refused would time
// only the reading up to its fault.
void run(benchmark::State& state, const std::string& entry) {
  platform::setDecimalSeparator('.');
  if (!takeoff::takenValue(entry)) {
    state.SkipWithError("the entry is not taken");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(takeoff::takenValue(entry));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(entry.size()));
}

void BM_TakenValue_Flat1MB(benchmark::State& state) { run(state, flatEntry()); }
BENCHMARK(BM_TakenValue_Flat1MB)->Unit(benchmark::kMillisecond);

void BM_TakenValue_Nested1MB(benchmark::State& state) { run(state, nestedEntry()); }
BENCHMARK(BM_TakenValue_Nested1MB)->Unit(benchmark::kMillisecond);

void BM_TakenValue_NestedLongValue1MB(benchmark::State& state) { run(state, nestedLongValueEntry()); }
BENCHMARK(BM_TakenValue_NestedLongValue1MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
