// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box: shows one picture stretched to the box (aspect not kept), centred at its
// own size (clipped at the edges) or at the top left, optionally leaving out the pixels of
// its transparent colour (the picture's bottom-left pixel). With auto-size on the box takes
// the picture's size whenever a picture is set or loaded. Mouse presses and clicks stop at
// the box: they never reach the parent.

#include <QImage>
#include <QWidget>

#include <memory>

namespace Lumora {

class OpenBitmap;

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    ~PictureBox() override;

    void setPicture(const QImage &picture);
    void clearPicture();
    const QImage &picture() const;

    // Loads a Windows bitmap (looked up ignoring letter case). Raises "Cannot open file %s"
    // or "Bitmap image is not valid"; the picture on show stays when it raises. A stretched
    // box without transparency or auto-size keeps the picture at its own size.
    void loadFromFile(const QString &formedPath);
    // As loadFromFile, for a box about to take the size shownAt: a box that keeps its picture
    // at the size it shows it reads the file straight to that size, so the picture is scaled
    // once, from its source, and never again when drawn.
    void loadFromFile(const QString &formedPath, QSize shownAt);
    // As loadFromFile(formedPath, shownAt), for a box that is not on screen yet: the file is
    // opened and checked now, raising the same errors, and its pixels are read when the box
    // first draws the picture or it is asked for, so that a window built before it shows
    // (under a splash) does not spend its start decoding pictures nobody sees yet.
    void loadWhenDrawn(const QString &formedPath, QSize shownAt);
    // The size, in the screen's device pixels, at which this box keeps a picture it shows at
    // shownAt: shownAt itself for a stretched, opaque box without auto-size; empty for the
    // others, which keep the picture at its own size.
    QSize keptSizeFor(QSize shownAt) const;

    // How loadFromFile reads a file for a picture shown at shownAt: the size it keeps it at
    // (empty: its own), whether it only shrinks it, and the pixel ratio it then carries.
    // Read gives, on any thread, the picture loadFromFile would set, and raises its errors.
    struct Reading
    {
        QSize kept;
        bool shrinkOnly = false;
        qreal ratio = 1;
        bool operator==(const Reading &) const = default;
    };
    Reading readingFor(QSize shownAt) const;
    static QImage Read(const QString &formedPath, const Reading &reading);

    void setStretch(bool on);
    bool stretch() const { return m_stretch; }
    // A stretched, opaque box that keeps its picture at most at the file's own size on each
    // side and enlarges it as it draws it, for a large picture from a small file (a
    // background on a 4K screen): the screen's pixels are then held once, by the window.
    void setEnlargeWhenDrawn(bool on);
    bool enlargesWhenDrawn() const { return m_enlargeWhenDrawn; }
    void setCenter(bool on);
    bool center() const { return m_center; }
    void setTransparent(bool on);
    bool transparent() const { return m_transparent; }
    // Switching auto-size on sizes the box to the picture at once; off keeps the size.
    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }

    QSize sizeHint() const override;

    // The tallest band, in device pixels, of a picture enlarged as it is drawn.
    static constexpr int EnlargedBandRows = 32;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void pictureChanged();
    // The picture set or loaded, read now if it is still waiting in its file.
    const QImage &current() const;
    bool hasPicture() const;
    QSize pictureSize() const;
    void updateOpaque();
    const QImage &drawable();
    const QPixmap &scaledFor(const QSize &size);
    // A size in this box's logical pixels as the screen's device pixels.
    QSize devicePixels(const QSize &size) const;

    mutable QImage m_picture;
    // A picture loaded when drawn, until it is read; then null.
    mutable std::unique_ptr<OpenBitmap> m_waiting;
    mutable qreal m_waitingRatio = 1;
    QImage m_masked; // the picture with its transparent colour made transparent
    QPixmap m_scaled;
    QSize m_scaledSize;
    bool m_maskedValid = false;
    bool m_stretch = false;
    bool m_enlargeWhenDrawn = false;
    bool m_center = false;
    bool m_transparent = false;
    bool m_autoSize = false;
    bool m_pressed = false;
};

} // namespace Lumora
