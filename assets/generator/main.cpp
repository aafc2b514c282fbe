// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the built-in pictures into the given folder as Windows bitmaps, and writes the
// resource list that compiles them into the programs.

#include "glyphart.h"
#include "launcherart.h"
#include "painting.h"
#include "panelart.h"
#include "platform/bitmap/bmpwriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

using namespace Lumora::Art;

// Works as one straight run: check the argument, make the folder, draw the whole picture table in
// memory, write one bitmap per entry, then write the list that names them. The list comes last, so
// a picture that fails to write ends the run before builtin.qrc is touched. Exit code 2 means
// wrong usage and 1 means a folder or file could not be written.
int main(int argc, char **argv)
{
    // Must come before the argument count is checked, because Qt takes the options it recognises
    // out of argc and argv. It also has to exist before any picture that draws text.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Succeeds as well when the folder already exists, so the program can be run again over its
    // own output.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    struct Picture
    {
        const char *name;
        QImage image;
        int bits;
    };
    // All drawing happens while this table is built. The name becomes both the file name and the
    // resource name, so renaming an entry changes the path programs load, such as
    // :/assets/GlyphExit.bmp.
    const QList<Picture> pictures = {
        { "GlyphExit", ThreeStateStrip(ExitArt()), 24 },
        { "GlyphGallery", ThreeStateStrip(GalleryArt()), 24 },
        { "GlyphMusic", ThreeStateStrip(MusicArt()), 24 },
        { "GlyphAbout", ThreeStateStrip(AboutArt()), 24 },
        { "GlyphContents", ThreeStateStrip(ContentsArt()), 24 },
        { "GlyphPrev", ThreeStateStrip(PrevArt()), 24 },
        { "GlyphNext", ThreeStateStrip(NextArt()), 24 },
        { "GlyphGalleryClose", ThreeStateStrip(GalleryCloseArt()), 24 },
        { "GlyphReadAloud", ThreeStateStrip(ReadAloudArt()), 24 },
        { "GlyphSettings", SettingsGlyph(), 24 },
        { "GlyphPrinter", PrinterStrip(), 4 },
        { "GlyphClose", CloseStrip(), 4 },
        { "StockOK", StockOkStrip(), 4 },
        { "StockCancel", StockCancelStrip(), 4 },
        { "StockRetry", StockRetryStrip(), 4 },
        { "StockAbort", StockAbortStrip(), 4 },
        { "PanelBackground", PanelBackground(), 24 },
        { "PanelBand", PanelBand(), 24 },
        { "ProgramIcon", ProgramIcon(), 8 },
        { "LauncherBackground", LauncherBackground(), 24 },
        { "LauncherBand", LauncherBand(), 24 },
        { "LauncherEdgeTop", LauncherEdge(true, true), 24 },
        { "LauncherEdgeBottom", LauncherEdge(true, false), 24 },
        { "LauncherEdgeLeft", LauncherEdge(false, true), 24 },
        { "LauncherEdgeRight", LauncherEdge(false, false), 24 },
        { "LauncherCorner", LauncherCorner(), 24 },
        { "LauncherCover", LauncherCover(), 24 },
    };

    QString qrc;
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/assets\">\n";
    for (const Picture &picture : pictures) {
        const QString file = QString::fromLatin1(picture.name) + QStringLiteral(".bmp");
        QString error;
        if (!Lumora::WriteBmp(picture.image, dir.filePath(file), picture.bits, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // The bare file name is enough because the list is saved in the same folder as the
        // bitmaps.
        out << "    <file>" << file << "</file>\n";
    }
    out << "  </qresource>\n</RCC>\n";
    // Pushes text still buffered in the stream into qrc before it is read below.
    out.flush();

    QSaveFile list(dir.filePath(QStringLiteral("builtin.qrc")));
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier list
    // intact.
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc.toUtf8()) < 0 || !list.commit()) {
        std::fprintf(stderr, "cannot write the resource list\n");
        return 1;
    }
    return 0;
}
