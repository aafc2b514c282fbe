// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a wave file's header says of its sound, read from the file's first bytes alone: the
// sample format, channels and rate, and how much sound its data chunk promises against how
// much the file holds. A recording cut short (a copy that stopped part-way) still plays,
// up to where it ends; its header tells how much is missing.
//
// read() never reads outside the bytes given and takes any bytes: what is not a RIFF/WAVE
// file with a format chunk before its data chunk is "not a wave header" (isWave false);
// one whose chunks do not hold together has a problem.

#include <QByteArray>
#include <QString>

namespace Lumora {

class WaveHeader
{
public:
    // head: the file's first bytes (HeadBytes, or all of a shorter file); fileSize: its size.
    static WaveHeader read(const QByteArray &head, qint64 fileSize);
    static constexpr qint64 HeadBytes = 64 * 1024;

    bool isWave() const { return m_wave; }
    // Why the header does not hold together; empty when it does.
    const QString &problem() const { return m_problem; }

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    int bitsPerSample() const { return m_bits; }
    bool isFloat() const { return m_float; }
    // "48000 Hz, 2 channels, 24-bit"; "32-bit float".
    QString description() const;

    // Frames the data chunk promises, and those the file holds.
    qint64 promisedFrames() const { return m_promisedFrames; }
    qint64 heldFrames() const { return m_heldFrames; }
    bool isCutShort() const { return m_heldFrames < m_promisedFrames; }

private:
    bool m_wave = false;
    QString m_problem;
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bits = 0;
    bool m_float = false;
    qint64 m_promisedFrames = 0;
    qint64 m_heldFrames = 0;
};

} // namespace Lumora
