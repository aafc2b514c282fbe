// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll bar that looks and behaves as the toolkit's own, drawn, when upright, in bands a
// few dozen rows high. The toolkit fills a shaded area taller than that (the groove and the handle are
// shaded) by handing its rows to a pool of threads and waiting for them; for a bar this
// narrow, waking the pool costs more than the fill, and every page turn repaints the bar.

#include <QScrollBar>

#include <memory>

class QStyle;

namespace Lumora {

class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~ScrollBar() override;

    // The tallest band drawn at once, in device pixels.
    static constexpr int BandRows = 48;

private:
    std::unique_ptr<QStyle> m_style;
};

} // namespace Lumora
