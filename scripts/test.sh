#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: the house style first, then the suite (unit, book,
# end-to-end and install tests), the suite's unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target briefly over its seed corpus.
# Under CI=true, a test that cannot run on this machine fails the configure step instead
# of being left out.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-deps.sh

echo "== house style"
# Every C++ file in the repository, formatted as .clang-format says; checked before the
# long build so an unformatted file fails in seconds.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' sources < <(find assets bench book fuzz packaging src tests -name '*.cpp' -print0 -o -name '*.h' -print0)
fi
if ! report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
  echo "$report" | grep -E '(error|warning):' | head -n 40 >&2
  echo >&2
  echo "FAIL: these C++ files differ from the project's .clang-format style:" >&2
  echo "$report" | grep -oE '^[^:]+\.(cpp|h)(:[0-9]+){2}: (error|warning)' | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
  echo "Run clang-format -i on them and commit the result." >&2
  exit 1
fi
echo "${#sources[@]} C++ files formatted"

# Every file names its copyright holders and its licence, whose text is in LICENSES/.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  reuse lint
else
  echo "not a git work tree: the licence check (reuse lint) needs one, left out"
fi

echo "== build and test"
# The usual optimised build without debugging information, which would nearly double the
# compile time and is not needed to run the tests; the sanitizer build keeps line tables
# for its reports.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure --no-tests=error -j"$jobs")

echo "== sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLUMORA_SANITIZE=ON \
  -DLUMORA_BOOK=OFF -DLUMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only"
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure --no-tests=error -j"$jobs" -L unit)

echo "== fuzzing"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLUMORA_FUZZ=ON \
  -DLUMORA_BOOK=OFF -DLUMORA_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_splitlines fuzz_strtoint fuzz_bitmap fuzz_midi fuzz_hive \
  fuzz_labels fuzz_waveheader
bash fuzz/run-fuzzers.sh build-fuzz 15

echo "== all tests passed"
