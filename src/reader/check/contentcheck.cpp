// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/contentcheck.h"

#include "platform/bitmap/bitmap.h"
#include "platform/bitmap/bitmapformat.h"
#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/errorbox.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/mediaplayer.h"
#include "platform/media/sampledsound.h"
#include "reader/align/labelreview.h"
#include "reader/align/takejudgement.h"
#include "reader/align/waveheader.h"
#include "reader/book/bookidentity.h"
#include "reader/book/contentpaths.h"
#include "reader/book/startsteps.h"
#include "reader/check/contentsniff.h"
#include "reader/check/pageboxes.h"
#include "reader/layout/screenlayout.h"
#include "reader/layout/windowpicture.h"
#include "reader/readaloud/readaloudtext.h"
#include "reader/readaloud/voicelabels.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Lumora {

namespace {

// The folders of a content tree; files elsewhere (the programs beside it) are not content.
const QStringList ContentFolders = ContentPaths::Folders();

// The layout pass's pictures, in the order it loads them.
const QStringList DecorationPictures = DecorationFiles();

const QStringList FontFiles = ContentPaths::FontFiles();

// Far beyond any font; it keeps a hostile file from being read whole into memory.
constexpr qint64 MaxFontBytes = 64 * 1024 * 1024;

// How much of a list or text the byte scan reads.
constexpr qint64 MaxScannedBytes = 64 * 1024 * 1024;

// The one byte Windows-1251 leaves without a character.
constexpr char UndefinedCp1251Byte = char(0x98);

// Licences and notes that travel with the content but are not read by the reader.
bool isCompanionFile(const QString &name)
{
    const QString lower = name.toLower();
    return lower.endsWith(QLatin1String(".license.txt")) || lower.startsWith(QLatin1String("license"))
        || lower.startsWith(QLatin1String("readme")) || lower.startsWith(QLatin1String("copying"));
}

// A line quoted in a finding, cut after a few words.
QString shortened(const QString &line)
{
    constexpr qsizetype Longest = 60;
    return line.size() <= Longest ? line : line.left(Longest) + QStringLiteral("…");
}

QString pageWhen(qint64 page)
{
    return QStringLiteral("page %1").arg(page);
}

Finding::Stage pageStage(qint32 page)
{
    // Page 1 is shown by the start-up itself, before its music starts.
    return page == 1 ? Finding::Stage::FirstPage : Finding::Stage::Pages;
}

// "pages 3, 5–9" from a sorted list.
QString pageRanges(const QList<qint32> &pages)
{
    QStringList parts;
    for (qsizetype i = 0; i < pages.size();) {
        qsizetype j = i;
        while (j + 1 < pages.size() && pages.at(j + 1) == pages.at(j) + 1)
            ++j;
        parts.append(j == i ? QString::number(pages.at(i)) : QStringLiteral("%1–%2").arg(pages.at(i)).arg(pages.at(j)));
        i = j + 1;
    }
    return (pages.size() == 1 ? QStringLiteral("page ") : QStringLiteral("pages ")) + parts.join(QStringLiteral(", "));
}

// The width and height of a bitmap from its headers, by the loader's own header parser.
QSize bitmapSize(const QString &formed)
{
    QFile file(ResolveOnDisk(formed));
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    const QByteArray head = file.read(2048);
    BitmapFormat format;
    if (!format.parse(reinterpret_cast<const uchar *>(head.constData()), head.size(), file.size(), MaxBitmapPixels))
        return QSize();
    return QSize(format.width, format.height);
}

// The first bytes of a file, enough to tell its format.
QByteArray fileHead(const QString &formed)
{
    QFile file(ResolveOnDisk(formed));
    return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
}

// A file's place without its extension, as a misnamed file is matched to the one the
// reader looks for: its folder and its name up to the first dot, in small letters.
QString stemKey(const QString &literal)
{
    const qsizetype slash = literal.lastIndexOf(QLatin1Char('/'));
    const QString name = literal.mid(slash + 1);
    return (literal.left(slash + 1) + name.section(QLatin1Char('.'), 0, 0)).toLower();
}

// How a file is known in the set of files the reader opens: its folder's real path and its
// own name, so a link to the content folder and a dangling link in it both compare equal.
QString fileKey(const QFileInfo &info)
{
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

// Restores the current directory when the check ends.
class CurrentDirectory
{
public:
    explicit CurrentDirectory(const QString &folder)
        : m_saved(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~CurrentDirectory() { QDir::setCurrent(m_saved); }

private:
    QString m_saved;
};

} // namespace

ContentCheck::ContentCheck(const QString &folder)
    : m_folder(QDir::cleanPath(QDir(folder).absolutePath()))
{
    m_book.setProgramFolder(m_folder);
}

ContentCheck::~ContentCheck()
{
    for (int id : std::as_const(m_fontIds))
        QFontDatabase::removeApplicationFont(id);
    if (m_audio)
        m_audio->shutdown();
}

void ContentCheck::add(Finding::Severity severity, const QString &file, Finding::Stage stage, qint64 index,
    const QString &when, const QString &message)
{
    Finding f;
    f.severity = severity;
    f.file = file;
    f.when = when;
    f.message = message;
    f.stage = stage;
    f.index = index;
    f.sequence = m_sequence++;
    m_findings.append(f);
}

void ContentCheck::error(
    const QString &file, Finding::Stage stage, qint64 index, const QString &when, const QString &message)
{
    // The reader shows it in its error box, which ends it with a full stop.
    add(Finding::Severity::Error, file, stage, index, when, ErrorBoxText(message));
}

void ContentCheck::warning(
    const QString &file, Finding::Stage stage, qint64 index, const QString &when, const QString &message)
{
    add(Finding::Severity::Warning, file, stage, index, when, message);
}

QString ContentCheck::joined(const QString &literal) const
{
    return m_book.contentPath(literal);
}

QString ContentCheck::literalOf(const QString &formed) const
{
    QString path = formed;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString prefix = m_folder.endsWith(QLatin1Char('/')) ? m_folder : m_folder + QLatin1Char('/');
    if (path.startsWith(prefix))
        return QStringLiteral("./") + path.mid(prefix.size());
    if (path.startsWith(QLatin1String("./")))
        return path;
    return QStringLiteral("./") + path;
}

void ContentCheck::markUsed(const QString &formed)
{
    m_used.insert(fileKey(QFileInfo(ResolveOnDisk(formed))));
}

void ContentCheck::noteIfMissing(const QString &formed)
{
    if (!QFileInfo::exists(ResolveOnDisk(formed))) {
        const QString literal = literalOf(formed);
        m_missing.insert(stemKey(literal), literal);
    }
}

QList<Finding> ContentCheck::run()
{
    const CurrentDirectory current(m_folder);
    m_findings.clear();
    m_sequence = 0;

    // The launcher reads the book's identity before the reader starts; the reader's own
    // files are met at the start-up's steps, then as the book is read.
    checkIdentity();
    for (const StartStep step : StartSteps) {
        switch (step) {
        case StartStep::RegisterFonts:
            checkFonts();
            break;
        case StartStep::LayoutMainWindow:
            checkLayout();
            break;
        case StartStep::LoadPageIndex:
            checkPageIndex();
            break;
        case StartStep::LoadTitleList:
            checkList(&Book::LoadTitleList, joined(ContentPaths::Titles()), Finding::Stage::Titles,
                QStringLiteral("start-up: titles"));
            checkTitles();
            break;
        case StartStep::CountPhotos:
            m_book.CountPhotos();
            break;
        case StartStep::ShowCurrentPage:
            // Page 1 here, every other page when it is turned to (pageStage).
            for (qint32 page = 1; page <= m_book.PageCount(); ++page)
                checkPage(page);
            break;
        case StartStep::OpenStartMusic:
            checkStartMusic();
            break;
        case StartStep::SelectFirstEntry:
        case StartStep::StartAtFirstPage:
        case StartStep::FillContents:
        case StartStep::LoadSettings:
        case StartStep::PlayMusic:
            break; // no file of its own
        }
    }
    checkSplash();
    for (qint32 k = 0; k < m_book.PhotoCount(); ++k)
        checkGalleryItem(k);
    for (qint32 k = 0; k < m_book.musicList().size(); ++k)
        checkMusicEntry(k);
    checkPrinting();
    checkTree();

    SortFindings(m_findings);
    return m_findings;
}

void ContentCheck::checkIdentity()
{
    const QString formed = joined(BookIdentity::File());
    if (!FileExists(formed))
        return;
    const QString when = QStringLiteral("launcher");
    const QString file = BookIdentity::File();
    if (!checkText(formed, false, Finding::Stage::Launcher, 0, when))
        return;
    const QList<QByteArray> lines = m_texts.value(formed).lines;
    const BookIdentity identity = BookIdentity::FromLines(lines);
    if (identity.isEmpty()) {
        warning(file, Finding::Stage::Launcher, 0, when,
            QStringLiteral("the first line, the book's name, is empty: the book shows its built-in name and cover"));
        return;
    }
    if (lines.size() > 1 && identity.cover.isEmpty() && !FromCp1251(lines.at(1)).trimmed().isEmpty()) {
        warning(file, Finding::Stage::Launcher, 0, when,
            QStringLiteral("the cover \"%1\" lies outside the book's folder: the launcher shows its built-in cover")
                .arg(FromCp1251(lines.at(1)).trimmed()));
        return;
    }
    if (identity.cover.isEmpty())
        return;
    const QString cover = identity.coverPath(m_folder);
    markUsed(cover);
    try {
        const QImage picture = LoadBitmapShrunk(cover, QSize(64, 64));
        const QSize size = bitmapSize(cover);
        const double stretch = (double(CoverAspect.width()) / CoverAspect.height())
            / (double(size.width()) / double(qMax(1, size.height())));
        if (!size.isEmpty() && std::abs(stretch - 1.0) > ProportionTolerance) {
            warning(literalOf(cover), Finding::Stage::Launcher, 0, when,
                QStringLiteral("the cover is %1×%2, its box %3:%4: it is shown %5 to %6% of its width")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(CoverAspect.width())
                    .arg(CoverAspect.height())
                    .arg(stretch > 1 ? QStringLiteral("stretched") : QStringLiteral("squeezed"))
                    .arg(qRound(stretch * 100)));
        }
    } catch (const Error &e) {
        // The launcher then shows its built-in cover.
        warning(literalOf(cover), Finding::Stage::Launcher, 0, when,
            ErrorBoxText(e.message()) + QStringLiteral(" The launcher shows its built-in cover."));
    }
}

void ContentCheck::checkFonts()
{
    const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    const QString when = QStringLiteral("start-up: fonts");
    for (const QString &literal : FontFiles) {
        markUsed(literal);
        const QFileInfo info(ResolveOnDisk(literal));
        // The reader says nothing of a font it cannot add; its texts then show in a
        // stand-in face.
        if (!info.exists()) {
            add(Finding::Severity::Error, literal, Finding::Stage::Fonts, 0, when,
                QStringLiteral("the font file is missing; the reader shows its texts in a stand-in font"));
            continue;
        }
        if (!info.isFile() || info.size() > MaxFontBytes) {
            add(Finding::Severity::Error, literal, Finding::Stage::Fonts, 0, when,
                QStringLiteral("not a font file the reader can add; it shows its texts in a stand-in font"));
            continue;
        }
        if (!gui)
            continue;
        const int id = QFontDatabase::addApplicationFont(info.absoluteFilePath());
        if (id < 0) {
            add(Finding::Severity::Error, literal, Finding::Stage::Fonts, 0, when,
                QStringLiteral("not a font file the reader can add; it shows its texts in a stand-in font"));
            continue;
        }
        m_fontIds.append(id);
    }
}

void ContentCheck::checkLayout()
{
    const QString when = QStringLiteral("start-up: layout");
    for (const QString &literal : DecorationPictures)
        checkPicture(literal, PictureUse::Decoration, Finding::Stage::Layout, 0, when);
    checkText(ContentPaths::AboutText(), false, Finding::Stage::Layout, 0, when);
    checkSound(ContentPaths::ClickSound(), Finding::Stage::Layout, 0, when);
    checkList(&Book::LoadMusicList, ContentPaths::MusicList(), Finding::Stage::Layout, when);
    if (checkList(&Book::LoadGalleryList, ContentPaths::GalleryList(), Finding::Stage::Layout, when)
        && m_book.galleryList().isEmpty()) {
        // The gallery opens at its first item all the same.
        warning(ContentPaths::GalleryList(), Finding::Stage::Layout, 0, when,
            QStringLiteral("the gallery list is empty: the gallery button shows the error \"%1\"")
                .arg(ErrorBoxText(
                    QStringLiteral("Cannot open file %1").arg(ContentPaths::PhotoPicture(m_book.PhotoBase(0))))));
    }
}

void ContentCheck::checkPageIndex()
{
    const QString when = QStringLiteral("start-up: page index");
    if (checkList(&Book::LoadPageIndex, joined(ContentPaths::PageIndex()), Finding::Stage::PageIndex, when)
        && !m_book.pageIndex().isEmpty() && m_book.pageIndex().constLast().isEmpty()) {
        warning(ContentPaths::PageIndex(), Finding::Stage::PageIndex, 0, when,
            QStringLiteral("the last line is blank (an extra line end closes the file): the reader counts it as page "
                           "%1, which has no story")
                .arg(m_book.PageCount()));
    }
}

bool ContentCheck::checkList(void (Book::*load)(), const QString &formed, Finding::Stage stage, const QString &when)
{
    markUsed(formed);
    try {
        (m_book.*load)();
    } catch (const Error &e) {
        // The folders whose files this list names.
        if (load == &Book::LoadPageIndex)
            m_unreadLists << QStringLiteral("pic") << QStringLiteral("text");
        else if (load == &Book::LoadGalleryList)
            m_unreadLists << QStringLiteral("fotos");
        else if (load == &Book::LoadMusicList)
            m_unreadLists << QStringLiteral("midi");
        error(literalOf(formed), stage, 0, when, e.message());
        return false;
    }
    checkBytes(formed, stage, 0, when);
    return true;
}

void ContentCheck::checkTitles()
{
    // Without a page index there are no pages to compare with: its own error says it.
    if (m_unreadLists.contains(QStringLiteral("pic")))
        return;
    const qint32 pages = m_book.PageCount();
    const qint32 titles = qint32(m_book.titles().size());
    const QString file = ContentPaths::Titles();
    const QString when = QStringLiteral("start-up: titles");
    if (titles < pages) {
        QList<qint32> untitled;
        for (qint32 p = titles + 1; p <= pages; ++p)
            untitled.append(p);
        warning(file, Finding::Stage::Titles, 0, when,
            QStringLiteral("%1 titles for %2 pages: %3 %4 no title")
                .arg(titles)
                .arg(pages)
                .arg(pageRanges(untitled))
                .arg(untitled.size() == 1 ? QStringLiteral("shows") : QStringLiteral("show")));
    } else if (titles > pages) {
        warning(file, Finding::Stage::Titles, 0, when,
            QStringLiteral("%1 titles for %2 pages: entries of the contents list that lead to no page: %3")
                .arg(titles)
                .arg(pages)
                .arg(titles - pages));
    }
}

void ContentCheck::checkPage(qint32 page)
{
    const Finding::Stage stage = pageStage(page);
    const QString when = pageWhen(page);
    const QString indexFile = ContentPaths::PageIndex();
    qint32 story = 0;
    try {
        story = m_book.StoryNumber(page);
    } catch (const Error &e) {
        error(indexFile, stage, page, when, e.message());
        return;
    }
    const QString ownPicture = joined(ContentPaths::PagePicture(story));
    const QString ownText = joined(ContentPaths::PageText(story));
    markUsed(ownPicture);
    markUsed(ownText);
    const Book::PageFiles files = m_book.FilesOfPage(page);
    if (files.picture != ownPicture) {
        noteIfMissing(ownPicture);
        add(Finding::Severity::Error, literalOf(ownPicture), stage, page, when,
            QStringLiteral("story %1 has no picture; the page shows %2 instead")
                .arg(story)
                .arg(literalOf(files.picture)));
    }
    checkPicture(files.picture, PictureUse::Page, stage, page, when);
    if (files.text != ownText) {
        noteIfMissing(ownText);
        add(Finding::Severity::Error, literalOf(ownText), stage, page, when,
            QStringLiteral("story %1 has no text; the page shows %2 instead").arg(story).arg(literalOf(files.text)));
    }
    if (checkText(files.text, true, stage, page, when))
        checkRecording(page, story, files.text, stage, when);
    // The book maker's description of the picture, for those who cannot see it.
    const QString description = joined(ContentPaths::PictureDescription(story));
    if (FileExists(description))
        checkText(description, false, stage, page, when);
}

// The book maker's own reading of a story: played instead of the voice when it opens (the
// reader shows the player's error once and lets the voice read otherwise), and its labels
// mark the page text only when each is found there in order. Labels that fit the page are
// held against the recording too: where they lie beyond its end, overlap or run backwards,
// or mark silence, the words light at the wrong moments.
void ContentCheck::checkRecording(
    qint32 page, qint32 story, const QString &text, Finding::Stage stage, const QString &when)
{
    const QString recording = joined(ContentPaths::Recording(story));
    if (!FileExists(recording))
        return;
    if (!checkSound(recording, stage, page, when))
        return;
    warnAboutCutShort(recording, stage, page, when);
    const QString labels = joined(ContentPaths::RecordingLabels(story));
    if (!FileExists(labels))
        return;
    markUsed(labels);
    const QString pageText = ReadAloudText::fromContent(m_book.Title(page), m_texts.value(text).lines).text;
    VoiceLabels matched;
    try {
        matched = MatchVoiceLabels(LoadLines(labels).join('\n'), pageText);
    } catch (const Error &e) {
        warning(literalOf(labels), stage, page, when, e.message() + QStringLiteral(": the recording plays unmarked"));
        return;
    }
    if (!matched.problem.isEmpty()) {
        warning(literalOf(labels), stage, page, when,
            QStringLiteral("the labels do not fit the page, so the recording plays unmarked: ") + matched.problem);
        return;
    }
    if (matched.labels.isEmpty())
        return;
    std::shared_ptr<const SampledSound> sound;
    try {
        sound = SampledSound::decode(ResolveOnDisk(recording), recording);
    } catch (const Error &) {
        return; // the player's error is reported for the page already
    }
    std::optional<LabelReview> opened;
    try {
        opened.emplace(matched.labels, sound->samples());
    } catch (const Error &e) {
        warning(literalOf(labels), stage, page, when,
            e.message() + QStringLiteral(": the labels are not held against the recording"));
        return;
    }
    const LabelReview &review = *opened;
    // "label 3 "тумана" at 4.10–4.52 s, label 7 … and 2 more"
    const auto named = [&](const QList<int> &numbers) {
        QStringList parts;
        for (qsizetype i = 0; i < numbers.size() && i < 3; ++i) {
            const VoiceLabel &label = matched.labels[numbers[i] - 1];
            parts << QStringLiteral("label %1 \"%2\" at %3–%4 s")
                         .arg(numbers[i])
                         .arg(pageText.mid(label.span.start, label.span.length).simplified())
                         .arg(QString::number(double(label.startFrame) / Audio::SampleRate, 'f', 2))
                         .arg(QString::number(double(label.endFrame) / Audio::SampleRate, 'f', 2));
        }
        if (numbers.size() > 3)
            parts << QStringLiteral("and %1 more").arg(numbers.size() - 3);
        return parts.join(QStringLiteral(", "));
    };
    const QString file = literalOf(labels);
    if (!review.beyondEnd().isEmpty()) {
        warning(file, stage, page, when,
            QStringLiteral("labels beyond the recording's end at %1 s, never marked whole: %2")
                .arg(QString::number(double(review.recordingFrames()) / Audio::SampleRate, 'f', 2))
                .arg(named(review.beyondEnd())));
    }
    if (!review.overlapping().isEmpty()) {
        warning(file, stage, page, when,
            QStringLiteral("labels overlapping the one before, their words marked too early: %1")
                .arg(named(review.overlapping())));
    }
    if (!review.backwards().isEmpty()) {
        warning(file, stage, page, when,
            QStringLiteral("labels starting before the one before, running backwards in time: %1")
                .arg(named(review.backwards())));
    }
    if (!review.silent().isEmpty()) {
        warning(file, stage, page, when,
            QStringLiteral("labels over silence in the recording (made for another take?): %1")
                .arg(named(review.silent())));
    }
    // The words the labels mark, held against the speech the aligner hears there.
    const QString against = TakeJudgement::labelsAgainstRecording(pageText, matched.labels, sound->samples());
    if (!against.isEmpty())
        warning(file, stage, page, when, against);
}

// A wave file whose data ends before its header says it does plays only what it holds.
void ContentCheck::warnAboutCutShort(const QString &recording, Finding::Stage stage, qint64 index, const QString &when)
{
    QFile file(ResolveOnDisk(recording));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const WaveHeader header = WaveHeader::read(file.read(WaveHeader::HeadBytes), file.size());
    if (!header.isWave() || !header.problem().isEmpty() || !header.isCutShort())
        return;
    const double rate = header.sampleRate();
    warning(literalOf(recording), stage, index, when,
        QStringLiteral("the recording is cut short: its header promises %1 s, the file holds %2 s")
            .arg(QString::number(double(header.promisedFrames()) / rate, 'f', 2))
            .arg(QString::number(double(header.heldFrames()) / rate, 'f', 2)));
}

void ContentCheck::checkStartMusic()
{
    // Without a music list the entry is not known: the list's own error says it.
    if (m_unreadLists.contains(QStringLiteral("midi")))
        return;
    const QString formed = m_book.MusicPath(Book::StartMusicIndex);
    const QString when = QStringLiteral("start-up: music");
    const qsizetype entries = m_book.musicList().size();
    if (entries > Book::StartMusicIndex) {
        checkSound(formed, Finding::Stage::StartMusic, 0, when);
        return;
    }
    // The entry is not there, so the player is given the music folder itself.
    error(ContentPaths::MusicList(), Finding::Stage::StartMusic, 0, when,
        ErrorBoxText(soundError(formed))
            + QStringLiteral(" The music list has %1 %2, and the reader plays its fifth at start: give it at "
                             "least five.")
                  .arg(entries)
                  .arg(entries == 1 ? QStringLiteral("line") : QStringLiteral("lines")));
}

void ContentCheck::checkSplash()
{
    // The splash forms its path from the program's folder with its own separators.
    const QString formed = JoinPath(m_folder, ContentPaths::SplashPicture());
    if (!checkPicture(formed, PictureUse::Decoration, Finding::Stage::Splash, 0, QStringLiteral("splash")))
        return;
    // The greeting window takes the picture's own size.
    const QSize size = m_pictures.value(formed).size;
    const auto far = [](int side, int meant) { return std::abs(side - meant) * 4 > meant; };
    if (!size.isEmpty() && (far(size.width(), GreetingSize.width()) || far(size.height(), GreetingSize.height()))) {
        warning(literalOf(formed), Finding::Stage::Splash, 0, QStringLiteral("splash"),
            QStringLiteral("the greeting picture is %1×%2; the greeting window takes its size, meant as about %3×%4")
                .arg(size.width())
                .arg(size.height())
                .arg(GreetingSize.width())
                .arg(GreetingSize.height()));
    }
}

void ContentCheck::checkGalleryItem(qint32 k)
{
    const QString when = QStringLiteral("gallery item %1").arg(qint64(k) + 1);
    const QString base = m_book.PhotoBase(k);
    checkPicture(ContentPaths::PhotoPicture(base), PictureUse::Gallery, Finding::Stage::Gallery, k, when);
    checkText(ContentPaths::PhotoText(base), false, Finding::Stage::Gallery, k, when);
}

void ContentCheck::checkMusicEntry(qint32 k)
{
    checkSound(m_book.MusicPath(k), Finding::Stage::Music, k, QStringLiteral("music entry %1").arg(qint64(k) + 1));
}

void ContentCheck::checkPrinting()
{
    // A page prints its story's own text, with no stand-in: a story without a text cannot
    // be printed. A gallery item prints the files it shows, through another spelling of the
    // folder; where showing them already failed, printing adds nothing new.
    for (qint32 page = 1; page <= m_book.PageCount(); ++page) {
        QString path;
        try {
            path = m_book.StoryTextPath(page);
        } catch (const Error &) {
            continue; // reported for the page
        }
        try {
            LoadLines(path);
        } catch (const Error &e) {
            error(literalOf(path), Finding::Stage::PrintPage, page, QStringLiteral("printing page %1").arg(page),
                e.message());
        }
    }
    for (qint32 k = 0; k < m_book.PhotoCount(); ++k) {
        const QString shown = m_book.PhotoBase(k);
        const QString printed = m_book.PrintedPhotoBase(k);
        const QString when = QStringLiteral("printing gallery item %1").arg(qint64(k) + 1);
        if (m_texts.value(ContentPaths::PhotoText(shown)).error.isEmpty()) {
            try {
                LoadLines(ContentPaths::PhotoText(printed));
            } catch (const Error &e) {
                error(literalOf(ContentPaths::PhotoText(printed)), Finding::Stage::PrintGallery, k, when, e.message());
            }
        }
        if (m_pictures.value(ContentPaths::PhotoPicture(shown)).error.isEmpty()) {
            try {
                LoadBitmapScaled(ContentPaths::PhotoPicture(printed), QSize(64, 64));
            } catch (const Error &e) {
                error(
                    literalOf(ContentPaths::PhotoPicture(printed)), Finding::Stage::PrintGallery, k, when, e.message());
            }
        }
    }
}

bool ContentCheck::checkPicture(
    const QString &formed, PictureUse use, Finding::Stage stage, qint64 index, const QString &when)
{
    markUsed(formed);
    auto it = m_pictures.find(formed);
    if (it == m_pictures.end()) {
        PictureResult result;
        try {
            // As the boxes load them: a stretched page or gallery picture straight to its
            // box, a decoration whole.
            // Enlarging a small picture to its box would add nothing to the check, so it is
            // read at most at its own size.
            const QSize size = bitmapSize(formed);
            if (use == PictureUse::Decoration) {
                LoadBitmap(formed);
            } else {
                const PageBoxes boxes = PageBoxesFor(TextScreen);
                const QSize box = use == PictureUse::Page ? boxes.picture.size() : boxes.galleryPicture.size();
                LoadBitmapScaled(formed, size.isEmpty() ? box : box.boundedTo(size));
            }
            result.size = size;
        } catch (const Error &e) {
            result.error = ErrorBoxText(e.message());
            // A picture saved in another format and named ".bmp" by hand.
            const QString format = FileExists(formed) ? PictureFormatOf(fileHead(formed)) : QString();
            if (!format.isEmpty()) {
                result.error += QStringLiteral(" The file is a %1 picture, not a Windows bitmap: convert it (Lumora "
                                               "--import does).")
                                    .arg(format);
            }
        }
        it = m_pictures.insert(formed, result);
    }
    if (!it->error.isEmpty()) {
        noteIfMissing(formed);
        error(literalOf(formed), stage, index, when, it->error);
        return false;
    }
    if (!it->warned) {
        it->warned = true;
        warnAboutPicture(formed, it->size, use, stage, index, when);
    }
    return true;
}

void ContentCheck::warnAboutPicture(
    const QString &formed, QSize size, PictureUse use, Finding::Stage stage, qint64 index, const QString &when)
{
    if (size.isEmpty() || use == PictureUse::Decoration)
        return;
    const bool page = use == PictureUse::Page;
    const int aspectWidth = page ? PictureAspectWidth : GalleryPictureAspectWidth;
    const int aspectHeight = page ? PictureAspectHeight : GalleryPictureAspectHeight;
    const QString file = literalOf(formed);

    // The box keeps its proportions on every screen; the picture is stretched into it.
    const double stretch = (double(aspectWidth) / aspectHeight) / (double(size.width()) / double(size.height()));
    if (std::abs(stretch - 1.0) > ProportionTolerance) {
        warning(file, stage, index, when,
            QStringLiteral("the picture is %1×%2, the box %3:%4: it is shown %5 to %6% of its width")
                .arg(size.width())
                .arg(size.height())
                .arg(aspectWidth)
                .arg(aspectHeight)
                .arg(stretch > 1 ? QStringLiteral("stretched") : QStringLiteral("squeezed"))
                .arg(qRound(stretch * 100)));
    }

    const PageBoxes largest = PageBoxesFor(LargestScreen);
    const QSize box = page ? largest.picture.size() : largest.galleryPicture.size();
    if (size.width() > 2 * box.width() && size.height() > 2 * box.height()) {
        warning(file, stage, index, when,
            QStringLiteral("the picture is %1×%2, more than twice the %3×%4 the largest screen shows it at; it is "
                           "slow to load (%5 MB)")
                .arg(size.width())
                .arg(size.height())
                .arg(box.width())
                .arg(box.height())
                .arg(QString::number(QFileInfo(ResolveOnDisk(formed)).size() / 1048576.0, 'f', 1)));
    }
}

bool ContentCheck::checkText(
    const QString &formed, bool pageText, Finding::Stage stage, qint64 index, const QString &when)
{
    markUsed(formed);
    auto it = m_texts.find(formed);
    if (it == m_texts.end()) {
        TextResult result;
        try {
            result.lines = LoadLines(formed);
        } catch (const Error &e) {
            result.error = e.message();
        }
        it = m_texts.insert(formed, result);
    }
    if (!it->error.isEmpty()) {
        noteIfMissing(formed);
        error(literalOf(formed), stage, index, when, it->error);
        return false;
    }
    if (!it->warned) {
        it->warned = true;
        checkBytes(formed, stage, index, when);
        const bool blank = std::all_of(
            it->lines.cbegin(), it->lines.cend(), [](const QByteArray &line) { return line.trimmed().isEmpty(); });
        if (pageText && blank)
            warning(
                literalOf(formed), stage, index, when, QStringLiteral("the text is empty: the page shows no words"));
        else if (pageText)
            warnAboutPageText(formed, it->lines, stage, index, when);
    }
    return true;
}

void ContentCheck::checkBytes(const QString &formed, Finding::Stage stage, qint64 index, const QString &when)
{
    if (m_bytesChecked.contains(formed))
        return;
    m_bytesChecked.insert(formed);
    // The loader has just read it as a regular file; read its bytes as they are.
    QFile file(ResolveOnDisk(formed));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    // The scan looks at the start of a huge file only; the reader has read it whole already.
    const QByteArray bytes = file.read(MaxScannedBytes);
    const QString name = literalOf(formed);
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray shown = nul < 0 ? bytes : bytes.left(nul);

    // The reader recognises no byte-order mark: its bytes show as letters before the first
    // line (in a title, in the page's heading).
    const ByteOrderMark mark = ByteOrderMarkOf(bytes);
    if (mark == ByteOrderMark::Utf8) {
        add(Finding::Severity::Error, name, stage, index, when,
            QStringLiteral("the file begins with a UTF-8 byte-order mark, which the reader shows as \"%1\" before "
                           "its first line")
                .arg(ByteOrderMarkAsShown(mark)));
    } else if (mark != ByteOrderMark::None) {
        add(Finding::Severity::Error, name, stage, index, when,
            QStringLiteral("the file is UTF-16 (it begins with the byte-order mark \"%1\"); the reader reads "
                           "Windows-1251 only")
                .arg(ByteOrderMarkAsShown(mark)));
    }
    const QByteArray text = mark == ByteOrderMark::Utf8 ? shown.mid(3) : shown;
    const bool utf8
        = mark != ByteOrderMark::Utf16LittleEndian && mark != ByteOrderMark::Utf16BigEndian && IsUtf8Text(text);
    if (utf8) {
        const QList<QByteArray> lines = SplitLines(text);
        qsizetype first = 0;
        while (first < lines.size() && !IsUtf8Text(lines.at(first)))
            ++first;
        const QByteArray line = first < lines.size() ? lines.at(first) : QByteArray();
        add(Finding::Severity::Error, name, stage, index, when,
            QStringLiteral("the file is UTF-8, which the reader shows as Windows-1251: line %1 reads \"%2\", meant "
                           "as \"%3\"")
                .arg(first + 1)
                .arg(shortened(FromCp1251(line)), shortened(QString::fromUtf8(line))));
    }
    const qsizetype undefined = utf8 ? -1 : shown.indexOf(UndefinedCp1251Byte);
    if (undefined >= 0) {
        warning(name, stage, index, when,
            QStringLiteral("byte 0x98 at offset %1 has no Windows-1251 character").arg(undefined));
    }
    if (nul >= 0 && mark == ByteOrderMark::None) {
        warning(name, stage, index, when,
            QStringLiteral("a NUL byte at offset %1 ends the text: the %2 bytes after it are never shown")
                .arg(nul)
                .arg(bytes.size() - nul - 1));
    }
}

void ContentCheck::warnAboutPageText(
    const QString &formed, const QList<QByteArray> &lines, Finding::Stage stage, qint64 index, const QString &when)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const PageTextFit fit = PageTextFitFor(lines, TextScreen);
    if (fit.rows > fit.visibleRows) {
        warning(literalOf(formed), stage, index, when,
            QStringLiteral("the text takes %1 lines, the page box on a %2×%3 screen shows %4: the child has to scroll")
                .arg(fit.rows)
                .arg(TextScreen.width())
                .arg(TextScreen.height())
                .arg(fit.visibleRows));
    }
}

QString ContentCheck::soundError(const QString &formed)
{
    auto it = m_sounds.find(formed);
    if (it == m_sounds.end()) {
        // The reader's player, over an engine that never opens a sound output.
        if (!m_audio) {
            AudioEngine::Options options;
            options.output = AudioEngine::Output::Manual;
            m_audio = std::make_shared<AudioEngine>(options);
        }
        QString message;
        MediaPlayer player(m_audio);
        player.setFileName(formed);
        try {
            player.open();
        } catch (const Error &e) {
            message = e.message();
        }
        player.close();
        it = m_sounds.insert(formed, message);
    }
    return *it;
}

bool ContentCheck::checkSound(const QString &formed, Finding::Stage stage, qint64 index, const QString &when)
{
    markUsed(formed);
    const QString message = soundError(formed);
    if (!message.isEmpty()) {
        error(literalOf(formed), stage, index, when, message);
        return false;
    }
    return true;
}

void ContentCheck::checkTree()
{
    // The error picture and text belong to every book, shown or not.
    markUsed(joined(ContentPaths::ErrorPicture()));
    markUsed(joined(ContentPaths::ErrorText()));
    const QString when = QStringLiteral("tree");
    QList<QPair<QString, QString>> unused; // literal, for sorting
    QStringList clashes;
    QStringList folders;
    // The content folders as the reader finds them, whatever their letter case.
    const QDir root(m_folder);
    const QFileInfoList top = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    QHash<QString, QStringList> topNames;
    for (const QFileInfo &info : top)
        topNames[info.fileName().toLower()].append(info.fileName());
    for (const QString &folder : ContentFolders) {
        const QStringList names = topNames.value(folder);
        if (names.size() > 1)
            clashes.append(QStringLiteral("./") + names.join(QStringLiteral(", ./")));
        for (const QString &name : names)
            folders.append(name);
    }
    // Every folder below them, not following links (a link may lead back up).
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString relative = folders.at(i);
        const QDir dir(root.filePath(relative));
        const QFileInfoList entries = dir.entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
        QHash<QString, QStringList> byName;
        for (const QFileInfo &info : entries) {
            const QString path = relative + QLatin1Char('/') + info.fileName();
            byName[info.fileName().toLower()].append(QStringLiteral("./") + path);
            if (info.isDir() && !info.isSymLink()) {
                folders.append(path);
                continue;
            }
            // Where a list could not be read, which of its folder's files it names is unknown.
            const QString folder = relative.section(QLatin1Char('/'), 0, 0).toLower();
            if (isCompanionFile(info.fileName()) || m_used.contains(fileKey(info)) || m_unreadLists.contains(folder))
                continue;
            unused.append({ QStringLiteral("./") + path, QString() });
        }
        for (auto it = byName.begin(); it != byName.end(); ++it) {
            if (it.value().size() > 1) {
                it.value().sort();
                clashes.append(it.value().join(QStringLiteral(", ")));
            }
        }
    }
    clashes.sort();
    for (const QString &clash : std::as_const(clashes)) {
        const QString first = clash.section(QStringLiteral(", "), 0, 0);
        warning(first, Finding::Stage::Tree, 0, when,
            QStringLiteral("names that differ only by letter case (%1): the reader cannot tell them apart").arg(clash));
    }
    std::sort(unused.begin(), unused.end());
    for (const auto &file : std::as_const(unused)) {
        // Beside a file the reader looked for and did not find, this one is likely meant as it.
        const QString meant = m_missing.value(stemKey(file.first));
        warning(file.first, Finding::Stage::Tree, 1, when,
            meant.isEmpty()
                ? QStringLiteral("nothing reads this file (a misspelt name?)")
                : QStringLiteral("nothing reads this file: the reader looks for %1, which is missing").arg(meant));
    }
}

} // namespace Lumora
