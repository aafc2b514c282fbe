// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export's cost on one processor: the sample book (15 pages) and a book of 200 pages
// made of its pages, each exported whole against encoding the same sound alone (the voice's
// pages and the music as the export hands them to the MP3 encoder), and the peak memory of
// the 200-page export against the 15-page one. Every measurement runs in a process of its
// own, so that its peak memory is its own. bench_export [RUNS]

#include "platform/core/cp1251.h"
#include "platform/core/textfile.h"
#include "platform/media/audioformat.h"
#include "reader/align/speechreference.h"
#include "reader/book/book.h"
#include "reader/book/contentpaths.h"
#include "reader/export/epubexport.h"
#include "reader/export/mp3encoder.h"
#include "reader/export/musicrender.h"
#include "reader/export/pagenarration.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Lumora;

namespace {

struct Figure
{
    double seconds = 0;
    double peakMiB = 0;
};

// Runs work in a child process and returns its time (as the work measures it) and peak memory.
Figure inChild(const std::function<double()> &work)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const double seconds = work();
        (void)!write(pipeFds[1], &seconds, sizeof seconds);
        _exit(0);
    }
    close(pipeFds[1]);
    Figure f;
    (void)!read(pipeFds[0], &f.seconds, sizeof f.seconds);
    close(pipeFds[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    f.peakMiB = double(usage.ru_maxrss) / 1024.0;
    return f;
}

// The sample book's content with its page index repeated up to `pages` pages.
void makeLongBook(const QString &from, const QString &to, int pages)
{
    for (const QString &folder : ContentPaths::Folders()) {
        QDirIterator it(QDir(from).filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
    }
    const QList<QByteArray> index = LoadLines(QDir(from).filePath(QStringLiteral("data/pages.dat")));
    const QList<QByteArray> titles = LoadLines(QDir(from).filePath(QStringLiteral("label/label.dat")));
    QByteArray newIndex, newTitles;
    for (int p = 0; p < pages; ++p) {
        newIndex += index[p % index.size()] + "\r\n";
        newTitles += titles[p % titles.size()] + "\r\n";
    }
    for (const auto &[name, bytes] : { std::pair { QStringLiteral("data/pages.dat"), newIndex },
             std::pair { QStringLiteral("label/label.dat"), newTitles } }) {
        QFile f(QDir(to).filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
}

double exportBook(const QString &folder, const QString &out)
{
    EpubExport::Options options;
    options.out = out;
    QElapsedTimer timer;
    timer.start();
    const EpubExport::Result result = EpubExport(folder, options).run();
    if (!result.written)
        std::fprintf(stderr, "bench_export: %s was not exported\n", qPrintable(folder));
    return timer.nsecsElapsed() / 1e9;
}

// The sound the export encodes, made first and not timed; then its encoding alone, timed.
double encodeAlone(const QString &folder)
{
    const QString saved = QDir::currentPath();
    QDir::setCurrent(folder);
    Book book;
    book.setProgramFolder(folder);
    book.LoadPageIndex();
    book.LoadTitleList();
    book.LoadMusicList();
    SpeechReference voice;
    std::vector<PageNarration> pages;
    for (int page = 1; page <= book.PageCount(); ++page) {
        const qint32 story = book.StoryNumber(page);
        const ReadAloudText text = ReadAloudText::fromContent(book.Title(page), LoadLines(book.FilesOfPage(page).text));
        pages.push_back(NarratePage(text, book.contentPath(ContentPaths::Recording(story)),
            book.contentPath(ContentPaths::RecordingLabels(story)), &voice));
    }
    MusicRenderer renderer;
    std::vector<std::vector<float>> music;
    for (int k = 0; k < book.musicList().size(); ++k)
        music.push_back(renderer.render(book.MusicPath(k)));
    QDir::setCurrent(saved);

    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    for (const PageNarration &n : pages) {
        Mp3Settings s;
        s.sampleRate = n.sampleRate;
        bytes += EncodeMp3(n.samples, s).size();
    }
    for (const std::vector<float> &piece : music) {
        Mp3Settings s;
        s.sampleRate = Audio::SampleRate;
        s.channels = 2;
        s.compression = 0.5;
        bytes += EncodeMp3(piece, s).size();
    }
    return bytes > 0 ? timer.nsecsElapsed() / 1e9 : 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    // One processor, as a book maker's laptop gives a command.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof one, &one);

    QTemporaryDir work;
    const QString sample = QStringLiteral(LUMORA_DISC_DIR);
    const QString longBook = work.filePath(QStringLiteral("long"));
    makeLongBook(sample, longBook, 200);

    struct Row
    {
        const char *name;
        std::function<double()> work;
        std::vector<double> seconds;
        std::vector<double> peaks;
    };
    std::vector<Row> rows {
        { "export 15 pages", [&] { return exportBook(sample, work.filePath(QStringLiteral("a.epub"))); }, {}, {} },
        { "encode 15 pages' sound", [&] { return encodeAlone(sample); }, {}, {} },
        { "export 200 pages", [&] { return exportBook(longBook, work.filePath(QStringLiteral("b.epub"))); }, {}, {} },
        { "encode 200 pages' sound", [&] { return encodeAlone(longBook); }, {}, {} },
    };
    // Interleaved, so that a change in the machine's speed touches every row alike.
    for (int r = 0; r < runs; ++r) {
        for (Row &row : rows) {
            const Figure f = inChild(row.work);
            row.seconds.push_back(f.seconds);
            row.peaks.push_back(f.peakMiB);
        }
    }
    std::printf("%-26s %12s %14s   (median of %d runs, one processor)\n", "", "seconds", "peak MiB", runs);
    for (const Row &row : rows)
        std::printf("%-26s %12.2f %14.1f\n", row.name, median(row.seconds), median(row.peaks));
    const auto ratio = [&](int a, int b, bool memory) {
        const double x = memory ? median(rows[a].peaks) : median(rows[a].seconds);
        const double y = memory ? median(rows[b].peaks) : median(rows[b].seconds);
        return y > 0 ? x / y : 0;
    };
    std::printf("\nRatios (same run):\n");
    std::printf("  export / encoding alone, 15 pages   = %5.2fx  (aim: at most 1.3x)\n", ratio(0, 1, false));
    std::printf("  export / encoding alone, 200 pages  = %5.2fx  (aim: at most 1.3x)\n", ratio(2, 3, false));
    std::printf("  export 200 / 15 pages, time         = %5.2fx  (%.1f pages' worth: linear)\n", ratio(2, 0, false),
        200.0 / 15.0);
    std::printf("  export 200 / 15 pages, peak memory  = %5.2fx  (aim: at most 1.2x)\n", ratio(2, 0, true));
    return 0;
}
