// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery controller with its panel alone: items in turn within the list, each with its
// caption in the title line, and an opening that fails at its first item giving the title
// line back.

#include "controllerfixture.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/media/gallerycontroller.h"
#include "reader/panels/gallerypanel.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

class TestGalleryController : public QObject
{
    Q_OBJECT

private slots:
    void stepsThroughTheItems()
    {
        ControllerFixture f;
        GalleryPanel panel;
        TextLabel title;
        GalleryController gallery(f.book, panel, title, f.click());
        gallery.ShowFirstPhoto();
        QCOMPARE(title.caption(), FromCp1251(f.book.galleryList().value(0)));
        gallery.SBFPrevClick();
        QCOMPARE(f.book.PhotoIndex(), 0);
        for (int i = 0; i < 5; ++i)
            gallery.SBFNextClick();
        QCOMPARE(f.book.PhotoIndex(), f.book.PhotoCount() - 1);
        const QImage &shown = panel.ImFoto->picture();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), BookFixture::photoColor(f.book.PhotoCount()));
        QCOMPARE(title.caption(), FromCp1251(f.book.galleryList().value(f.book.PhotoCount() - 1)));
        QCOMPARE(f.clicks, 6);
    }

    // The first item cannot be shown: the error reaches the caller and the page's title
    // stays in the title line.
    void failedOpeningKeepsTheTitle()
    {
        ControllerFixture f;
        f.files.remove(QStringLiteral("fotos/f1.bmp"));
        GalleryPanel panel;
        TextLabel title;
        title.setCaption(QStringLiteral("Утро"));
        GalleryController gallery(f.book, panel, title, f.click());
        QVERIFY_THROWS_EXCEPTION(Error, gallery.ShowFirstPhoto());
        QCOMPARE(title.caption(), QStringLiteral("Утро"));
    }
};

QTEST_MAIN(TestGalleryController)
#include "tst_gallerycontroller.moc"
