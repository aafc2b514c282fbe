// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files the benchmarks read, generated once per run in a temporary folder.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace Lumora::Bench {

// The side of a page picture as the book stores it, and the picture box a 1920×1080
// screen gives it.
constexpr int PageWidth = 2000;
constexpr int PageHeight = 2450;
constexpr int BoxWidth = 626;
constexpr int BoxHeight = 768;
constexpr int PageFiles = 8;

// The temporary folder that holds every generated file until the program ends.
QString BenchFolder();

// Writes a 24-bit bottom-up bitmap of PageWidth × PageHeight whose content depends on
// seed, so that no two pages are alike.
void WritePageBitmap(const QString &path, int seed);

// PageFiles different page pictures, written on first use.
const QStringList &PagePictures();

// A list file of about 4 MiB: Windows-1251 lines of varied length ended by CR LF.
const QString &LargeListFile();

// The fastest repetition, reported beside mean and median when a benchmark is repeated.
double Fastest(const std::vector<double> &times);

// Runs `release` after the last benchmark, while the application object still exists
// (windows built by a benchmark must go before it).
void AtBenchEnd(std::function<void()> release);
void RunBenchEnd();

} // namespace Lumora::Bench
