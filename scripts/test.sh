#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite, then the suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then each fuzz target briefly over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-deps.sh

echo "== build and test"
cmake -S . -B build -G Ninja
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLUMORA_SANITIZE=ON \
  -DLUMORA_BOOK=OFF -DLUMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$jobs" -LE "e2e|book")

if [ -f fuzz/run-fuzzers.sh ]; then
  echo "== fuzzing"
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLUMORA_FUZZ=ON \
    -DLUMORA_BOOK=OFF -DLUMORA_BENCH=OFF
  cmake --build build-fuzz -j"$jobs" --target fuzz_splitlines fuzz_strtoint fuzz_bitmap
  bash fuzz/run-fuzzers.sh build-fuzz 15
fi

echo "== all tests passed"
