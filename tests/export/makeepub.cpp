// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exports a fixture book for the validators: makeepub recordings|novoice|pages200 OUT.epub.
// "recordings": one story labelled word by word, one by sentence, one read by the voice;
// "novoice": the labelled story alone narrated; "pages200": a book of 200 pages. Each has
// the fixture's gallery of three.

#include "exportfixture.h"

#include "reader/export/epubexport.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SOURCE_DATE_EPOCH", "1765843200");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: makeepub recordings|novoice|pages200 OUT.epub\n", stderr);
        return 2;
    }
    const QByteArray kind = argv[1];
    Lumora::Test::ExportBook shape;
    shape.wordLabels = true;
    shape.sentenceLabels = kind == "recordings";
    if (kind == "pages200")
        shape.pages = 200;
    Lumora::Test::BookFixture book;
    if (!Lumora::Test::MakeExportBook(book, shape)) {
        std::fputs("makeepub: the recordings could not be made\n", stderr);
        return 1;
    }
    Lumora::EpubExport::Options options;
    options.out = QString::fromLocal8Bit(argv[2]);
    options.voice = kind == "recordings";
    const Lumora::EpubExport::Result result = Lumora::EpubExport(book.folder(), options).run();
    for (const Lumora::Finding &f : result.findings)
        std::fprintf(stderr, "%s\n", qPrintable(Lumora::FormatFinding(f)));
    return result.written ? 0 : 1;
}
