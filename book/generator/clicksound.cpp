// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clicksound.h"

#include <QDataStream>
#include <QIODevice>
#include <QSaveFile>
#include <QtMath>

namespace Lumora::Book {

bool writeClickWave(const QString &path, QString *error)
{
    // A wooden tap: two damped partials of a small block struck once, with a brief
    // burst of noise for the strike itself. 45 ms, 44.1 kHz, 16-bit mono.
    const int rate = 44100;
    // Integer division drops the half frame: 1984.5 becomes 1984.
    const int frames = rate * 45 / 1000;
    QByteArray pcm;
    QDataStream samples(&pcm, QIODevice::WriteOnly);
    samples.setByteOrder(QDataStream::LittleEndian);
    quint32 noise = 0x12345678u;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        // Relies on unsigned wrap-around at 32 bits. The fixed seed makes each run produce the
        // same samples.
        noise = noise * 1664525u + 1013904223u;
        // Takes the upper 24 bits and maps them to the range from -1 up to just below 1.
        const double white = (double(noise >> 8) / double(1 << 24)) * 2.0 - 1.0;
        double s = 0.55 * qSin(2 * M_PI * 1250 * t) * qExp(-t * 110) + 0.3 * qSin(2 * M_PI * 2830 * t) * qExp(-t * 170)
            + 0.35 * white * qExp(-t * 900);
        // Ramps up over 0.8 ms, about 35 samples, starting at zero; the next line ramps down over
        // the last 4 ms. Both avoid a jump at the ends of the sound.
        const double attack = qMin(1.0, t / 0.0008);
        const double fadeOut = qMin(1.0, (frames - i) / (rate * 0.004));
        s *= attack * fadeOut * 0.8;
        // The weights add up to 1.2, and 0.8 of that is 0.96, so the bound is a backstop for
        // louder settings.
        samples << qint16(qBound(-32767.0, s * 32767.0, 32767.0));
    }
    QByteArray out;
    QDataStream wave(&out, QIODevice::WriteOnly);
    wave.setByteOrder(QDataStream::LittleEndian);
    wave.writeRawData("RIFF", 4);
    // 36 counts the header bytes after this field: 4 + 24 + 8. With 3968 bytes of samples it holds
    // 4004.
    wave << quint32(36 + pcm.size());
    wave.writeRawData("WAVEfmt ", 8);
    wave << quint32(16) << quint16(1) /* PCM */ << quint16(1) /* mono */ << quint32(rate) << quint32(rate * 2)
         << quint16(2) << quint16(16);
    wave.writeRawData("data", 4);
    wave << quint32(pcm.size());
    wave.writeRawData(pcm.constData(), int(pcm.size()));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace Lumora::Book
