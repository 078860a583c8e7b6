#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs
# every test through CTest, with Qt on its offscreen platform; builds the
# benchmarks once more without the tests.
# TERVANE_SANITIZE=1 builds and runs the tests with ASan and UBSan instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/check-format.sh"
export QT_QPA_PLATFORM=offscreen
if [ "${TERVANE_SANITIZE:-0}" = "1" ]; then
  build="$root/build/sanitize"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTERVANE_SANITIZE=ON -DTERVANE_BUILD_BENCH=OFF >/dev/null
else
  build="$root/build/test"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
if [ "${TERVANE_SANITIZE:-0}" != "1" ]; then
  # The benchmarks also build without the tests, as a release build for
  # measuring makes them: checked in a folder of its own, unoptimised, which
  # builds faster.
  bench="$root/build/bench-only"
  cmake -S "$root" -B "$bench" -DCMAKE_BUILD_TYPE=Debug -DTERVANE_BUILD_TESTS=OFF -DTERVANE_BUILD_BENCH=ON >/dev/null
  cmake --build "$bench" -j"$(nproc)"
fi
cd "$build"
ctest --output-on-failure -j"$(nproc)"
