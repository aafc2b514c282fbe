// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The label file beside a recording on hostile bytes: never crash, never read outside the
// input, and either refuse the file whole with a reason or give labels that hold together:
// times that do not run backwards within a label, spans inside the page text on word
// boundaries, each starting at or after the end of the one before.

#include "platform/speech/speechtext.h"
#include "reader/readaloud/voicelabels.h"

#include <cstdlib>

namespace {

const QString Page = QStringLiteral("Туман у подножия\nНа том берегу вечер уже укрывал землю туманом. "
                                    "— Теперь моя очередь помогать! — сказала Искорка. Жили-были, ё-моё, 1999 год.");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QList<Lumora::TextSpan> words = Lumora::TextWords(Page);
    const Lumora::VoiceLabels labels = Lumora::MatchVoiceLabels(bytes, Page);
    if (!labels.problem.isEmpty()) {
        if (!labels.labels.isEmpty())
            std::abort();
        return 0;
    }
    int end = 0;
    for (const Lumora::VoiceLabel &label : labels.labels) {
        if (label.startFrame < 0 || label.endFrame < label.startFrame)
            std::abort();
        const Lumora::TextSpan span = label.span;
        if (span.start < end || span.length <= 0 || span.end() > Page.size())
            std::abort();
        bool starts = false, ends = false;
        for (const Lumora::TextSpan &w : words) {
            starts |= w.start == span.start;
            ends |= w.end() == span.end();
        }
        if (!starts || !ends)
            std::abort();
        end = span.end();
    }
    return 0;
}
