// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for large pictures. A picture of a few megabytes written for the first time costs
// one page fault per 4 KiB page, and on a virtual machine those faults can be most of the
// time a decode takes. Large pictures therefore get a mapping of their own that the kernel
// may back with 2 MiB pages (transparent huge pages, where the system allows them).

#include <QImage>
#include <QSize>

namespace Lumora {

// A new, uninitialised picture of a 32-bit format; a null picture when it cannot be had.
// Small pictures are ordinary QImages.
QImage NewPicture(QSize size, QImage::Format format = QImage::Format_RGB32);

} // namespace Lumora
