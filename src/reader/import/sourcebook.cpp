// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/import/sourcebook.h"

#include "platform/core/cp1251.h"
#include "reader/import/makertext.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace Lumora {

namespace {

// Small letters without the dot, because readMusic lowers a file's suffix before looking it up
// here.
const QStringList MusicSuffixes { QStringLiteral("mid"), QStringLiteral("midi"), QStringLiteral("wav"),
    QStringLiteral("ogg"), QStringLiteral("flac") };

// Names in the order a person reads them: runs of digits by their value, the rest ignoring
// letter case, and the name itself last so that the order is total.
bool namedBefore(const QString &a, const QString &b)
{
    // Two positions are kept because equal numbers can differ in length, as in "02" and "2".
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            // Leading zeros go, but the lookahead leaves the last digit, so "000" becomes "0". The
            // longer run is then the larger number: "2" comes before "10" because 1 digit is fewer
            // than 2. Nothing is converted to an integer, so a long run of digits cannot overflow.
            const QString na = a.mid(i, ei - i).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            const QString nb = b.mid(j, ej - j).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            if (na.size() != nb.size())
                return na.size() < nb.size();
            // At equal length, comparing the digits as text gives the same order as comparing the
            // values.
            if (na != nb)
                return na < nb;
            // The values are equal, so both runs are skipped whole and the comparison goes on with
            // what follows them.
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a.at(i).toLower(), cb = b.at(j).toLower();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    // One name has run out and the other may go on; the one with less left comes first, as "page"
    // before "page 2".
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Reached by names that differ just in letter case or leading zeros. "02" comes before "2"
    // here, so the sort does not leave their order open.
    return a < b;
}

// A folder of the source, whatever its letter case; empty when there is none.
QString childFolder(const QString &folder, const QString &name)
{
    // If two folders differ just in letter case, the first in the listing's name order is taken.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : entries) {
        if (info.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return info.absoluteFilePath();
    }
    return QString();
}

QFileInfoList filesOf(const QString &folder)
{
    // An absent optional folder arrives here as an empty path. QDir would take that for the
    // current directory and list unrelated files.
    if (folder.isEmpty())
        return {};
    QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // Editors' backups and notes the desktop leaves are not the maker's content.
    files.erase(std::remove_if(files.begin(), files.end(),
                    [](const QFileInfo &f) {
                        // These names are dropped without a fault; otherwise pairs, readVoice and
                        // readMusic would report them as files of the wrong kind.
                        return f.fileName().endsWith(u'~') || f.fileName().startsWith(u'.')
                            || f.fileName().compare(QLatin1String("desktop.ini"), Qt::CaseInsensitive) == 0
                            || f.fileName().compare(QLatin1String("Thumbs.db"), Qt::CaseInsensitive) == 0;
                    }),
        files.end());
    // QDir sorts "10" before "2", so the list is sorted again by namedBefore. Page, gallery and
    // music order all come from this.
    std::sort(files.begin(), files.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return namedBefore(a.fileName(), b.fileName()); });
    return files;
}

// Fills the SourceBook it is given, one part of the source at a time. Problems are added to the
// book's faults and reading goes on, so one run gathers what is wrong across folders. pairs
// returns its list to the caller, while readVoice, readMusic and readRoot write into the book
// directly. The book is held by reference and must outlive the reader.
class Reader
{
public:
    explicit Reader(SourceBook &book)
        : m_book(book)
        , m_root(book.folder)
    {
    }

    QString relative(const QString &path) const { return m_root.relativeFilePath(path); }

    // An empty path stands for the source folder itself and is reported as ".".
    void fault(const QString &path, const QString &where, const QString &message)
    {
        m_book.faults.append({ path.isEmpty() ? QStringLiteral(".") : relative(path), where, message });
    }

    void fault(const QString &path, const MakerTextFault &f)
    {
        // A line of 0 means the whole file, so the fault then says "source" instead of a line
        // number.
        fault(path, f.line > 0 ? QStringLiteral("line %1").arg(f.line) : QStringLiteral("source"), f.message);
    }

    // A text's lines, its title apart; false (with the fault) where it cannot be read or
    // converted.
    bool readTitled(const QString &path, QByteArray *title, QByteArray *body)
    {
        MakerTextFault f;
        const std::optional<QStringList> lines = MakerText::ReadLines(path, &f);
        if (!lines) {
            fault(path, f);
            return false;
        }
        // Indices here count from 0, line numbers in faults from 1. For the lines "", "Title", "",
        // "text", "" the title is at first = 1, and the body runs from 3 up to but not including
        // 4.
        qsizetype first = 0;
        while (first < lines->size() && lines->at(first).trimmed().isEmpty())
            ++first;
        if (first == lines->size()) {
            fault(path, QStringLiteral("source"), QStringLiteral("the text is empty: its first line is the title"));
            return false;
        }
        // Blank lines between title and body and at the end are dropped; those inside the body
        // stay. A text with just a title leaves from equal to to, which gives an empty body and is
        // no fault.
        qsizetype from = first + 1, to = lines->size();
        while (from < to && lines->at(from).trimmed().isEmpty())
            ++from;
        while (to > from && lines->at(to - 1).trimmed().isEmpty())
            --to;
        const std::optional<QByteArray> t = MakerText::Encode(lines->at(first).trimmed(), &f);
        if (!t) {
            // Encode sets the message but not the line, so the title's line is filled in here.
            f.line = int(first) + 1;
            fault(path, f);
            return false;
        }
        // Passing from + 1 makes EncodeLines number its faults by the lines of the maker's file,
        // not of the body. The title and body are handed out after both have encoded, so a failure
        // leaves the caller's values untouched.
        const std::optional<QByteArray> b = MakerText::EncodeLines(lines->mid(from, to - from), int(from) + 1, &f);
        if (!b) {
            fault(path, f);
            return false;
        }
        *title = *t;
        *body = *b;
        return true;
    }

    // Texts and pictures of a folder paired by name.
    QList<SourceBook::Page> pairs(const QString &folder, const QString &what)
    {
        // Small-letter stems let "01 Утро.txt" pair with "01 утро.JPG". The stem runs up to the
        // last dot, so "1.2.txt" has the stem "1.2".
        QMap<QString, QString> texts, pictures; // small-letter stem -> path
        // The maps sort by plain text, so the reading order from filesOf is kept apart in this
        // list.
        QStringList order;
        for (const QFileInfo &f : filesOf(folder)) {
            const QString suffix = f.suffix().toLower();
            const QString stem = f.completeBaseName().toLower();
            if (suffix == QLatin1String("txt")) {
                texts.insert(stem, f.absoluteFilePath());
                order.append(stem);
            } else if (SourceBook::PictureSuffixes().contains(suffix)) {
                // The first picture in name order is kept, for example "01.jpg" over "01.png", and
                // the later one is a fault.
                if (pictures.contains(stem)) {
                    fault(f.absoluteFilePath(), QStringLiteral("source"),
                        QStringLiteral("a second picture for %1 %2 (with %3): keep one")
                            .arg(what, f.completeBaseName(), relative(pictures.value(stem))));
                    continue;
                }
                pictures.insert(stem, f.absoluteFilePath());
            } else {
                fault(f.absoluteFilePath(), QStringLiteral("source"),
                    QStringLiteral("neither a text (.txt) nor a picture (.png, .jpg, .bmp, .gif): save it as one"));
            }
        }
        // This has to wait until the folder has been gone through, since a picture such as
        // "01.jpg" is listed before its "01.txt".
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
            if (!texts.contains(it.key())) {
                fault(it.value(), QStringLiteral("source"),
                    QStringLiteral("a picture without its text (%1.txt)")
                        .arg(QFileInfo(it.value()).completeBaseName()));
            }
        }
        QList<SourceBook::Page> out;
        for (const QString &stem : std::as_const(order)) {
            SourceBook::Page page;
            page.text = texts.value(stem);
            page.picture = pictures.value(stem);
            if (page.picture.isEmpty()) {
                fault(page.text, QStringLiteral("source"),
                    QStringLiteral("a text without its picture (%1 with .png, .jpg, .bmp or .gif)")
                        .arg(QFileInfo(page.text).completeBaseName()));
            }
            // The text is read even when its picture is missing, so faults in it are reported in
            // the same run. The page is kept if both are there and the text could be converted.
            if (readTitled(page.text, &page.title, &page.body) && !page.picture.isEmpty())
                out.append(page);
        }
        return out;
    }

    void readVoice(const QString &folder)
    {
        // Maps a page's small-letter stem to its index in m_book.pages, so the pages must be in
        // the book before this runs.
        QMap<QString, qsizetype> pageOf;
        for (qsizetype i = 0; i < m_book.pages.size(); ++i)
            pageOf.insert(QFileInfo(m_book.pages.at(i).text).completeBaseName().toLower(), i);
        for (const QFileInfo &f : filesOf(folder)) {
            const QString suffix = f.suffix().toLower();
            const auto page = pageOf.constFind(f.completeBaseName().toLower());
            if (suffix != QLatin1String("wav") && suffix != QLatin1String("txt")) {
                fault(f.absoluteFilePath(), QStringLiteral("source"),
                    QStringLiteral("a recording is a wave file (.wav), its labels a text (.txt)"));
            } else if (page == pageOf.constEnd()) {
                fault(f.absoluteFilePath(), QStringLiteral("source"),
                    QStringLiteral("no page is named %1: a recording and its labels take the name of their page's "
                                   "text")
                        .arg(f.completeBaseName()));
            } else if (suffix == QLatin1String("wav")) {
                m_book.pages[*page].recording = f.absoluteFilePath();
            } else {
                m_book.pages[*page].labels = f.absoluteFilePath();
            }
        }
        // A separate pass, because "01.txt" sorts before "01.wav": when labels are met, their
        // recording may still be to come. A recording without labels is no fault.
        for (const SourceBook::Page &page : std::as_const(m_book.pages)) {
            if (!page.labels.isEmpty() && page.recording.isEmpty()) {
                fault(page.labels, QStringLiteral("source"),
                    QStringLiteral("labels without their recording (%1.wav)")
                        .arg(QFileInfo(page.labels).completeBaseName()));
            }
        }
    }

    void readMusic(const QString &folder)
    {
        for (const QFileInfo &f : filesOf(folder)) {
            if (!MusicSuffixes.contains(f.suffix().toLower())) {
                fault(f.absoluteFilePath(), QStringLiteral("source"),
                    QStringLiteral("not music the reader plays (.mid, .midi, .wav, .ogg, .flac)"));
                continue;
            }
            // The entry is the file's name, shown in the music list.
            MakerTextFault f2;
            // The entry keeps the file's suffix. Encoding comes before either list is touched, so
            // a name that cannot be converted is left out of both.
            const std::optional<QByteArray> entry = MakerText::Encode(f.fileName(), &f2);
            if (!entry) {
                fault(f.absoluteFilePath(), QStringLiteral("name"), f2.message);
                continue;
            }
            // The two lists grow together, so an index in music is the same index in musicEntries.
            m_book.music.append(f.absoluteFilePath());
            m_book.musicEntries.append(*entry);
        }
    }

    // The file in the source's own folder named stem with one of suffixes.
    QString rootFile(const QString &stem, const QStringList &suffixes)
    {
        // Stays empty when nothing matches, which the callers take as "not given". Of several
        // matches the first in name order is kept and the others are faults.
        QString found;
        for (const QFileInfo &f : filesOf(m_book.folder)) {
            if (f.completeBaseName().compare(stem, Qt::CaseInsensitive) != 0
                || !suffixes.contains(f.suffix().toLower()))
                continue;
            if (!found.isEmpty()) {
                fault(f.absoluteFilePath(), QStringLiteral("source"),
                    QStringLiteral("a second %1 (with %2): keep one").arg(stem, relative(found)));
                continue;
            }
            found = f.absoluteFilePath();
        }
        return found;
    }

    void readRoot()
    {
        const QString about = rootFile(QStringLiteral("about"), { QStringLiteral("txt") });
        if (!about.isEmpty()) {
            MakerTextFault f;
            const std::optional<QStringList> lines = MakerText::ReadLines(about, &f);
            // Stays empty if either reading or encoding fails, so one branch below reports both,
            // with f filled by the step that failed.
            std::optional<QByteArray> bytes;
            if (lines)
                bytes = MakerText::EncodeLines(*lines, 1, &f);
            if (bytes)
                m_book.about = *bytes;
            else
                fault(about, f);
        }
        const QString identity = rootFile(QStringLiteral("book"), { QStringLiteral("txt") });
        if (!identity.isEmpty()) {
            QByteArray name, rest;
            if (readTitled(identity, &name, &rest)) {
                m_book.identityName = name;
                // Decoded back from the encoded bytes, so the name carries the same replaced marks
                // as identityName.
                m_book.name = FromCp1251(name);
                // The hint is the first line after the name that is not blank, since readTitled
                // skips the blank ones. For "Hint\r\nmore\r\n" end is 4 and the hint is "Hint";
                // later lines are not used. With no such line rest is empty, end is -1 and the
                // hint is empty.
                const qsizetype end = rest.indexOf("\r\n");
                m_book.galleryHint = end < 0 ? rest : rest.left(end);
            }
        }
        m_book.cover = rootFile(QStringLiteral("cover"), SourceBook::PictureSuffixes());
        m_book.greeting = rootFile(QStringLiteral("greeting"), SourceBook::PictureSuffixes());
        // Asks whether book.txt exists, not whether it could be read. A faulty book.txt has its
        // own fault by now and does not bring this one as well.
        if (!m_book.cover.isEmpty() && identity.isEmpty()) {
            fault(m_book.cover, QStringLiteral("source"),
                QStringLiteral("a cover needs the book's name: write it on the first line of book.txt"));
        }
    }

private:
    SourceBook &m_book;
    QDir m_root;
};

} // namespace

const QStringList &SourceBook::PictureSuffixes()
{
    static const QStringList suffixes { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("bmp"), QStringLiteral("gif") };
    return suffixes;
}

// Runs through the whole source even after faults and returns the book in either case, so the
// caller has to look at faults before using it.
SourceBook SourceBook::Read(const QString &folder)
{
    SourceBook book;
    // Set before the Reader is made, because its constructor takes the root for relative paths
    // from here.
    book.folder = QDir(folder).absolutePath();
    Reader reader(book);
    const QString pages = childFolder(book.folder, QStringLiteral("pages"));
    book.pages = reader.pairs(pages, QStringLiteral("page"));
    // At this point faults holds just what pages/ gave. If there are any, they already explain why
    // no page came out, and this message is left for a folder that is missing or has nothing in it
    // to report.
    if (pages.isEmpty() || (book.pages.isEmpty() && book.faults.isEmpty())) {
        reader.fault(QString(), QStringLiteral("source"),
            QStringLiteral("no pages: give each page a text and a picture in the folder pages/ (see Lumora --help)"));
    }
    book.gallery = reader.pairs(childFolder(book.folder, QStringLiteral("gallery")), QStringLiteral("gallery item"));
    // Must follow the assignment of book.pages, as recordings and labels are attached to the pages
    // found there.
    reader.readVoice(childFolder(book.folder, QStringLiteral("voice")));
    reader.readMusic(childFolder(book.folder, QStringLiteral("music")));
    reader.readRoot();
    return book;
}

} // namespace Lumora
