// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a content tree as the reader would, without a window or sound output, and lists
// every fault at once. Each file is loaded by the reader's own loaders (list and text
// files, bitmaps, sounds, the book model's page and gallery rules), so an error finding
// carries the text the reader's error box would show; a warning says what works but will
// look or sound wrong. The current directory is the content folder while it runs, as the
// reader makes it, and is given back afterwards.
//
// Fonts are loaded and the page text measured only under a QGuiApplication (any platform,
// "offscreen" included); under a bare QCoreApplication both are left out.

#include "reader/book/book.h"
#include "reader/check/finding.h"

#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>

#include <memory>

namespace Lumora {

class AudioEngine;

class ContentCheck
{
public:
    // The screen the page text has to fit at the default text size, and the largest screen
    // a picture is drawn for.
    static constexpr QSize TextScreen = QSize(1024, 768);
    static constexpr QSize LargestScreen = QSize(1920, 1200);
    // A picture whose proportions differ from its box's by more than this is stretched
    // visibly.
    static constexpr double ProportionTolerance = 0.10;
    // The launcher's cover box.
    static constexpr QSize CoverAspect = QSize(400, 453);
    // The greeting window's picture, shown at its own size.
    static constexpr QSize GreetingSize = QSize(400, 490);

    explicit ContentCheck(const QString &folder);
    ~ContentCheck();

    // The content folder as an absolute path, the reader's ProgramFolder.
    const QString &folder() const { return m_folder; }

    QList<Finding> run();

private:
    struct PictureResult
    {
        QString error;
        QSize size;
        bool warned = false;
    };
    struct TextResult
    {
        QString error;
        QList<QByteArray> lines;
        bool warned = false;
    };
    enum class PictureUse { Decoration, Page, Gallery };

    void add(Finding::Severity severity, const QString &file, Finding::Stage stage, qint64 index, const QString &when,
        const QString &message);
    void error(const QString &file, Finding::Stage stage, qint64 index, const QString &when, const QString &message);
    void warning(const QString &file, Finding::Stage stage, qint64 index, const QString &when, const QString &message);

    // Formed paths: joined to the content folder, or as the literal (the current directory).
    QString joined(const QString &literal) const;
    QString literalOf(const QString &formed) const;
    void markUsed(const QString &formed);
    // Remembers a file the reader looks for when it is not there, for the tree's findings.
    void noteIfMissing(const QString &formed);

    void checkIdentity();
    void checkFonts();
    void checkLayout();
    void checkPageIndex();
    void checkTitles();
    void checkPage(qint32 page);
    void checkRecording(qint32 page, qint32 story, const QString &text, Finding::Stage stage, const QString &when);
    void warnAboutCutShort(const QString &recording, Finding::Stage stage, qint64 index, const QString &when);
    void checkStartMusic();
    void checkSplash();
    void checkGalleryItem(qint32 k);
    void checkMusicEntry(qint32 k);
    void checkPrinting();
    void checkTree();

    // Each loads the file once by the reader's loader and reports at every meeting; the
    // warnings about the file's content come at its first meeting only.
    bool checkPicture(const QString &formed, PictureUse use, Finding::Stage stage, qint64 index, const QString &when);
    bool checkText(const QString &formed, bool pageText, Finding::Stage stage, qint64 index, const QString &when);
    // The player's open error for a sound file, empty when it opens; each file opened once.
    QString soundError(const QString &formed);
    bool checkSound(const QString &formed, Finding::Stage stage, qint64 index, const QString &when);
    bool checkList(void (Book::*load)(), const QString &formed, Finding::Stage stage, const QString &when);
    // A text's or list's bytes as the reader would show them: a byte-order mark, UTF-8 or
    // UTF-16 text, a byte with no character, a NUL that ends it early.
    void checkBytes(const QString &formed, Finding::Stage stage, qint64 index, const QString &when);
    void warnAboutPicture(
        const QString &formed, QSize size, PictureUse use, Finding::Stage stage, qint64 index, const QString &when);
    void warnAboutPageText(
        const QString &formed, const QList<QByteArray> &lines, Finding::Stage stage, qint64 index, const QString &when);

    QString m_folder;
    Book m_book;
    QList<Finding> m_findings;
    int m_sequence = 0;
    QHash<QString, PictureResult> m_pictures;
    QHash<QString, TextResult> m_texts;
    QHash<QString, QString> m_sounds;
    QSet<QString> m_used; // absolute paths on disk of every file the reader opens
    QSet<QString> m_bytesChecked;
    QHash<QString, QString> m_missing; // a missing file's stem key -> its literal
    QSet<QString> m_unreadLists; // content folders whose list file did not load
    std::shared_ptr<AudioEngine> m_audio;
    QList<int> m_fontIds;
};

} // namespace Lumora
