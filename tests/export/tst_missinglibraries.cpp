// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries opened while the program runs, each missing: run with a library path whose
// files by those names are empty, so that every one of them fails to open. Each feature
// raises its own text, naming the library, and nothing else is lost.

#include "platform/core/error.h"
#include "platform/media/audioformat.h"
#include "platform/media/soundcalls.h"
#include "platform/media/streamresampler.h"
#include "platform/media/tempostretcher.h"
#include "reader/align/acousticfeatures.h"
#include "reader/export/epubarchive.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <vector>

using namespace Lumora;

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

QString errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Error &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class TestMissingLibraries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_folder.isValid(), qPrintable(m_folder.errorString()));
        QVERIFY2(qEnvironmentVariable("LD_LIBRARY_PATH").contains(QLatin1String("missinglibraries")),
            "run by ctest, with the empty libraries on the library path");
    }

    void errorTexts_data()
    {
        QTest::addColumn<std::function<void()>>("call");
        QTest::addColumn<QString>("start");
        const std::vector<float> second(size_t(Audio::SampleRate), 0.25f);
        const QString epub = m_folder.filePath(QStringLiteral("book.epub"));
        const QString sound = QStringLiteral("The sound library %1 cannot be loaded (");
        QTest::newRow("sound library") << std::function<void()>([] { sndfile(); })
                                       << sound.arg(QStringLiteral(LUMORA_SNDFILE_SONAME));
        QTest::newRow("zip library") << std::function<void()>([epub] { EpubArchive().write(epub, 0); })
                                     << QStringLiteral("Cannot write %1: the zip library %2 cannot be loaded (")
                                            .arg(epub, QStringLiteral(LUMORA_LIBZIP_SONAME));
        QTest::newRow("stretcher") << std::function<void()>([] { TempoStretcher(0.75, Audio::SampleRate); })
                                   << sound.arg(QStringLiteral(LUMORA_RUBBERBAND_SONAME));
        QTest::newRow("stretcher, opened ahead") << std::function<void()>([] { TempoStretcher::openLibrary(); })
                                                 << sound.arg(QStringLiteral(LUMORA_RUBBERBAND_SONAME));
        QTest::newRow("stream resampler") << std::function<void()>([] { StreamResampler(22050); })
                                          << sound.arg(QStringLiteral(LUMORA_SAMPLERATE_SONAME));
        QTest::newRow("whole sound resampled")
            << std::function<void()>([second] { StreamResampler::convert(second, 1, 22050); })
            << sound.arg(QStringLiteral(LUMORA_SAMPLERATE_SONAME));
        QTest::newRow("transforms") << std::function<void()>([second] {
            AcousticFeatures(second.data(), second.size(), Audio::SampleRate);
        }) << QStringLiteral("The transform library %1 cannot be loaded (").arg(QStringLiteral(LUMORA_FFTW3F_SONAME));
    }

    // The text names the library, with the system's reason after it; asked again, the same.
    void errorTexts()
    {
        QFETCH(std::function<void()>, call);
        QFETCH(QString, start);
        const QString error = errorOf(call);
        QVERIFY2(error.startsWith(start) && error.endsWith(QLatin1Char(')')), qPrintable(error));
        QVERIFY2(error.size() > start.size() + 1, "the system's reason is given");
        QCOMPARE(errorOf(call), error);
    }

    // At the engine's own rate nothing is resampled, so the library is not needed.
    void engineRateNeedsNoResampler()
    {
        StreamResampler resampler(Audio::SampleRate);
        const qint16 samples[] = { 0, 16384, -16384 };
        std::vector<float> out;
        resampler.push(samples, 3, out);
        resampler.finish(out);
        QCOMPARE(out, (std::vector<float> { 0.0f, 0.5f, -0.5f }));
        const std::vector<float> stereo { 0.1f, 0.2f };
        QCOMPARE(StreamResampler::convert(stereo, 2, Audio::SampleRate), stereo);
    }

    // The archive reports the missing library before it makes anything on disk.
    void noPartLeftBehind()
    {
        const QString epub = m_folder.filePath(QStringLiteral("left.epub"));
        QVERIFY(!errorOf([epub] { EpubArchive().write(epub, 0); }).isEmpty());
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }

private:
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(TestMissingLibraries)
#include "tst_missinglibraries.moc"
