// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LoadLines against a raw read of the same file: what splitting into lines costs.

#include "benchfiles.h"

#include "platform/core/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

using namespace Lumora::Bench;

void RawRead(benchmark::State &state)
{
    // Fetched before the loop, so writing the file on first use stays out of the timing.
    const QString &path = LargeListFile();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the list file");
            return;
        }
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
    // Each iteration reads the whole file, so the product is the total byte count, from which the
    // library derives a throughput.
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void LoadLines(benchmark::State &state)
{
    const QString &path = LargeListFile();
    for (auto _ : state) {
        // The qualifier is needed: inside this function the plain name means the benchmark itself.
        const QList<QByteArray> lines = Lumora::LoadLines(path);
        benchmark::DoNotOptimize(lines.constData());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

} // namespace

// The min aggregate comes from Fastest; the reporter in bench_main.cpp looks it up by that name
// beside the median.
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Fastest);
BENCHMARK(LoadLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Fastest);
