// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole page turn as the reader does it: the page view's show of a 2000×2450 page and its text in
// the main window laid out for a 1920×1080 screen, offscreen, through to the repainted
// window, cycling over eight different pages read from disk each time; and the same turns as a
// reader makes them, forward and back, each once the neighbours have been read ahead; and a
// soak of 10,000 such turns, every other one before its read-ahead has ended, with what the
// process holds (resident memory, open descriptors, mappings) from turn 1,000 to turn 5,500
// and from there to the last: a leak grows in both halves alike.

#include "benchfiles.h"

#include "bookfixture.h"
#include "recorders.h"

#include "platform/core/cp1251.h"
#include "platform/widgets/picturebox.h"
#include "reader/core/pagereadahead.h"
#include "reader/core/pageview.h"
#include "reader/settings/settingsstore.h"
#include "reader/window/layout.h"
#include "reader/window/tfmmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Lumora;
using namespace Lumora::Bench;

// The window on its content tree, built once and kept for every run of the benchmark.
struct Reader
{
    Reader()
    {
        qputenv("XDG_CONFIG_HOME", (BenchFolder() + QStringLiteral("/config")).toUtf8());
        qputenv("SDL_AUDIODRIVER", "dummy");

        QByteArray pages;
        QByteArray titles;
        for (int page = 1; page <= PageFiles; ++page) {
            pages += QByteArray::number(page) + "\r\n";
            titles += ToCp1251(QStringLiteral("Глава %1").arg(page)) + "\r\n";
            const QString picture = book.path(QStringLiteral("pic/b%1.bmp").arg(page));
            QFile::remove(picture);
            if (!QFile::copy(PagePictures().at(page - 1), picture))
                qFatal("cannot copy a page picture");
            QString text;
            for (int line = 0; line < 30; ++line)
                text += QStringLiteral("Страница %1, строка %2: жили-были дед да баба, и была у них курочка Ряба.\r\n")
                            .arg(page)
                            .arg(line);
            book.write(QStringLiteral("text/b%1.txt").arg(page), ToCp1251(text));
        }
        book.write(QStringLiteral("data/pages.dat"), pages);
        book.write(QStringLiteral("label/label.dat"), titles);

        ReaderServices services;
        services.executablePath = book.executable();
        services.screenSize = QSize(1920, 1080);
        services.desktop = &desktop;
        services.errorBox = &errors;
        services.settings = &settings;
        services.printPreview = &preview;
        services.audio = Test::TestAudioEngine();
        window = std::make_unique<TFmMain>(services);
        window->Start();
        window->show();
        QCoreApplication::processEvents();
        // The first turns pay for fonts and caches once; they are not what is measured.
        for (int page = 1; page <= PageFiles; ++page) {
            window->book().setCurrentPage(page);
            window->repaint();
        }
    }

    Test::BookFixture book;
    Test::RecordingDesktop desktop;
    Test::ErrorRecorder errors;
    RegistrySettingsStore settings;
    Test::RecordingPreview preview;
    std::unique_ptr<TFmMain> window;
};

std::unique_ptr<Reader> reader;

void PageTurn(benchmark::State &state)
{
    if (!reader) {
        reader = std::make_unique<Reader>();
        AtBenchEnd([] { reader.reset(); });
    }
    TFmMain &window = *reader->window;
    if (!reader->errors.errors.isEmpty()) {
        state.SkipWithError(qPrintable(reader->errors.errors.first()));
        return;
    }
    int page = 0;
    for (auto _ : state) {
        page = page % PageFiles + 1;
        window.book().setCurrentPage(page);
        window.repaint();
    }
    if (!reader->errors.errors.isEmpty())
        state.SkipWithError(qPrintable(reader->errors.errors.last()));
    state.counters["box_width"] = window.control<PictureBox>("Img")->width();
    state.counters["box_height"] = window.control<PictureBox>("Img")->height();
}

// Turns forward through the eight pages and back again; before each turn (untimed) the
// read-ahead finishes, as it does while a reader looks at a page.
void PageTurnReadAhead(benchmark::State &state)
{
    if (!reader) {
        reader = std::make_unique<Reader>();
        AtBenchEnd([] { reader.reset(); });
    }
    TFmMain &window = *reader->window;
    PageReadAhead &ahead = window.pageView().readAhead();
    window.book().setCurrentPage(1);
    int step = 1;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        ahead.waitUntilDone();
        const qint32 page = window.book().CurrentPage();
        if (page + step < 1 || page + step > PageFiles)
            step = -step;
        state.ResumeTiming();
        if (step > 0)
            window.pageView().NextPage();
        else
            window.pageView().PrevPage();
        window.repaint();
    }
    if (!reader->errors.errors.isEmpty())
        state.SkipWithError(qPrintable(reader->errors.errors.last()));
}

// A figure of the process: a field of /proc/self/status in KiB, or the number of lines or
// entries of a listing.
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

long mappings()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? long(maps.readAll().count('\n')) : 0;
}

long descriptors()
{
    return long(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

void PageTurnSoak(benchmark::State &state)
{
    if (!reader) {
        reader = std::make_unique<Reader>();
        AtBenchEnd([] { reader.reset(); });
    }
    TFmMain &window = *reader->window;
    PageReadAhead &ahead = window.pageView().readAhead();
    constexpr int Turns = 10000;
    constexpr int Settled = 1000;
    constexpr int Half = 5500;
    struct Held
    {
        long rss = statusKiB("VmRSS:");
        long fds = descriptors();
        long maps = mappings();
    };
    Held settled;
    Held half;
    Held last;
    for (auto _ : state) {
        window.book().setCurrentPage(1);
        int step = 1;
        for (int turn = 1; turn <= Turns; ++turn) {
            QCoreApplication::processEvents();
            if (turn % 2 == 0)
                ahead.waitUntilDone();
            const qint32 page = window.book().CurrentPage();
            if (page + step < 1 || page + step > PageFiles)
                step = -step;
            if (step > 0)
                window.pageView().NextPage();
            else
                window.pageView().PrevPage();
            window.repaint();
            if (turn == Settled)
                settled = Held();
            if (turn == Half)
                half = Held();
            // Each figure at the same point of a turn, with the same pictures held.
            if (turn == Turns)
                last = Held();
        }
        QCoreApplication::processEvents();
        ahead.waitUntilDone();
    }
    if (!reader->errors.errors.isEmpty())
        state.SkipWithError(qPrintable(reader->errors.errors.last()));
    state.counters["rss_1_KiB"] = double(half.rss - settled.rss);
    state.counters["rss_2_KiB"] = double(last.rss - half.rss);
    state.counters["fds_1"] = double(half.fds - settled.fds);
    state.counters["fds_2"] = double(last.fds - half.fds);
    state.counters["maps_1"] = double(half.maps - settled.maps);
    state.counters["maps_2"] = double(last.maps - half.maps);
}

} // namespace

BENCHMARK(PageTurn)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Fastest);
BENCHMARK(PageTurnReadAhead)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(PageTurnSoak)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
