#include "clicksound.h"

#include "platform/core/byteorder.h"

#include <QSaveFile>
#include <QtMath>

namespace Lumora::Book {

bool writeClickWave(const QString &path, QString *error)
{
    // A wooden tap: two damped partials of a small block struck once, with a brief
    // burst of noise for the strike itself. 45 ms, 44.1 kHz, 16-bit mono.
    const int rate = 44100;
    const int frames = rate * 45 / 1000;
    QByteArray pcm;
    quint32 noise = 0x12345678u;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        noise = noise * 1664525u + 1013904223u;
        const double white = (double(noise >> 8) / double(1 << 24)) * 2.0 - 1.0;
        double s = 0.55 * qSin(2 * M_PI * 1250 * t) * qExp(-t * 110) + 0.3 * qSin(2 * M_PI * 2830 * t) * qExp(-t * 170)
            + 0.35 * white * qExp(-t * 900);
        const double attack = qMin(1.0, t / 0.0008);
        const double fadeOut = qMin(1.0, (frames - i) / (rate * 0.004));
        s *= attack * fadeOut * 0.8;
        AppendLe16(pcm, quint16(qint16(qBound(-32767.0, s * 32767.0, 32767.0))));
    }
    QByteArray out;
    out.append("RIFF", 4);
    AppendLe32(out, quint32(36 + pcm.size()));
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    AppendLe32(out, 16);
    AppendLe16(out, 1); // PCM
    AppendLe16(out, 1); // mono
    AppendLe32(out, rate);
    AppendLe32(out, rate * 2);
    AppendLe16(out, 2);
    AppendLe16(out, 16);
    out.append("data", 4);
    AppendLe32(out, quint32(pcm.size()));
    out.append(pcm);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace Lumora::Book
