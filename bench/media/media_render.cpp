// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// media_render <sound file> <output.wav> [tail seconds]
// Plays a file through the audio engine to its end, pulling the mix itself, and writes
// what the mixer gave out to a 16-bit stereo wave file.

#include "platform/core/error.h"
#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/mediaplayer.h"

#include <QCoreApplication>
#include <QFile>

#include <sndfile.h>

#include <cstdio>

using namespace Lumora;

// Renders in one pass: the player starts the file, the loop pulls the mix buffer by buffer until
// playback ends, a tail follows, and libsndfile writes the collected samples. With the manual
// output the sound advances by these pulls, not by a sound card's clock. The whole mix stays in
// memory, and the output is opened last, so a source that fails to open leaves an existing output
// file untouched. The exit code is 2 for missing arguments, 1 for a failed open or a short write.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: media_render <sound file> <output.wav> [tail seconds]\n");
        return 2;
    }
    const double tailSeconds = args.size() > 3 ? args[3].toDouble() : 1.0;

    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    auto engine = std::make_shared<AudioEngine>(options);
    engine->waitForSoundFont();
    MediaPlayer player(engine);
    player.setFileName(args[1]);
    try {
        player.open();
    } catch (const Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }

    std::vector<float> all;
    player.play();
    while (player.isPlaying()) {
        const std::vector<float> buffer = engine->pull(Audio::BufferFrames);
        all.insert(all.end(), buffer.begin(), buffer.end());
    }
    // Pulled after playback has ended, so that notes still fading are not cut off.
    const std::vector<float> tail = engine->pull(int(tailSeconds * Audio::SampleRate));
    all.insert(all.end(), tail.begin(), tail.end());

    SF_INFO info {};
    info.samplerate = Audio::SampleRate;
    info.channels = Audio::Channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *out = sf_open(QFile::encodeName(args[2]).constData(), SFM_WRITE, &info);
    if (!out) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(args[2]), sf_strerror(nullptr));
        return 1;
    }
    // libsndfile counts frames here, not floats: 88200 interleaved stereo floats make 44100
    // frames.
    const sf_count_t frames = sf_count_t(all.size() / Audio::Channels);
    const bool written = sf_writef_float(out, all.data(), frames) == frames;
    sf_close(out);
    std::printf("%s: %lld ms of sound, %lld frames written\n", qPrintable(args[1]), player.length(),
        static_cast<long long>(frames));
    return written ? 0 : 1;
}
