// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a page's recording as the book maker would make it: the text (a UTF-8 file)
// spoken by the synthesizer into a wave file, and the word or sentence times as an
// Audacity label track.
//   makevoice <text file> <wave file> [<label file> [words|sentences [<words per minute>]]]

#include "voicefixture.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: makevoice <text file> <wave file> [<label file> [words|sentences [rate]]]\n");
        return 2;
    }
    QFile input(args[1]);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "makevoice: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString text = QString::fromUtf8(input.readAll());
    const auto labels = args.size() > 4 && args[4] == QLatin1String("sentences") ? VoiceFixture::Labels::Sentences
                                                                                 : VoiceFixture::Labels::Words;
    const int rate = args.size() > 5 ? args[5].toInt() : Lumora::SpeechSynthesizer::DefaultRate;
    if (!VoiceFixture::makeVoice(text, args[2], args.value(3), labels, rate)) {
        std::fprintf(stderr, "makevoice: the text could not be spoken\n");
        return 1;
    }
    return 0;
}
