// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap/picturememory.h"

#include <cstdint>
#include <limits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Lumora {

namespace {

#if defined(__linux__)
constexpr qint64 HugePage = qint64(2) * 1024 * 1024;
// Below this a picture is left to the ordinary allocator: a huge page would mostly go unused.
constexpr qint64 LargePicture = HugePage - HugePage / 4;

struct Mapping
{
    void *start;
    size_t length;
};

void unmap(void *info)
{
    auto *m = static_cast<Mapping *>(info);
    munmap(m->start, m->length);
    delete m;
}

// A mapping of at least `bytes`, starting on a huge-page boundary so that every whole
// 2 MiB of it can be a huge page. A picture under 2 MiB gets one whole huge page; a larger
// one only what it needs, its last part in small pages, so that it never holds most of a
// huge page it does not use. Null when the system refuses it.
Mapping *mapLarge(qint64 bytes)
{
    constexpr qint64 Page = 4096;
    const qint64 length = bytes < HugePage ? HugePage : (bytes + Page - 1) / Page * Page;
    void *raw = mmap(nullptr, size_t(length + HugePage), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    // Keep only the aligned part of the over-sized mapping.
    const auto at = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (at + HugePage - 1) / HugePage * HugePage;
    const size_t head = aligned - at;
    if (head > 0)
        munmap(raw, head);
    const size_t tail = size_t(HugePage) - head;
    if (tail > 0)
        munmap(reinterpret_cast<void *>(aligned + size_t(length)), tail);
    madvise(reinterpret_cast<void *>(aligned), size_t(length), MADV_HUGEPAGE);
    return new Mapping { reinterpret_cast<void *>(aligned), size_t(length) };
}
#endif

} // namespace

QImage NewPicture(QSize size, QImage::Format format)
{
#if defined(__linux__)
    if (size.width() > 0 && size.height() > 0 && QImage::toPixelFormat(format).bitsPerPixel() == 32) {
        const qint64 bytesPerLine = qint64(size.width()) * 4;
        const qint64 bytes = bytesPerLine * size.height();
        if (bytes >= LargePicture && bytesPerLine <= std::numeric_limits<qsizetype>::max()) {
            Mapping *m = mapLarge(bytes);
            if (!m)
                return QImage();
            return QImage(
                static_cast<uchar *>(m->start), size.width(), size.height(), qsizetype(bytesPerLine), format, unmap, m);
        }
    }
#endif
    return QImage(size, format);
}

} // namespace Lumora
