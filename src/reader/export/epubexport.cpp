// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/epubexport.h"

#include "platform/bitmap/bitmap.h"
#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/media/audioformat.h"
#include "reader/align/speechreference.h"
#include "reader/book/book.h"
#include "reader/book/bookidentity.h"
#include "reader/book/contentpaths.h"
#include "reader/check/contentcheck.h"
#include "reader/check/pageboxes.h"
#include "reader/export/epubarchive.h"
#include "reader/export/epublayout.h"
#include "reader/export/epubpackage.h"
#include "reader/export/epubpicture.h"
#include "reader/export/mp3encoder.h"
#include "reader/export/musicrender.h"
#include "reader/export/pagedocument.h"
#include "reader/layout/screenlayout.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QScopeGuard>
#include <QTimeZone>

#include <memory>

namespace Lumora {

namespace {

// The title's 22 points on the reader's 96 dpi, and its line as the title box sets it.
constexpr int TitlePixels = 29;
constexpr int TitleLineHeight = 30;
// The page text's padding inside its box, as the style sheet sets it.
constexpr int TextPadding = 2;
// Goes to both page frames and to the package, so pages and metadata declare the same language.
const QString Language = QStringLiteral("ru");
// The title of last resort: finishPackage uses it when the book folder gives no identity.
const QString BookName = QStringLiteral("Зорелия");

// Narration: the voice at its own rate; a recording at the reader's.
Mp3Settings speechMp3(int rate)
{
    // The rate comes in from the narration because clip times are sample positions divided by that
    // same rate; encoding at another rate would pull the spoken words away from the marked ones.
    Mp3Settings s;
    s.sampleRate = rate;
    s.channels = 1;
    s.compression = 0.6;
    return s;
}

Mp3Settings musicMp3()
{
    Mp3Settings s;
    s.sampleRate = Audio::SampleRate;
    s.channels = 2;
    s.compression = 0.5;
    return s;
}

// Pads to three digits: page 7 gives p007, page 1000 gives p1000. The result is a manifest id as
// well as a file name, and the leading letter is needed because an XML id cannot start with a
// digit.
QString pageName(int page)
{
    return QStringLiteral("p%1").arg(page, 3, 10, QLatin1Char('0'));
}

// The picture with its bottom-left colour see-through, as the window draws a transparent one.
QImage masked(QImage picture)
{
    // In this format a pixel is 32 bits with alpha, which is what lets the loop read a scan line
    // as an array of QRgb.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to 255 here and in the comparison, so only red, green and blue decide a
    // match. Matching pixels become 0, fully transparent black.
    const QRgb key = picture.pixel(0, picture.height() - 1) | 0xff000000u;
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
    }
    return picture;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 0 asks Qt for the smallest PNG; the format is lossless, so no pixel changes.
    image.save(&buffer, "png", 0);
    return bytes;
}

// An identifier that follows from the book's content: the same content, the same book.
QString identifierOf(const QCryptographicHash &content)
{
    QByteArray h = QCryptographicHash(QCryptographicHash::Sha1).result();
    // SHA-1 gives 20 bytes and a UUID holds 16, so the last four are dropped.
    h = content.result().left(16);
    h[6] = char((h[6] & 0x0F) | 0x50); // name-based, SHA-1
    // Sets the top two bits to 10, the standard UUID variant: 0xFF becomes 0xBF and 0x12 becomes
    // 0x92.
    h[8] = char((h[8] & 0x3F) | 0x80);
    const QString hex = QString::fromLatin1(h.toHex());
    return QStringLiteral("urn:uuid:%1-%2-%3-%4-%5")
        .arg(hex.mid(0, 8), hex.mid(8, 4), hex.mid(12, 4), hex.mid(16, 4), hex.mid(20, 12));
}

qint64 modifiedTime(const QString &folder)
{
    bool ok = false;
    // An unset variable reads as an empty string, which does not parse, so ok turns false and the
    // files are scanned instead. An epoch of 0 is accepted.
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok && epoch >= 0)
        return epoch;
    // Stays 0, the start of 1970, when the content folders hold no file.
    qint64 newest = 0;
    for (const QString &literal : ContentPaths::Folders()) {
        QDirIterator it(QDir(folder).filePath(literal), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            newest = qMax(newest, it.fileInfo().lastModified().toSecsSinceEpoch());
        }
    }
    return newest;
}

// Carries one export from the book's lists to the written file. The calls have a fixed order:
// fitTexts chooses the text sizes that build uses, build gathers resources and pages in m_archive
// and m_items, and write adds the package documents and saves. An object serves a single export,
// since its archive, manifest and content hash only grow.
class Builder
{
public:
    Builder(const QString &folder, const EpubExport::Options &options, EpubExport::Result &result)
        : m_folder(folder)
        , m_options(options)
        , m_result(result)
        , m_layout(ScreenLayoutFor(EpubViewport))
    {
        m_book.setProgramFolder(folder);
        m_book.LoadPageIndex();
        m_book.LoadTitleList();
        m_book.LoadGalleryList();
        m_book.CountPhotos();
        m_book.LoadMusicList();
    }

    // False when a page cannot be published; its error is among the findings.
    bool fitTexts()
    {
        // A page that fails does not end the loop, so one run reports every text that is too long.
        bool fits = true;
        for (int page = 1; page <= m_book.PageCount(); ++page) {
            const QString text = m_book.FilesOfPage(page).text;
            const QList<QByteArray> lines = LoadLines(text);
            // Rows as the page sets them: its line height is the row height, not the font's spacing.
            const auto fitAt = [&](int px) {
                PageTextFit fit = PageTextFitFor(lines, EpubViewport, px);
                // The padding is taken off at top and bottom, and the division rounds down so that
                // a row cut in half does not count. A box 500 high with rows of 20 shows (500 - 4)
                // / 20 = 24 rows.
                fit.visibleRows = (m_layout.text.height() - 2 * TextPadding) / PageTextRowHeight(px);
                return fit;
            };
            int pixels = PageTextPixels;
            PageTextFit fit = fitAt(pixels);
            // Shrinks one pixel at a time and measures again with the new size, so fit and pixels
            // describe the same size when the loop ends. The smallest size itself is still tried.
            while (fit.rows > fit.visibleRows && pixels > EpubExport::SmallestTextPixels)
                fit = fitAt(--pixels);
            // True only when the text overflows at the smallest size too.
            if (fit.rows > fit.visibleRows) {
                Finding f;
                // The finding names the text by its story number but is indexed by page number;
                // the two are separate numberings.
                f.file = ContentPaths::PageText(m_book.StoryNumber(page));
                f.stage = Finding::Stage::Pages;
                f.index = page;
                f.when = QStringLiteral("page %1").arg(page);
                f.message
                    = QStringLiteral("the text does not fit its box even at %1 px: it takes %2 lines, the box shows %3")
                          .arg(pixels)
                          .arg(fit.rows)
                          .arg(fit.visibleRows);
                m_result.findings.append(f);
                fits = false;
            }
            // Appended for a failing page as well, which keeps the entry for a page at index page
            // - 1.
            m_textPixels.append(pixels);
        }
        return fits;
    }

    void build(const std::function<void(const EpubExport::Page &)> &progress)
    {
        // Frames come first because the pages below are built from them. The order of the later
        // calls is the reading order: story pages, gallery, music, About text. It also feeds the
        // content hash, so changing it changes the book's identifier.
        decorations();
        fonts();
        // Stays null when the voice is switched off, and NarratePage is then given a null pointer.
        // Otherwise one object serves all the pages; an empty library path selects the default
        // constructor.
        std::unique_ptr<SpeechReference> voice;
        if (m_options.voice) {
            voice = m_options.speechLibrary.isEmpty() ? std::make_unique<SpeechReference>()
                                                      : std::make_unique<SpeechReference>(m_options.speechLibrary);
        }
        for (int page = 1; page <= m_book.PageCount(); ++page) {
            storyPage(page, voice.get());
            // An empty std::function throws when called, hence the test. storyPage has just
            // appended its result, so last() is this page's.
            if (progress)
                progress(m_result.pages.last());
        }
        gallery();
        music();
        colophon();
        package();
    }

    void write()
    {
        // The same time goes into the package metadata and to the archive writer.
        const qint64 modified = modifiedTime(m_folder);
        m_modified = modified;
        // Needs m_modified from the line above, and adds the last entries to the archive, so it
        // stands between the two.
        finishPackage();
        m_archive.write(m_options.out, modified);
        m_result.file = m_options.out;
        m_result.bytes = QFileInfo(m_options.out).size();
        // Set last, so an Error thrown while writing leaves it false.
        m_result.written = true;
    }

private:
    QString formed(const QString &literal) const { return m_book.contentPath(literal); }

    // The common way in for fonts, style sheet, pictures, sound, overlays and pages: the bytes go
    // into the archive under OEBPS, the path and bytes into the content hash, and an entry into
    // the manifest. The caller may preset the id, overlay, properties or spine flag in item.
    // Without an id the path supplies one: css/book.css becomes css-book-css.
    void add(
        const QString &path, const QByteArray &bytes, const QString &mediaType, bool compress, ManifestItem item = {})
    {
        m_archive.add(QStringLiteral("OEBPS/") + path, bytes, compress);
        // The path is hashed along with the bytes, so moving a resource changes the identifier
        // even when its content stays the same.
        m_content.addData(path.toUtf8());
        m_content.addData(bytes);
        item.href = path;
        item.mediaType = mediaType;
        if (item.id.isEmpty())
            item.id
                = QString(path).replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char('-'));
        m_items.append(item);
    }

    // A page of the reading order.
    void addPage(const QString &path, const QByteArray &xhtml, ManifestItem item = {})
    {
        // The spine is written by walking m_items in order, so the order of addPage calls is the
        // order in which pages are read.
        item.inSpine = true;
        add(path, xhtml, QStringLiteral("application/xhtml+xml"), true, item);
    }

    // A picture, converted once per file and size.
    QString picture(const QString &formedPath, QSize limit, bool transparent, QSize *own = nullptr)
    {
        // File, limit and transparency together make the key, as each changes the result:
        // "./data/bg.bmp|600x400|t", for instance. A default QSize gives -1x-1 and stands for the
        // picture's own size.
        const QString key = formedPath + QLatin1Char('|') + QString::number(limit.width()) + QLatin1Char('x')
            + QString::number(limit.height()) + (transparent ? QStringLiteral("|t") : QString());
        auto it = m_pictures.find(key);
        if (it == m_pictures.end()) {
            QImage image = LoadBitmap(formedPath);
            QString href;
            QSize size;
            if (transparent) {
                // Shrinks but never enlarges, and keeps the proportions: 4096 × 1024 under a limit
                // of 2048 × 1536 becomes 2048 × 512. An invalid limit leaves the size alone.
                if (limit.isValid() && (image.width() > limit.width() || image.height() > limit.height()))
                    image = image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                size = image.size();
                // Both branches number files from the cache size before insertion, so the first
                // picture is 1 and numbers do not repeat across formats.
                href = QStringLiteral("images/%1.png").arg(m_pictures.size() + 1);
                // Stored without further compression, as PNG data is compressed already.
                add(href, pngOf(masked(image)), QStringLiteral("image/png"), false);
            } else {
                const EpubPicture converted = EncodePicture(image, limit);
                size = converted.size;
                href = QStringLiteral("images/%1.%2").arg(m_pictures.size() + 1).arg(converted.extension);
                add(href, converted.bytes, converted.mediaType, false);
            }
            it = m_pictures.insert(key, { href, size });
        }
        // Filled on a cache hit too, because the size is kept beside the path. It is the size
        // after any shrinking.
        if (own)
            *own = it->second;
        // Pages lie in pages/, one level below the package root, so the stored path needs a step
        // up. package() takes these three characters off again.
        return QStringLiteral("../") + it->first;
    }

    // Fills the two frames that pages are drawn in. m_frame receives every piece in stacking
    // order; m_galleryFrame receives only decorations that remain visible around the gallery.
    void decorations()
    {
        m_frame.language = Language;
        m_frame.styleHref = QStringLiteral("../css/book.css");
        m_galleryFrame.language = m_frame.language;
        m_galleryFrame.styleHref = m_frame.styleHref;
        for (const DecorationPiece &piece : PagePieces()) {
            PlacedPicture placed;
            if (piece.pagePicture) {
                // Has no file yet: the entry only keeps the page picture's level in the stack, and
                // each story page brings its own picture. The gallery frame gets no such entry.
                placed.pagePicture = true;
                m_frame.pieces.append(placed);
                continue;
            }
            QSize own;
            switch (piece.look) {
            case DecorationPiece::Look::Stretched:
                // Keeps up to twice the box in each direction, so a box of 300 × 200 may hold 600
                // × 400 pixels and has detail to spare when the page is enlarged.
                placed.href = picture(formed(piece.file), piece.box.size() * 2, piece.transparent);
                placed.box = piece.box;
                break;
            case DecorationPiece::Look::Centred:
                // No limit is passed, so own comes back as the bitmap's natural size, which the
                // page needs to centre it.
                placed.href = picture(formed(piece.file), {}, piece.transparent, &own);
                placed.box = piece.box;
                placed.own = own;
                placed.centred = true;
                break;
            case DecorationPiece::Look::AtOwnSize:
                placed.href = picture(formed(piece.file), {}, piece.transparent, &own);
                // The box can be made only after the picture call has filled own. A corner piece
                // is placed by the layout from that size; another piece keeps its top left and
                // takes the natural width and height.
                placed.box = QRect(piece.isCorner ? m_layout.corner(piece.corner, own) : piece.box.topLeft(), own);
                break;
            }
            m_frame.pieces.append(placed);
            if (piece.aroundGallery)
                m_galleryFrame.pieces.append(placed);
        }
    }

    void fonts()
    {
        const auto font = [this](const QString &literal, const QString &href) {
            QFile file(ResolveOnDisk(formed(literal)));
            // A missing font ends the whole export: run catches the error and turns it into a
            // finding.
            if (!file.open(QIODevice::ReadOnly))
                throw Error(QStringLiteral("Cannot open file %1.").arg(formed(literal)));
            add(href, file.readAll(), QStringLiteral("font/ttf"), true);
        };
        font(ContentPaths::TitleFont(), QStringLiteral("fonts/title.ttf"));
        font(ContentPaths::TextFont(), QStringLiteral("fonts/text.ttf"));
        // The font paths climb out of css/ because a style sheet's links are resolved from its own
        // location.
        add(QStringLiteral("css/book.css"),
            StyleSheet(QStringLiteral("../fonts/title.ttf"), QStringLiteral("../fonts/text.ttf"), TitlePixels,
                TitleLineHeight),
            QStringLiteral("text/css"), true);
    }

    // Publishes one page of the index. Picture, sound and overlay are added before the XHTML,
    // whose manifest entry has to name the overlay. Output files are named by page, while
    // recordings and labels are looked up by story.
    void storyPage(int page, const SpeechReference *voice)
    {
        const qint32 story = m_book.StoryNumber(page);
        const Book::PageFiles files = m_book.FilesOfPage(page);
        // This one text goes to the page, the narration and the overlay, so all three work from
        // the same words.
        const ReadAloudText text = ReadAloudText::fromContent(m_book.Title(page), LoadLines(files.text));

        StoryPage doc;
        doc.page = page;
        doc.text = text;
        doc.titleBox = m_layout.title;
        doc.textBox = m_layout.text;
        doc.pageNumberBox = QRect(m_layout.pageNumberLeft, m_layout.toolbarTop, 178, 29);
        // Pages count from 1 and the list from 0. The default applies if no size was recorded for
        // the page.
        doc.textPixels = m_textPixels.value(page - 1, PageTextPixels);
        doc.lineSpacing = PageTextRowHeight(doc.textPixels);
        doc.picture.box = m_layout.picture;
        doc.picture.pagePicture = true;
        const QString description = m_book.PictureDescription(page);
        // One story page without a description clears the flag for the whole book, which alters
        // the accessibility metadata and the summary. Such a page uses its title as alternative
        // text.
        m_everyPictureDescribed = m_everyPictureDescribed && !description.isEmpty();
        doc.picture.alt = description.isEmpty() ? text.title : description;
        doc.picture.href = picture(files.picture, m_layout.picture.size() * 2, false);

        const QString name = pageName(page);
        const QString pageHref = QStringLiteral("pages/%1.xhtml").arg(name);
        PageNarration narration = NarratePage(
            text, formed(ContentPaths::Recording(story)), formed(ContentPaths::RecordingLabels(story)), voice);
        // The result holds a single note, so a later page's note replaces an earlier one.
        if (!narration.note.isEmpty())
            m_result.note = narration.note;

        ManifestItem item;
        item.id = name;
        double overlaySeconds = 0;
        // A source alone is not enough: without clips there is nothing to synchronise, so the page
        // gets neither sound nor overlay.
        if (narration.source != PageNarration::Source::None && !narration.clips.isEmpty()) {
            const QString audioHref = QStringLiteral("audio/%1.mp3").arg(name);
            add(audioHref, EncodeMp3(narration.samples, speechMp3(narration.sampleRate)), QStringLiteral("audio/mpeg"),
                false);
            // Sums the clips, not the whole recording, so gaps between them are left out. At 22050
            // samples a second, clips 0–22050 and 24255–35280 give 1.0 + 0.5 = 1.5 seconds. The
            // cast to double keeps the fraction.
            for (const PageNarration::Clip &c : narration.clips)
                overlaySeconds += double(c.end - c.begin) / narration.sampleRate;
            ManifestItem overlay;
            overlay.id = QStringLiteral("mo-") + name;
            // A value of 0 or more is what makes PackageDocument write a duration for this entry.
            overlay.overlaySeconds = overlaySeconds;
            add(QStringLiteral("overlays/%1.smil").arg(name),
                MediaOverlaySmil(QStringLiteral("../") + pageHref, QStringLiteral("../") + audioHref, text, narration),
                QStringLiteral("application/smil+xml"), true, overlay);
            // Becomes the media-overlay attribute of the page, which is how a reading system finds
            // the SMIL file.
            item.overlay = overlay.id;
            m_narrated = true;
        } else {
            m_everyStoryNarrated = false;
        }
        addPage(pageHref, StoryPageXhtml(m_frame, doc), item);

        // A link in the contents needs visible text, so an untitled page 5 is listed as "Страница
        // 5".
        const QString title = text.title.isEmpty() ? QStringLiteral("Страница %1").arg(page) : text.title;
        m_package.contents.append({ title, pageHref });
        // The page list links to an anchor within the page, #page5 for page 5, where the contents
        // link to the page as a whole.
        m_package.pages.append({ QString::number(page), pageHref + QStringLiteral("#page%1").arg(page) });
        if (page == 1)
            m_package.bodyStart = { title, pageHref };

        EpubExport::Page result;
        result.page = page;
        result.story = story;
        result.narration = narration.source;
        result.words = int(text.words().size());
        result.clips = int(narration.clips.size());
        result.seconds = overlaySeconds;
        result.textPixels = doc.textPixels;
        m_result.pages.append(result);
    }

    void gallery()
    {
        const QRect panel = m_layout.gallery;
        for (int k = 1; k <= m_book.PhotoCount(); ++k) {
            // Photos count from 0 in the book and from 1 in file names and in the item number.
            const QString base = ContentPaths::PhotoBase(k - 1);
            GalleryItem item;
            item.item = k;
            item.caption = FromCp1251(m_book.PhotoCaption(k - 1));
            item.description = FromCp1251(LoadLines(formed(ContentPaths::PhotoText(base))).join('\n'));
            // The child boxes are relative to the gallery panel, while the page needs its own
            // coordinates: a panel at (100, 80) moves a child at (10, 20) to (110, 100).
            item.picture.box = m_layout.galleryChildren.picture.translated(panel.topLeft());
            item.picture.alt = item.caption;
            item.picture.href = picture(formed(ContentPaths::PhotoPicture(base)), item.picture.box.size() * 2, false);
            item.captionBox = m_layout.title;
            item.descriptionBox = m_layout.galleryChildren.description.translated(panel.topLeft());
            const QString href = QStringLiteral("pages/gallery%1.xhtml").arg(k, 2, 10, QLatin1Char('0'));
            addPage(href, GalleryPageXhtml(m_galleryFrame, item, QStringLiteral("Фотографии")));
            m_package.contents.append({ item.caption, href });
            // Only the first photo becomes the appendix landmark. With no photos the entry stays
            // empty and the navigation document leaves it out.
            if (k == 1)
                m_package.appendix = { QStringLiteral("Фотографии"), href };
        }
        m_result.galleryItems = m_book.PhotoCount();
    }

    void music()
    {
        // An empty list ends here, so the book gets no music page and no entry for one in the
        // contents.
        const QList<QByteArray> &list = m_book.musicList();
        if (list.isEmpty())
            return;
        MusicRenderer renderer;
        QList<MusicPiece> pieces;
        for (int k = 0; k < list.size(); ++k) {
            // Index 0 gives audio/music01.mp3.
            const QString href = QStringLiteral("audio/music%1.mp3").arg(k + 1, 2, 10, QLatin1Char('0'));
            // The piece the reader plays at start is the book's soundtrack where a reading system
            // plays one (Apple's extension to the manifest).
            ManifestItem piece;
            if (k == Book::StartMusicIndex)
                piece.properties = QStringLiteral("ibooks:soundtrack");
            add(href, EncodeMp3(renderer.render(m_book.MusicPath(k)), musicMp3()), QStringLiteral("audio/mpeg"), false,
                piece);
            // Named as the file is, without its extension.
            pieces.append(
                { QFileInfo(FromCp1251(list[k]).trimmed()).completeBaseName(), QStringLiteral("../") + href });
        }
        const QString href = QStringLiteral("pages/music.xhtml");
        addPage(href, MusicPageXhtml(m_frame, m_layout.contents, QStringLiteral("Музыка"), pieces));
        m_package.contents.append({ QStringLiteral("Музыка"), href });
        m_result.musicPieces = int(list.size());
    }

    void colophon()
    {
        const QString about = FromCp1251(LoadLines(formed(ContentPaths::AboutText())).join('\n'));
        const QString href = QStringLiteral("pages/about.xhtml");
        addPage(href, ColophonXhtml(m_frame, m_layout.contents, QStringLiteral("О книге"), about));
        m_package.contents.append({ QStringLiteral("О книге"), href });
        // Also registers the page as a landmark, besides its place in the contents.
        m_package.colophon = { QStringLiteral("О книге"), href };
    }

    void package()
    {
        // The book's own cover where its identity gives one, else the greeting picture.
        const QString own = BookIdentity::Read(m_folder).coverPath(m_folder);
        // picture returns a path as pages see it; cutting three characters turns "../images/4.png"
        // into "images/4.png", the form the manifest uses.
        const QString cover
            = picture(FileExists(own) ? own : formed(ContentPaths::SplashPicture()), QSize(1024, 1024), false).mid(3);
        // Searches by path because the picture may have come from the cache, in which case its
        // entry is not the last one.
        for (ManifestItem &item : m_items)
            if (item.href == cover)
                item.properties = QStringLiteral("cover-image");
    }

    void finishPackage()
    {
        EpubBook &b = m_package;
        // Taken after all resources and pages have gone through add. The package document cannot
        // be part of the hash, since it contains the identifier.
        b.identifier = identifierOf(m_content);
        // The book's own name where its identity file gives one.
        const BookIdentity identity = BookIdentity::Read(m_folder);
        b.title = identity.isEmpty() ? BookName : identity.name;
        b.language = Language;
        // The Z is literal text in the format, so the time has to be in UTC already. An epoch of 0
        // gives 1970-01-01T00:00:00Z.
        b.modified = QDateTime::fromSecsSinceEpoch(m_modified, QTimeZone::utc())
                         .toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss'Z'"));
        b.narrated = m_narrated;
        // The second flag starts true and is cleared by the first silent page, so a book without
        // pages would keep it; m_narrated rules that case out.
        b.everyStoryNarrated = m_narrated && m_everyStoryNarrated;
        b.picturesDescribed = m_everyPictureDescribed;
        QString summary = QStringLiteral(
            "Иллюстрированная книга для детей с фиксированной вёрсткой: каждая страница такая же, как в программе. "
            "Текст настоящий: его можно выделять, искать и читать программой экранного чтения. ");
        // The stronger claim is tested first, because a fully narrated book also satisfies the
        // second condition.
        if (b.everyStoryNarrated)
            summary += QStringLiteral("Каждая страница озвучена, и при чтении вслух отмечается звучащее слово. ");
        else if (b.narrated)
            summary += QStringLiteral("Часть страниц озвучена, и при чтении вслух отмечается звучащее слово. ");
        summary += b.picturesDescribed
            ? QStringLiteral("У каждой картинки есть описание. ")
            : QStringLiteral("Картинки не описаны: вместо описания у каждой картинки стоит название страницы. ");
        summary
            += QStringLiteral("Есть содержание, список страниц и ориентиры. Опасного для здоровья содержимого нет.");
        b.summary = summary;

        // Added directly rather than through add, since the hash has already been read. The -1
        // marks an entry that is no overlay, and false keeps it out of the spine.
        m_items.append({ QStringLiteral("nav"), QStringLiteral("nav.xhtml"), QStringLiteral("application/xhtml+xml"),
            QStringLiteral("nav"), {}, -1, false });
        // Copied only now, so that the navigation document is in the manifest too.
        b.items = m_items;
        // This document lies beside css/, not below pages/, so its style link has no step up.
        m_archive.add(QStringLiteral("OEBPS/nav.xhtml"), NavigationDocument(b, QStringLiteral("css/book.css")));
        m_archive.add(QStringLiteral("OEBPS/package.opf"), PackageDocument(b));
        m_archive.add(QStringLiteral("META-INF/container.xml"), ContainerDocument(QStringLiteral("OEBPS/package.opf")));
    }

    QString m_folder;
    // Options and result belong to the caller and are held by reference, so both must outlive the
    // builder.
    const EpubExport::Options &m_options;
    EpubExport::Result &m_result;
    const ScreenLayout m_layout;
    Book m_book;
    // Text size by page, with page 1 at index 0; fitTexts fills it.
    QList<int> m_textPixels;
    PageFrame m_frame;
    PageFrame m_galleryFrame; // the gallery covers the inside of the spread
    // From file, limit and transparency to the path below OEBPS and the final size.
    QHash<QString, std::pair<QString, QSize>> m_pictures;
    // The order matters: manifest and spine are both written from it.
    QList<ManifestItem> m_items;
    EpubArchive m_archive;
    EpubBook m_package;
    // Fed by add, resource by resource, and read once for the identifier.
    QCryptographicHash m_content { QCryptographicHash::Sha1 };
    qint64 m_modified = 0;
    bool m_narrated = false;
    bool m_everyStoryNarrated = true;
    bool m_everyPictureDescribed = true;
};

} // namespace

EpubExport::EpubExport(QString folder, Options options)
    : m_folder(std::move(folder))
    , m_options(std::move(options))
{
}

// Every outcome is reported through the result: failed checks, texts that do not fit and thrown
// Errors all become findings, and written stays false for them.
EpubExport::Result EpubExport::run(const std::function<void(const Page &)> &progress)
{
    Result result;
    // The check's own memory (every text, every sound it opened) is let go before the export.
    result.findings = ContentCheck(m_folder).run();
    // Only errors stop the export; lesser findings remain in the result and the work goes on.
    if (ErrorCount(result.findings) > 0)
        return result;
    // The lists the reader reads from its own folder (the gallery's, the music's) are read
    // from the book's, as the reader reads them.
    const QString saved = QDir::currentPath();
    // Made absolute before the current directory changes. A relative "book" would otherwise be
    // looked up from inside itself, as book/book.
    const QString folder = QFileInfo(m_folder).absoluteFilePath();
    QDir::setCurrent(folder);
    // Puts the directory back on every way out, the early return and an exception included. The
    // current directory belongs to the whole process, so other code sees the change while the
    // export runs.
    const auto restore = qScopeGuard([&saved] { QDir::setCurrent(saved); });
    try {
        // Constructed inside the try block because its constructor already reads the book's lists,
        // and an Error from there must become a finding too.
        Builder builder(folder, m_options, result);
        if (!builder.fitTexts())
            return result;
        builder.build(progress);
        builder.write();
    } catch (const Error &e) {
        Finding f;
        f.file = m_options.out;
        f.when = QStringLiteral("export");
        f.message = e.message();
        result.findings.append(f);
        result.written = false;
    }
    return result;
}

} // namespace Lumora
