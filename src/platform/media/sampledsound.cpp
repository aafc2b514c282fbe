// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/sampledsound.h"

#include "platform/core/error.h"
#include "platform/media/audioformat.h"
#include "platform/media/soundcalls.h"
#include "platform/media/streamresampler.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>

#include <cmath>

namespace Lumora {

namespace {

// Turns a sound file into interleaved stereo floats at one fixed rate. decode() opens the file
// through libsndfile, maps a failed open to a readable error, reads the samples in chunks, then
// passes them through toStereo, resample and fromSamples in that order. The extension list serves
// isKnownExtension, which decode() also uses to tell a damaged sound file from a foreign one. The
// length limit is tested twice, on the header and on the data really read.
Q_LOGGING_CATEGORY(lcSound, "lumora.media.sound", QtInfoMsg)

struct SndFileCloser
{
    // unique_ptr skips the deleter for a null pointer, so a failed open closes nothing.
    void operator()(SNDFILE *file) const { sndfile().sf_close(file); }
};

QStringList knownExtensions()
{
    // Common spellings that libsndfile reads but lists under another extension.
    QStringList list { QStringLiteral("wave"), QStringLiteral("aif"), QStringLiteral("snd"), QStringLiteral("oga"),
        QStringLiteral("opus") };
    int count = 0;
    // These queries concern the library, not a file, hence the null handle.
    sndfile().sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
    for (int i = 0; i < count; ++i) {
        SF_FORMAT_INFO info {};
        // The format field carries the index in; the call overwrites it with the format's own code
        // and fills in the extension.
        info.format = i;
        if (sndfile().sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof info) == 0 && info.extension)
            list.append(QString::fromLatin1(info.extension).toLower());
    }
    return list;
}

// channels must be above zero, which decode() checks before calling.
std::vector<float> toStereo(const std::vector<float> &input, int channels)
{
    const size_t frames = input.size() / size_t(channels);
    std::vector<float> out(frames * 2);
    if (channels == 1) {
        for (size_t i = 0; i < frames; ++i)
            out[2 * i] = out[2 * i + 1] = input[i];
        return out;
    }
    // Even channels to the left, odd ones to the right, each side averaged.
    const int left = (channels + 1) / 2;
    const int right = channels / 2;
    for (size_t i = 0; i < frames; ++i) {
        float l = 0, r = 0;
        for (int c = 0; c < channels; ++c)
            (c % 2 == 0 ? l : r) += input[i * size_t(channels) + size_t(c)];
        out[2 * i] = l / float(left);
        out[2 * i + 1] = r / float(right);
    }
    return out;
}

} // namespace

bool SampledSound::isKnownExtension(const QString &suffix)
{
    // Built on the first call and kept, so libsndfile is asked only once.
    static const QStringList known = knownExtensions();
    return known.contains(suffix.toLower());
}

std::shared_ptr<const SampledSound> SampledSound::fromSamples(std::vector<float> stereo)
{
    auto sound = std::make_shared<SampledSound>();
    // Drops a lone trailing sample, so that 5 samples become 4 and frames() counts whole pairs.
    stereo.resize(stereo.size() / 2 * 2);
    sound->m_samples = std::move(stereo);
    return sound;
}

std::shared_ptr<const SampledSound> SampledSound::decode(const QString &path, const QString &name)
{
    SF_INFO info {};
    std::unique_ptr<SNDFILE, SndFileCloser> file(
        sndfile().sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file) {
        switch (const int code = sndfile().sf_error(nullptr)) {
        case SF_ERR_NO_ERROR:
            raise(QStringLiteral("Unknown error code"));
        case SF_ERR_UNRECOGNISED_FORMAT:
            // The extension says what the file claims to be: a known sound type that does
            // not parse is damaged; an unknown one is a type nothing here plays.
            if (isKnownExtension(QFileInfo(path).suffix()))
                raise(QStringLiteral("The sound file \"%1\" is damaged: its format is not recognised").arg(name));
            raise(QStringLiteral("The file \"%1\" is of a type that no sound device plays").arg(name));
        case SF_ERR_UNSUPPORTED_ENCODING:
            raise(QStringLiteral("The sound file \"%1\" uses an encoding that no sound device plays").arg(name));
        case SF_ERR_SYSTEM:
            raise(QStringLiteral("The file \"%1\" cannot be read").arg(name));
        default:
            // The file was readable, so every other code is one of libsndfile's many ways
            // of saying the contents do not hold together.
            qCDebug(lcSound) << name << sndfile().sf_error_number(code);
            raise(QStringLiteral("The sound file \"%1\" is damaged: it cannot be decoded").arg(name));
        }
    }
    if (info.channels <= 0 || info.samplerate <= 0)
        raise(QStringLiteral("The sound file \"%1\" is damaged: it has no channels or no sample rate").arg(name));

    const double maxSourceFrames = double(MaxSeconds) * info.samplerate;
    if (info.frames != SF_COUNT_MAX && double(info.frames) > maxSourceFrames)
        raise(QStringLiteral("The sound file \"%1\" is too long to play").arg(name));

    // Read in pieces rather than trusting the header's frame count: a truncated file
    // simply yields what it holds.
    std::vector<float> input;
    constexpr sf_count_t Chunk = 8192;
    std::vector<float> chunk(size_t(Chunk) * size_t(info.channels));
    for (;;) {
        const sf_count_t got = sndfile().sf_readf_float(file.get(), chunk.data(), Chunk);
        if (got <= 0)
            break;
        input.insert(input.end(), chunk.begin(), chunk.begin() + got * info.channels);
        if (double(input.size()) / info.channels > maxSourceFrames)
            raise(QStringLiteral("The sound file \"%1\" is too long to play").arg(name));
    }
    return fromSamples(StreamResampler::convert(toStereo(input, info.channels), 2, info.samplerate));
}

} // namespace Lumora
