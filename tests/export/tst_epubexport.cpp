// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export read back from the EPUB it writes: every word of a narrated page heard in one
// clip of its own, in order, inside its sound and over speech; the spans the reader's words
// and sentences; the durations stated as they are; a tree with a fault writing nothing; the
// same tree giving the same bytes.

#include "exportfixture.h"

#include "platform/core/cp1251.h"
#include "platform/media/sampledsound.h"
#include "reader/export/epubcommand.h"
#include "reader/export/epubexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// Reads each entry of the zip into memory under its full path. The map sorts by name, so the
// archive's own order is lost here; reproducible() checks the first entry from the raw bytes
// instead. A file that cannot be opened gives an empty map, and a lookup of an absent entry gives
// an empty array, which the callers take as "not there".
QMap<QString, QByteArray> unpack(const QString &file)
{
    QMap<QString, QByteArray> entries;
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip, zip_uint64_t(i), 0, &st);
        // The size in the entry's record is the uncompressed one, so the buffer holds the whole
        // entry once unpacked.
        QByteArray bytes(qsizetype(st.size), '\0');
        zip_file_t *f = zip_fopen_index(zip, zip_uint64_t(i), 0);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        entries.insert(QString::fromUtf8(st.name), bytes);
    }
    zip_close(zip);
    return entries;
}

// One timed piece of a page's overlay: the id of the span it lights up, and where its sound begins
// and ends, in seconds, in the named audio file.
struct Clip
{
    QString target;
    double begin = 0;
    double end = 0;
    QString audio;
};

double seconds(const QString &clock)
{
    return QStringView(clock).chopped(1).toDouble();
}

// Collects the clips in document order, which narration() relies on to check the reading order.
// One Clip is filled step by step: a text element sets the target and the audio element after it
// completes and stores the clip, so text has to come before audio in each pair.
QList<Clip> clipsOf(const QByteArray &smil)
{
    QList<Clip> clips;
    QXmlStreamReader xml(smil);
    Clip clip;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Only the fragment is kept: "page.xhtml#w3" gives "w3", the same key that spansOf() uses.
        if (xml.name() == QLatin1String("text"))
            clip.target = xml.attributes().value(QLatin1String("src")).toString().section(QLatin1Char('#'), 1);
        if (xml.name() == QLatin1String("audio")) {
            clip.audio = xml.attributes().value(QLatin1String("src")).toString();
            clip.begin = seconds(xml.attributes().value(QLatin1String("clipBegin")).toString());
            clip.end = seconds(xml.attributes().value(QLatin1String("clipEnd")).toString());
            clips.append(clip);
        }
    }
    return clips;
}

// The spans with an id in a page: "w3" -> its text.
QMap<QString, QString> spansOf(const QByteArray &xhtml, const QString &prefix)
{
    QMap<QString, QString> spans;
    QXmlStreamReader xml(xhtml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("span")) {
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            // The number test drops ids that merely share the first letter: with prefix "s", "s2"
            // gives 2 and stays, while "story" leaves "tory", which reads as 0. Reading the text
            // with child elements gives a sentence its full text even when its words have spans of
            // their own. It also consumes the element to its end, so words and sentences are
            // gathered in separate calls.
            if (id.startsWith(prefix) && id.mid(1).toInt() > 0)
                spans.insert(id, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    return spans;
}

// media:duration of each overlay and of the book, from the package document.
QMap<QString, double> durationsOf(const QByteArray &opf)
{
    QMap<QString, double> durations;
    QXmlStreamReader xml(opf);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("meta")
            && xml.attributes().value(QLatin1String("property")) == QLatin1String("media:duration")) {
            // An overlay's duration points at its item, "#mo-p001", and is stored as "mo-p001"; a
            // duration that refines nothing is the whole book's and is stored as "book".
            const QString refines = xml.attributes().value(QLatin1String("refines")).toString();
            durations.insert(
                refines.isEmpty() ? QStringLiteral("book") : refines.mid(1), seconds(xml.readElementText()));
        }
    }
    return durations;
}

// Runs the exporter directly, without the command line. The result carries both the written flag
// and the findings, so a case can show why an export failed.
EpubExport::Result exportBook(const BookFixture &book, const QString &out, bool voice = true)
{
    EpubExport::Options options;
    options.out = out;
    options.voice = voice;
    return EpubExport(book.folder(), options).run();
}

} // namespace

// Each case builds its own book in a BookFixture and exports into that book's folder, so no case
// depends on what another left behind.
class TestEpubExport : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the cases. SOURCE_DATE_EPOCH is the usual way to give a build a fixed time,
    // so that the clock is no reason for the two files in reproducible() to differ.
    void initTestCase() { qputenv("SOURCE_DATE_EPOCH", "1765843200"); }

    void narration_data()
    {
        QTest::addColumn<bool>("wordLabels");
        QTest::addColumn<bool>("sentenceLabels");
        QTest::addColumn<bool>("voice");
        // One entry for each of the three pages: "word" or "sentence" for the kind of span its
        // clips follow, empty for a page that must have no overlay.
        QTest::addColumn<QStringList>("narrations"); // per page
        QTest::newRow("voice") << false << false << true << QStringList { "word", "word", "word" };
        // Story 1 is recorded with word labels and story 2 with sentence labels; page 3 has no
        // recording, so the voice reads it, word by word.
        QTest::newRow("recordings") << true << true << true << QStringList { "word", "sentence", "word" };
        // With the voice off only the recorded page 1 is narrated; pages 2 and 3 stay silent.
        QTest::newRow("no voice") << true << false << false << QStringList { "word", "", "" };
    }

    // Follows each page through the EPUB: its spans against ReadAloudText, its clips against the
    // spans, the clips against the decoded sound, and the stated durations against the clips.
    void narration()
    {
        QFETCH(bool, wordLabels);
        QFETCH(bool, sentenceLabels);
        QFETCH(bool, voice);
        QFETCH(QStringList, narrations);
        BookFixture book;
        QVERIFY(MakeExportBook(book, { 3, wordLabels, sentenceLabels }));
        const QString out = book.path(QStringLiteral("book.epub"));
        const EpubExport::Result result = exportBook(book, out, voice);
        QVERIFY2(
            result.written, qPrintable(result.findings.isEmpty() ? QString() : FormatFinding(result.findings.last())));
        const QMap<QString, QByteArray> epub = unpack(out);
        // In the sorted map capitals come before small letters, so this name precedes "OEBPS/..."
        // and "mimetype". It shows that the container file is there, not where it lies in the
        // archive.
        QCOMPARE(epub.firstKey(), QStringLiteral("META-INF/container.xml"));
        // The pages' look travels with them: the style sheet and both fonts.
        QVERIFY(epub.value(QStringLiteral("OEBPS/css/book.css")).contains("@font-face"));
        // An absent entry has size 0, so the limit catches a missing font as well as a stub.
        QVERIFY(epub.value(QStringLiteral("OEBPS/fonts/title.ttf")).size() > 1000);
        QVERIFY(epub.value(QStringLiteral("OEBPS/fonts/text.ttf")).size() > 1000);
        const QMap<QString, double> durations = durationsOf(epub.value(QStringLiteral("OEBPS/package.opf")));

        double total = 0;
        for (int page = 1; page <= 3; ++page) {
            // The page number is padded to three digits, 1 giving "p001"; page, overlay, sound and
            // duration are all looked up by this name.
            const QString name = QStringLiteral("p%1").arg(page, 3, 10, QLatin1Char('0'));
            const QByteArray xhtml = epub.value(QStringLiteral("OEBPS/pages/%1.xhtml").arg(name));
            QVERIFY(!xhtml.isEmpty());
            // The spans are the words and sentences reading aloud reads.
            const ReadAloudText text = ReadAloudText::of(FixtureTitle(page), FixtureText(page));
            const QMap<QString, QString> words = spansOf(xhtml, QStringLiteral("w"));
            const QMap<QString, QString> sentences = spansOf(xhtml, QStringLiteral("s"));
            QCOMPARE(words.size(), text.words().size());
            // Ids count from 1 and the list from 0, so w1 must hold words()[0]. With the equal
            // counts above, this leaves no word out and no span over.
            for (int i = 0; i < text.words().size(); ++i)
                QCOMPARE(words.value(QStringLiteral("w%1").arg(i + 1)),
                    text.text.mid(text.words()[i].start, text.words()[i].length));
            QCOMPARE(sentences.size(), text.sentences().size());
            for (int i = 0; i < text.sentences().size(); ++i) {
                const TextSpan s = text.sentences()[i];
                QCOMPARE(sentences.value(QStringLiteral("s%1").arg(i + 1)), text.text.mid(s.start, s.length));
            }

            const QByteArray smil = epub.value(QStringLiteral("OEBPS/overlays/%1.smil").arg(name));
            // An unnarrated page must lack both the overlay and its duration. Skipping the rest
            // keeps it out of the total, so the book's duration has to leave it out too.
            if (narrations[page - 1].isEmpty()) {
                QVERIFY2(smil.isEmpty(), "a page nobody reads has no overlay");
                QVERIFY(!durations.contains(QStringLiteral("mo-") + name));
                continue;
            }
            const QList<Clip> clips = clipsOf(smil);
            const QByteArray mp3 = epub.value(QStringLiteral("OEBPS/audio/%1.mp3").arg(name));
            QTemporaryFile audioFile;
            QVERIFY(audioFile.open());
            audioFile.write(mp3);
            // Closing flushes the bytes to disk before the decoder opens the file by name; the
            // file itself stays until audioFile goes out of scope.
            audioFile.close();
            const auto sound = SampledSound::decode(audioFile.fileName(), name);
            const double audioSeconds = double(sound->frames()) / Audio::SampleRate;

            // One clip a word (or a sentence), each once, in reading order, none overlapping,
            // all inside the sound, each over speech.
            const bool byWord = narrations[page - 1] == QLatin1String("word");
            const QMap<QString, QString> &targets = byWord ? words : sentences;
            QCOMPARE(clips.size(), targets.size());
            // The end of the previous clip, and the sum of the clip lengths so far.
            double before = 0, stated = 0;
            for (int i = 0; i < clips.size(); ++i) {
                const Clip &c = clips[i];
                // The i-th clip must name the i-th span. Together with the equal counts this
                // proves that each span is heard once and in order.
                QCOMPARE(c.target, QStringLiteral("%1%2").arg(byWord ? 'w' : 's').arg(i + 1));
                QCOMPARE(c.audio, QStringLiteral("../audio/%1.mp3").arg(name));
                // Clips may touch or leave a gap but not overlap; the tiny allowance is for
                // floating-point rounding. An empty clip fails as well.
                QVERIFY2(c.begin >= before - 1e-9 && c.end > c.begin, qPrintable(c.target));
                QVERIFY2(c.end <= audioSeconds + 0.001,
                    qPrintable(QStringLiteral("%1 ends at %2 of %3").arg(c.target).arg(c.end).arg(audioSeconds)));
                double energy = 0;
                // The decoded sound may end a few samples before the last clip's stated end.
                const qint64 to = qMin(qint64(c.end * Audio::SampleRate), sound->frames());
                // Kept at least one frame below the end, so that even a very short clip has a
                // frame to measure and the mean below never divides by zero.
                const qint64 from = qMin(qint64(c.begin * Audio::SampleRate), to - 1);
                // A frame takes two neighbouring values in the samples, and index 2 * f picks the
                // first of them; one channel is enough to tell speech from silence.
                for (qint64 f = from; f < to; ++f)
                    energy += double(sound->samples()[size_t(2 * f)]) * sound->samples()[size_t(2 * f)];
                // The root mean square of the clip: an energy of 0.04 over 100 frames gives 0.02,
                // which passes.
                QVERIFY2(
                    std::sqrt(energy / double(to - from)) > 0.01, qPrintable(c.target + QStringLiteral(" is silent")));
                before = c.end;
                stated += c.end - c.begin;
            }
            // The stated duration is the time of the clips alone, so gaps between them do not
            // count. A missing duration reads as 0 and fails, since every clip has a length.
            QVERIFY(std::abs(durations.value(QStringLiteral("mo-") + name) - stated) < 0.002);
            // Adds the stated value rather than the measured one, so the last check compares the
            // package document with itself.
            total += durations.value(QStringLiteral("mo-") + name);
        }
        // The book's duration is its overlays' together.
        QVERIFY(std::abs(durations.value(QStringLiteral("book"), 0) - total) < 0.1);
    }

    // Two exports of one tree are the same file, and its identifier follows the content.
    void reproducible()
    {
        // The default shape has three pages and no recordings, and the voice is off in these
        // exports, so no page is narrated.
        BookFixture book;
        QVERIFY(MakeExportBook(book, {}));
        QVERIFY(exportBook(book, book.path(QStringLiteral("a.epub")), false).written);
        QVERIFY(exportBook(book, book.path(QStringLiteral("b.epub")), false).written);
        QFile a(book.path(QStringLiteral("a.epub"))), b(book.path(QStringLiteral("b.epub")));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray first = a.readAll();
        QCOMPARE(first, b.readAll());
        // The container's first entry is the stored mimetype, as reading systems look for it.
        QCOMPARE(first.mid(30, 8), QByteArray("mimetype"));
        // A zip entry starts with a fixed header of 30 bytes, then its name: 30 + 8 = 38. The
        // content is found right there only if the header has no extra field and the entry is
        // stored uncompressed, so this line checks both.
        QCOMPARE(first.mid(38, 20), QByteArray("application/epub+zip"));

        const QByteArray opf = unpack(a.fileName()).value(QStringLiteral("OEBPS/package.opf"));
        // Replaces the text of page 2 that the fixture wrote; nothing else in the tree changes
        // before the third export.
        book.write(QStringLiteral("text/b2.txt"), ToCp1251(QStringLiteral("Другой текст.\r\n")));
        QVERIFY(exportBook(book, book.path(QStringLiteral("c.epub")), false).written);
        const QByteArray changed
            = unpack(book.path(QStringLiteral("c.epub"))).value(QStringLiteral("OEBPS/package.opf"));
        // A UUID has 32 hexadecimal digits and 4 hyphens, 36 characters in all.
        const QRegularExpression id(QStringLiteral("urn:uuid:[0-9a-f-]{36}"));
        QVERIFY(id.match(QString::fromUtf8(opf)).hasMatch());
        QVERIFY(id.match(QString::fromUtf8(opf)).captured() != id.match(QString::fromUtf8(changed)).captured());
    }

    void describedPictures_data()
    {
        QTest::addColumn<int>("described");
        QTest::newRow("none") << 0;
        QTest::newRow("one of three") << 1;
        QTest::newRow("all") << 3;
    }

    // A page picture's alternative is the book maker's description where there is one, else
    // the page's title; the book claims described pictures only when every one is.
    void describedPictures()
    {
        // The number of stories, counted from 1, that get a description beside their picture. Any
        // number above 0 therefore covers page 1, the page whose alternative text is looked at
        // below.
        QFETCH(int, described);
        BookFixture book;
        QVERIFY(MakeExportBook(book, {}));
        for (int story = 1; story <= described; ++story)
            book.write(QStringLiteral("pic/b%1.txt").arg(story),
                ToCp1251(QStringLiteral("Ёж спит под ёлкой %1.\r\n").arg(story)));
        const QString out = book.path(QStringLiteral("book.epub"));
        const EpubExport::Result result = exportBook(book, out, false);
        QVERIFY(result.written);
        // The check reads the description: no "nothing reads this file" for it.
        for (const Finding &f : result.findings)
            QVERIFY2(!f.file.startsWith(QStringLiteral("./pic/b")), qPrintable(FormatFinding(f)));
        const QMap<QString, QByteArray> epub = unpack(out);
        const QString page1 = QString::fromUtf8(epub.value(QStringLiteral("OEBPS/pages/p001.xhtml")));
        QVERIFY(page1.contains(
            described > 0 ? QStringLiteral("alt=\"Ёж спит под ёлкой 1.\"") : QStringLiteral("alt=\"Утро\"")));
        const QString opf = QString::fromUtf8(epub.value(QStringLiteral("OEBPS/package.opf")));
        // With one of three described, both claims must be absent: a partly described book counts
        // like one without descriptions.
        QCOMPARE(opf.contains(QStringLiteral(">alternativeText<")), described == 3);
        QCOMPARE(opf.contains(QStringLiteral("accessModeSufficient\">textual<")), described == 3);
    }

    // --json: one document, the pages and the summary, and no line besides.
    void commandJson()
    {
        BookFixture book;
        // Only story 1 is recorded and the voice is turned off below, hence one narrated page and
        // one "recording (words)" in the summary.
        QVERIFY(MakeExportBook(book, { 3, true, false }));
        const QString out = book.path(QStringLiteral("book.epub"));
        QString outText, errText;
        QTextStream o(&outText), e(&errText);
        QCOMPARE(RunExportEpub({ QStringLiteral("--export-epub"), book.folder(), QStringLiteral("--out"), out,
                                   QStringLiteral("--no-voice"), QStringLiteral("--json") },
                     book.folder(), o, e),
            0);
        QJsonParseError error;
        const QJsonObject doc = QJsonDocument::fromJson(outText.toUtf8(), &error).object();
        // The parser reports an error for anything after the document, so this also proves that no
        // other line was printed to the output.
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject summary = doc.value(QStringLiteral("export")).toObject();
        QCOMPARE(summary.value(QStringLiteral("written")).toBool(), true);
        QCOMPARE(summary.value(QStringLiteral("pages")).toInt(), 3);
        QCOMPARE(summary.value(QStringLiteral("narrated")).toInt(), 1);
        QCOMPARE(
            summary.value(QStringLiteral("narratedBy")).toObject().value(QStringLiteral("recording (words)")).toInt(),
            1);
        QCOMPARE(summary.value(QStringLiteral("bytes")).toInteger(), QFileInfo(out).size());
        QCOMPARE(doc.value(QStringLiteral("pages")).toArray().size(), 3);
    }

    // Each row spoils a sound book in one way, by removing a file or overwriting one with a very
    // long text, and gives the line the command must then print.
    void faults_data()
    {
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("line");
        QTest::newRow("picture missing")
            << "pic/b2.bmp"
            << ""
            << "error: ./pic/b2.bmp: page 2: story 2 has no picture; the page shows ./pic/berror.bmp instead";
        QTest::newRow("text too long even small")
            << ""
            << "text/b3.txt"
            << "error: ./text/b3.txt: page 3: the text does not fit its box even at 11 px";
    }

    // A tree with a fault writes nothing, and the file that was there stays as it was.
    void faults()
    {
        QFETCH(QString, remove);
        QFETCH(QString, write);
        QFETCH(QString, line);
        BookFixture book;
        QVERIFY(MakeExportBook(book, {}));
        if (!remove.isEmpty())
            book.remove(remove);
        if (!write.isEmpty()) {
            // 400 long lines, far more than the text box holds at the smallest size named in the
            // expected message.
            QByteArray lines;
            for (int i = 0; i < 400; ++i)
                lines += ToCp1251(QStringLiteral("Строка %1 очень длинного текста.\r\n").arg(i));
            book.write(write, lines);
        }
        const QString out = book.path(QStringLiteral("book.epub"));
        // An earlier export stands at the target path, so the test can tell a file left alone from
        // one emptied or replaced.
        book.write(QStringLiteral("book.epub"), "before");
        QString outText, errText;
        QTextStream o(&outText), e(&errText);
        const int status = RunExportEpub({ QStringLiteral("--export-epub"), book.folder(), QStringLiteral("--out"), out,
                                             QStringLiteral("--no-voice") },
            book.folder(), o, e);
        QCOMPARE(status, 1);
        QVERIFY2(outText.contains(line), qPrintable(outText));
        QVERIFY(outText.endsWith(QStringLiteral("not exported: nothing was written\n")));
        QFile kept(out);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("before"));
        // No partly written file may stay behind in the book's folder, which is also where the
        // output was to go.
        QCOMPARE(QDir(book.folder()).entryList({ QStringLiteral("*.part") }, QDir::Files), QStringList());
    }
};

// The cases run under a GUI application rather than a core one; makeepub likewise creates a
// QGuiApplication before it builds and exports the same fixture.
QTEST_MAIN(TestEpubExport)
#include "tst_epubexport.moc"
