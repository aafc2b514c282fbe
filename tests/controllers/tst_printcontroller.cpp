// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print controller with its panel alone and a recording preview: the report holds the
// title, the story's text and, as the panel says, the picture; the window moves out of the
// way and the taskbar shows while the preview is up, and both come back however it ends.

#include "controllerfixture.h"
#include "recorders.h"

#include "platform/core/error.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/panels/printpanel.h"
#include "reader/print/printcontroller.h"
#include "reader/print/reportlayouts.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

struct Rig
{
    ControllerFixture f;
    QWidget window;
    PrintPanel panel { &window };
    TextLabel title;
    PictureBox picture;
    RecordingDesktop desktop;
    RecordingPreview preview;
    PrintController controller { f.book, panel, title, picture, window, { &preview, &desktop } };
};

} // namespace

class TestPrintController : public QObject
{
    Q_OBJECT

private slots:
    void printsThePage_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("picture and text") << true;
        QTest::newRow("text alone") << false;
    }

    void printsThePage()
    {
        QFETCH(bool, withPicture);
        Rig r;
        r.title.setCaption(QStringLiteral("Дорога"));
        r.picture.setPicture(QImage(4, 4, QImage::Format_RGB32));
        r.panel.CBPicP->setChecked(withPicture);
        r.f.book.setCurrentPage(2);
        int windowTopDuring = 0;
        QStringList taskbarDuring;
        r.preview.handler = [&](const Report &, QWidget *parent) {
            QCOMPARE(parent, &r.window);
            windowTopDuring = r.window.y();
            taskbarDuring = r.desktop.calls;
        };
        r.controller.BitBtn9Click();
        const PageReport &report = r.controller.pageReport();
        QCOMPARE(report.QRLabel2.caption(), QStringLiteral("Дорога"));
        QVERIFY(!report.QRMemo1.lines().isEmpty());
        QCOMPARE(report.QRImage1.picture().size(), withPicture ? QSize(4, 4) : r.panel.ImEmpty->picture().size());
        QCOMPARE(windowTopDuring, -1000);
        QCOMPARE(taskbarDuring.last(), QStringLiteral("showTaskbar"));
        QCOMPARE(r.window.y(), 0);
        QCOMPARE(r.desktop.calls.last(), QStringLiteral("hideTaskbar"));
    }

    // A preview that fails still brings the window and the hidden taskbar back first.
    void failedPreviewRestores()
    {
        Rig r;
        r.preview.handler = [](const Report &, QWidget *) { raise(QStringLiteral("Printing failed")); };
        QVERIFY_THROWS_EXCEPTION(Error, r.controller.BitBtn9Click());
        QCOMPARE(r.window.y(), 0);
        QCOMPARE(r.desktop.calls.last(), QStringLiteral("hideTaskbar"));
    }
};

QTEST_MAIN(TestPrintController)
#include "tst_printcontroller.moc"
