// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small but complete content tree in a temporary folder: three pages, the error files,
// a gallery of three items, a music list of six entries with real MIDI files, a click wave,
// the About text and every decoration picture. Tests change or remove single files.

#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace Lumora::Test {

class BookFixture
{
public:
    BookFixture();

    QString folder() const { return m_dir.path(); }
    // The reader's executable as the fixture pretends it to be.
    QString executable() const { return m_dir.path() + QStringLiteral("/Lumora"); }
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    void write(const QString &relative, const QByteArray &bytes);
    void writeBitmap(const QString &relative, const QColor &color, QSize size = QSize(40, 49));
    void writeMidi(const QString &relative, int notes = 4);
    void writeWave(const QString &relative, int milliseconds = 50);
    void remove(const QString &relative);

    // The colours of the fixture's pictures, to tell which picture a box shows.
    static QColor storyColor(int story);
    static QColor errorColor() { return QColor(200, 0, 0); }
    static QColor photoColor(int number);

private:
    QTemporaryDir m_dir;
};

// A minimal valid Windows bitmap of one colour, 24 bits.
QByteArray SolidBitmap(const QColor &color, QSize size);
// A format-0 MIDI file with a few notes on a piano.
QByteArray SimpleMidi(int notes);
// A 16-bit mono PCM wave with a short tone.
QByteArray ToneWave(int milliseconds);

} // namespace Lumora::Test
