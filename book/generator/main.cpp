// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// lumora_bookgen: lays the generated part of the sample book into a disc folder.
//   lumora_bookgen <pictures|gallery|decoration|music|click|voice> <disc folder> [--font file]...
// Every output is deterministic, so an unchanged source gives an unchanged book.

#include "bookwriter.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        err << "usage: lumora_bookgen <pictures|gallery|decoration|music|click|voice> <disc folder> [--font file]...\n";
        return 2;
    }
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] != QLatin1String("--font")) {
            err << "unknown option " << args[i] << "\n";
            return 2;
        }
        if (QFontDatabase::addApplicationFont(args[i + 1]) < 0) {
            err << "cannot load font " << args[i + 1] << "\n";
            return 1;
        }
    }
    Lumora::Book::BookWriter writer(args[2]);
    QString error;
    if (!writer.write(args[1], &error)) {
        err << "lumora_bookgen: " << error << "\n";
        return 1;
    }
    return 0;
}
