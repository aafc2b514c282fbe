#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a fuzz build briefly over its seed corpus and fails when any
# of them finds a crash, a sanitizer report, a leak or a timeout.
#   fuzz/run-fuzzers.sh <fuzz-build-dir> [seconds-per-target, default 20]
# Each target runs its full time on a processor of its own: as many run at once as there
# are processors, and their reports follow in the usual order.
# Inputs the fuzzer finds go to a scratch folder, so the seeds in the repository stay as
# they are; crashing inputs are kept in <fuzz-build-dir>/fuzz-artifacts/<target>/.
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 <fuzz-build-dir> [seconds-per-target]" >&2
    exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
at_once=$(nproc 2>/dev/null || echo 1)
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT

# Runs one target; its report goes to $reports/<name>.log and its verdict to <name>.ok.
run_one() {
    local name=$1 dir=$2 exe=$3
    local scratch artifacts
    scratch=$(mktemp -d)
    artifacts="$build/fuzz-artifacts/$name"
    mkdir -p "$artifacts"
    {
        echo "== $name: $seconds s"
        if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$artifacts/" "$scratch" "$dir/corpus" >"$scratch.log" 2>&1; then
            grep -E '^(stat::number_of_executed_units|Done)' "$scratch.log"
            echo "ok   $name"
            touch "$reports/$name.ok"
        else
            tail -n 60 "$scratch.log"
            echo "FAIL $name (inputs in $artifacts)"
        fi
    } >"$reports/$name.log"
    rm -rf "$scratch" "$scratch.log"
}

status=0
names=()
running=0
for dir in "$here"/*/; do
    [ -f "$dir/CMakeLists.txt" ] || continue
    name=$(basename "$dir")
    exe="$build/fuzz/$name/fuzz_$name"
    if [ ! -x "$exe" ]; then
        echo "FAIL $name: $exe is not built" >&2
        status=1
        continue
    fi
    names+=("$name")
    run_one "$name" "$dir" "$exe" &
    running=$((running + 1))
    if [ "$running" -ge "$at_once" ]; then
        wait
        running=0
    fi
done
wait

if [ "${#names[@]}" -eq 0 ]; then
    echo "no fuzz targets found" >&2
    exit 1
fi
for name in "${names[@]}"; do
    cat "$reports/$name.log"
    if [ ! -f "$reports/$name.ok" ]; then
        echo "FAIL $name" >&2
        status=1
    fi
done
exit $status
