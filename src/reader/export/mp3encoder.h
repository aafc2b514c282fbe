// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound as MP3, the one audio format every reading system plays, written by libsndfile (its
// MPEG Layer III encoder) into memory at a constant bit rate, so that a clip's time in the
// file is its time in the sound. Raises Lumora::Error "The sound cannot be written as MP3:
// <libsndfile's reason>" when the library cannot (a build without the encoder).

#include <QByteArray>

#include <vector>

namespace Lumora {

struct Mp3Settings
{
    int sampleRate = 22050;
    int channels = 1;
    // libsndfile's compression level, 0 (the highest bit rate) to 1 (the lowest).
    double compression = 0.6;
};

// samples interleaved by channel, -1..1.
QByteArray EncodeMp3(const std::vector<float> &samples, const Mp3Settings &settings);

} // namespace Lumora
