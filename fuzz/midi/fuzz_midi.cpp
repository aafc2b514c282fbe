// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI file reader on hostile bytes: never crash, never read outside the input, and
// either refuse the file with the one damaged-file error or give a sequence that holds
// together: events in time order, none after the end, and each a channel message with data
// bytes in range or a reset.

#include "platform/core/error.h"
#include "platform/media/midisequence.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz.mid");
    try {
        const Lumora::MidiSequence sequence = Lumora::MidiSequence::parse(bytes, name);
        qint64 last = 0;
        for (const Lumora::MidiSequence::Event &e : sequence.events()) {
            if (e.frame < last || e.frame > sequence.lengthFrames())
                std::abort();
            last = e.frame;
            const bool reset = e.status == Lumora::MidiSequence::ResetStatus;
            if (!reset && (e.status < 0x80 || e.status >= 0xF0 || e.data1 >= 0x80 || e.data2 >= 0x80))
                std::abort();
        }
    } catch (const Lumora::Error &e) {
        if (!e.message().startsWith(QStringLiteral("The MIDI file \"fuzz.mid\" is damaged: ")))
            std::abort();
    }
    return 0;
}
