// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/mp3encoder.h"

#include "platform/core/error.h"
#include "platform/media/soundcalls.h"

#include <algorithm>
#include <cstring>

namespace Lumora {

namespace {

// libsndfile's virtual file over a growing byte array.
struct MemoryFile
{
    QByteArray bytes;
    // Shared by reads, writes and seeks, as in a real file; every transfer moves it on by the
    // bytes it handled.
    sf_count_t position = 0;
};

sf_count_t fileLength(void *user)
{
    return static_cast<MemoryFile *>(user)->bytes.size();
}

// Returns the new position from the start of the file. A result before the start is held at 0, but
// one past the end is kept, so the other callbacks must cope with a position beyond the bytes.
sf_count_t fileSeek(sf_count_t offset, int whence, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : f->bytes.size();
    f->position = qMax<sf_count_t>(0, base + offset);
    return f->position;
}

sf_count_t fileRead(void *ptr, sf_count_t count, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    // At or past the end this gives 0, which means end of file; with 100 bytes and the position at
    // 90, asking for 20 gives 10.
    const sf_count_t n = std::clamp<sf_count_t>(sf_count_t(f->bytes.size()) - f->position, 0, count);
    std::memcpy(ptr, f->bytes.constData() + f->position, size_t(n));
    f->position += n;
    return n;
}

sf_count_t fileWrite(const void *ptr, sf_count_t count, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    // Grows for the part past the end only, so a write after seeking back replaces bytes in place:
    // 20 bytes written at 90 of 100 leave 110.
    if (f->position + count > f->bytes.size())
        f->bytes.resize(qsizetype(f->position + count));
    std::memcpy(f->bytes.data() + f->position, ptr, size_t(count));
    f->position += count;
    return count;
}

sf_count_t fileTell(void *user)
{
    return static_cast<MemoryFile *>(user)->position;
}

} // namespace

QByteArray EncodeMp3(const std::vector<float> &samples, const Mp3Settings &settings)
{
    const SndfileCalls &sf = sndfile();
    SF_VIRTUAL_IO io { fileLength, fileSeek, fileRead, fileWrite, fileTell };
    MemoryFile file;
    SF_INFO info {};
    info.samplerate = settings.sampleRate;
    info.channels = settings.channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    // The library keeps the pointer to file and hands it to the callbacks as user, so file must
    // live until sf_close.
    SNDFILE *sound = sf.sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!sound) {
        // A failed open leaves no handle, so the reason is asked for with a null one.
        throw Error(QStringLiteral("The sound cannot be written as MP3: %1")
                        .arg(QString::fromLocal8Bit(sf.sf_error_number(sf.sf_error(nullptr)))));
    }
    // Both settings must be made before the first samples are written, when the encoder is set up
    // from them.
    int mode = SF_BITRATE_MODE_CONSTANT;
    sf.sf_command(sound, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    double level = settings.compression;
    sf.sf_command(sound, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    // A frame holds one sample for each channel: 44100 samples in stereo are 22050 frames.
    const sf_count_t frames = sf_count_t(samples.size()) / settings.channels;
    const sf_count_t written = frames > 0 ? sf.sf_writef_float(sound, samples.data(), frames) : 0;
    const int closed = sf.sf_close(sound);
    // Checked only after closing, so the handle is released on failure too.
    if (written != frames || closed != 0)
        throw Error(QStringLiteral("The sound cannot be written as MP3: %1").arg(QString::number(closed)));
    // Complete only now, because closing flushes the encoder's last data through fileWrite.
    return file.bytes;
}

} // namespace Lumora
