// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page turns measured from outside, as a reader sees them: the reader and two image viewers
// (nsxiv and feh) each full screen on its own private X desktop (Xvfb with openbox), showing
// the same eight 2000 x 2450 pictures. A key goes in through XTEST, and the turn lasts until
// the last screen change XDamage reports before a quiet spell; the new page is then checked
// by a pixel of the colour that only it has. The programs take turns, forward through the
// pages and back, warm (the files in the page cache) and cold (each file dropped from the
// page cache before every turn with posix_fadvise, which needs no privilege and leaves the
// rest of the machine's cache alone). Prints medians, p90s, their ratios from the same run
// and each program's resident memory.
//
//   bench_screen [--turns=N] [--runs=N] [--quiet=MS] [--reader=PATH] [--earlier=PATH]
//
// --earlier adds another build of the reader, shown as "earlier", to compare two builds in
// one run.

#include "screenwatch.h"
#include "startedprogram.h"
#include "xsession.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Lumora::Bench;
using namespace std::chrono_literals;

namespace {

constexpr int Pages = 8;
constexpr int PictureWidth = 2000;
constexpr int PictureHeight = 2450;
constexpr int Tolerance = 12;

// The colour of the middle of each page: far apart in every channel pair.
const unsigned PageColours[Pages] = { 0xd02020, 0x20b040, 0x2040d0, 0xd0c020, 0xc020c0, 0x20c0c0, 0x804010, 0x8080f0 };

// A picture with texture everywhere (so no decoder or scaler finds an easy case) and a solid
// block of its page's colour in the middle half.
void writePicture(const QString &path, int page)
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < PictureHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < PictureWidth; ++x)
            line[x] = qRgb((x * 7 + page * 31) & 0xff, (y * 5 + x) & 0xff, (x ^ y) & 0xff);
    }
    QPainter painter(&image);
    painter.fillRect(PictureWidth / 4, PictureHeight / 4, PictureWidth / 2, PictureHeight / 2,
        QColor::fromRgb(PageColours[page - 1]));
    painter.end();
    if (!image.save(path, "BMP"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The share of a file's pages in the page cache.
double cachedShare(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    struct stat info = {};
    ::fstat(fd, &info);
    double share = 0;
    void *map = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (map != MAP_FAILED) {
        const long page = ::sysconf(_SC_PAGESIZE);
        std::vector<unsigned char> in((size_t(info.st_size) + size_t(page) - 1) / size_t(page));
        if (::mincore(map, size_t(info.st_size), in.data()) == 0)
            share = double(std::count_if(in.begin(), in.end(), [](unsigned char c) { return c & 1; })) / in.size();
        ::munmap(map, size_t(info.st_size));
    }
    ::close(fd);
    return share;
}

void dropFromCache(const std::vector<std::string> &files)
{
    for (const std::string &path : files) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0)
            continue;
        // Pages still to be written back stay; a file just written must reach the disk first.
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

long residentKiB(const StartedProgram &program)
{
    return program.statusKiB("VmRSS:");
}

struct Contender
{
    std::string name;
    std::vector<std::string> command;
    std::string next; // the key symbols that turn forward and back
    std::string previous;
    std::unique_ptr<XSession> session;
    std::unique_ptr<StartedProgram> program;
    std::unique_ptr<ScreenWatch> watch;
    int probeX = 0;
    int probeY = 0;
    std::vector<double> times; // ms, one mode
    int wrong = 0;
    int unchanged = 0;
    long rssKiB = 0;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[at];
}

bool startAll(std::vector<Contender> &all, const std::string &home)
{
    for (Contender &c : all) {
        c.session = std::make_unique<XSession>(1920, 1080);
        if (c.session->display().empty()) {
            std::fprintf(stderr, "no X desktop for %s\n", c.name.c_str());
            return false;
        }
        c.program = std::make_unique<StartedProgram>(c.command, home + "/" + c.name, c.session->display());
        c.watch = std::make_unique<ScreenWatch>(c.session->display());
        if (!c.program->started() || !c.watch->isOpen()) {
            std::fprintf(stderr, "%s did not start, or the display lacks XTEST or XDamage\n", c.name.c_str());
            return false;
        }
    }
    for (Contender &c : all) {
        const auto end = std::chrono::steady_clock::now() + 60s;
        bool found = false;
        while (!(found = c.watch->findColour(PageColours[0], Tolerance, c.probeX, c.probeY))
            && std::chrono::steady_clock::now() < end && c.program->running())
            std::this_thread::sleep_for(100ms);
        if (!found) {
            std::fprintf(stderr, "%s never showed the first page\n", c.name.c_str());
            return false;
        }
        // Whatever the start still draws (a splash going, music starting) is over first.
        ScreenWatch::Clock::time_point last;
        c.watch->lastChangeBefore(1500ms, ScreenWatch::Clock::now() + 20s, last);
        c.watch->findColour(PageColours[0], Tolerance, c.probeX, c.probeY);
    }
    return true;
}

// Where every program stands: on page, turning by step.
struct Position
{
    int page = 1;
    int step = 1;
};

void turnAll(std::vector<Contender> &all, Position &at, int turns, bool cold, std::chrono::milliseconds quiet,
    const std::vector<std::string> &files)
{
    for (Contender &c : all) {
        c.times.clear();
        c.wrong = 0;
        c.unchanged = 0;
    }
    // Every program goes 1 → 8 → 1 → …, one turn each in a rotating order.
    int &page = at.page;
    int &step = at.step;
    for (int turn = 0; turn < turns; ++turn) {
        if (page + step < 1 || page + step > Pages)
            step = -step;
        page += step;
        for (size_t k = 0; k < all.size(); ++k) {
            Contender &c = all[(size_t(turn) + k) % all.size()];
            if (cold)
                dropFromCache(files);
            c.watch->forgetChanges();
            const auto sent = c.watch->pressKey(step > 0 ? c.next : c.previous);
            ScreenWatch::Clock::time_point last;
            if (!c.watch->lastChangeBefore(quiet, sent + 5s, last)) {
                ++c.unchanged;
                continue;
            }
            c.times.push_back(std::chrono::duration<double, std::milli>(last - sent).count());
            if (const unsigned shown = c.watch->pixel(c.probeX, c.probeY);
                !SameColour(shown, PageColours[page - 1], Tolerance)) {
                if (c.wrong++ == 0)
                    std::fprintf(stderr, "%s: page %d shows %06x at (%d, %d), not %06x\n", c.name.c_str(), page, shown,
                        c.probeX, c.probeY, PageColours[page - 1]);
            }
        }
    }
    for (Contender &c : all)
        c.rssKiB = residentKiB(*c.program);
}

void report(const std::vector<Contender> &all, const char *mode, int run)
{
    std::printf("\n%s, run %d: key to the last change on screen, in ms\n", mode, run);
    std::printf("  %-8s %8s %8s %6s %6s %10s\n", "program", "median", "p90", "wrong", "still", "RSS MiB");
    for (const Contender &c : all) {
        std::printf("  %-8s %8.2f %8.2f %6d %6d %10.1f\n", c.name.c_str(), percentile(c.times, 0.5),
            percentile(c.times, 0.9), c.wrong, c.unchanged, double(c.rssKiB) / 1024.0);
    }
    const Contender &reader = all.front();
    for (size_t k = 1; k < all.size(); ++k) {
        const double median = percentile(all[k].times, 0.5);
        const double p90 = percentile(all[k].times, 0.9);
        if (median > 0 && p90 > 0)
            std::printf("  Lumora / %-6s median %.2fx, p90 %.2fx\n", all[k].name.c_str(),
                percentile(reader.times, 0.5) / median, percentile(reader.times, 0.9) / p90);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int turns = 112;
    int runs = 3;
    int quietMs = 100;
    std::string reader = SCREEN_BENCH_READER;
    std::string earlier;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--turns=", 0) == 0)
            turns = std::max(1, std::atoi(arg.c_str() + 8));
        else if (arg.rfind("--runs=", 0) == 0)
            runs = std::max(1, std::atoi(arg.c_str() + 7));
        else if (arg.rfind("--quiet=", 0) == 0)
            quietMs = std::max(10, std::atoi(arg.c_str() + 8));
        else if (arg.rfind("--reader=", 0) == 0)
            reader = arg.substr(9);
        else if (arg.rfind("--earlier=", 0) == 0)
            earlier = arg.substr(10);
        else {
            std::fprintf(
                stderr, "usage: %s [--turns=N] [--runs=N] [--quiet=MS] [--reader=PATH] [--earlier=PATH]\n", argv[0]);
            return 2;
        }
    }

    // The reader's disc folder, copied, with its first eight pages made the benchmark's.
    QTemporaryDir work;
    std::vector<std::string> files; // the eight pictures, as the viewers are given them
    std::vector<std::string> copies; // every picture file read, dropped from the cache when cold
    const auto layOut = [&](const std::string &program, const std::string &folder) -> std::string {
        const std::filesystem::path disc = std::filesystem::path(work.path().toStdString()) / folder;
        std::error_code error;
        std::filesystem::copy(std::filesystem::path(program).parent_path(), disc,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks, error);
        if (error) {
            std::fprintf(stderr, "cannot copy the reader's folder: %s\n", error.message().c_str());
            return {};
        }
        const QString book = QString::fromStdString(disc.string());
        QByteArray index;
        QByteArray titles;
        for (int page = 1; page <= Pages; ++page) {
            const QString picture = book + QStringLiteral("/pic/b%1.bmp").arg(page);
            if (files.size() < size_t(Pages)) {
                writePicture(picture, page);
                files.push_back(picture.toStdString());
            } else {
                QFile::remove(picture);
                QFile::copy(QString::fromStdString(files[size_t(page - 1)]), picture);
            }
            copies.push_back(picture.toStdString());
            QByteArray text;
            for (int line = 0; line < 30; ++line)
                text += "Page " + QByteArray::number(page) + ", line " + QByteArray::number(line)
                    + ": once upon a time there lived an old man and an old woman.\r\n";
            writeFile(book + QStringLiteral("/text/b%1.txt").arg(page), text);
            index += QByteArray::number(page) + "\r\n";
            titles += "Chapter " + QByteArray::number(page) + "\r\n";
        }
        writeFile(book + QStringLiteral("/data/pages.dat"), index);
        writeFile(book + QStringLiteral("/label/label.dat"), titles);
        return (disc / std::filesystem::path(program).filename()).string();
    };
    const std::string readerCopy = layOut(reader, "disc");
    const std::string earlierCopy = earlier.empty() ? std::string() : layOut(earlier, "earlier");
    if (readerCopy.empty() || (!earlier.empty() && earlierCopy.empty()))
        return 1;

    std::vector<Contender> all(3);
    all[0].name = "Lumora";
    all[0].command = { readerCopy };
    all[0].next = "Right";
    all[0].previous = "Left";
    all[1].name = "nsxiv";
    all[1].command = { "/usr/bin/nsxiv", "-f", "-b" };
    all[1].next = "n";
    all[1].previous = "p";
    all[2].name = "feh";
    all[2].command = { "/usr/bin/feh", "-F", "-Y", "--hide-pointer" };
    all[2].next = "Right";
    all[2].previous = "Left";
    for (size_t k = 1; k < all.size(); ++k)
        all[k].command.insert(all[k].command.end(), files.begin(), files.end());
    if (!earlierCopy.empty()) {
        Contender &e = all.emplace_back();
        e.name = "earlier";
        e.command = { earlierCopy };
        e.next = "Right";
        e.previous = "Left";
    }

    if (!startAll(all, work.path().toStdString()))
        return 1;
    std::printf("Eight %d x %d pictures, %d turns per program and run, quiet spell %d ms, %u processors\n",
        PictureWidth, PictureHeight, turns, quietMs, std::thread::hardware_concurrency());
    dropFromCache(copies);
    std::printf("Dropped from the page cache by posix_fadvise: %.0f%% of the first picture's pages stay\n",
        cachedShare(files.front()) * 100);
    Position at;
    for (int run = 1; run <= runs; ++run) {
        turnAll(all, at, turns, false, std::chrono::milliseconds(quietMs), copies);
        report(all, "warm", run);
        turnAll(all, at, turns, true, std::chrono::milliseconds(quietMs), copies);
        report(all, "cold", run);
    }
    return 0;
}
