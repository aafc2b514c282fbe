// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window laid out from the client size: every control's box at the client sizes
// that matter, the bands they form, the files loaded on the way and the pass cut short by a
// missing file.

#include "readerharness.h"

#include "platform/core/cp1251.h"
#include "platform/media/mediaplayer.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/layout/overlaybox.h"
#include "reader/layout/windowpicture.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/contentslist.h"
#include "reader/panels/gallerypanel.h"
#include "reader/panels/musicpanel.h"
#include "reader/panels/printpanel.h"
#include "reader/panels/settingspanel.h"
#include "reader/window/modes.h"

#include <QtTest>
#include <climits>
#include <cstdio>
#include <memory>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// A box value the row does not check.
constexpr int Any = INT_MIN;

// Tests name controls by their object name, so this lookup turns a row's text into a widget. The
// result is null when nothing bears the name; COMPARE_BOX checks for that before it touches the
// widget.
QWidget *control(TFmMain &w, const QString &name)
{
    // findChild() searches the descendants of the object it is called on and never returns that
    // object, so the window itself needs this branch. The "background" row of
    // stopsAtFirstMissingFile depends on it.
    if (name == QLatin1String("FmMain"))
        return &w;
    // The search is recursive, so controls inside a panel are found as well. Their x() and y() are
    // relative to that panel: ImFoto is expected at top 4 at every size, even where the spread
    // itself starts at 528.
    return w.findChild<QWidget *>(name);
}

// Compares a control's box with {left, top, width, height}, skipping Any.
bool boxMatches(const QWidget *c, const QList<int> &box, QString *why)
{
    // The order here must match the order of the expected lists: left, top, width, height. A box
    // has to hold four entries, because at() does not accept an index past the end.
    const int actual[4] = { c->x(), c->y(), c->width(), c->height() };
    for (int i = 0; i < 4; ++i) {
        // One differing value is enough to fail. The message then gives all four actual values, so
        // a shifted or stretched control can be told from the test output without another run. On
        // a match the message is left as it was.
        if (box.at(i) != Any && box.at(i) != actual[i]) {
            *why = QStringLiteral("%1 is at (%2, %3) %4 x %5")
                       .arg(c->objectName())
                       .arg(actual[0])
                       .arg(actual[1])
                       .arg(actual[2])
                       .arg(actual[3]);
            return false;
        }
    }
    // Reached when each value either matched or was Any. A box of four Any values would pass for
    // whatever control it is given, so a row needs at least one real number to check something.
    return true;
}

// This is a macro because QVERIFY leaves the function it is written in; inside a helper it would
// only leave the helper and the test would run on. The do/while makes it a single statement, so it
// can follow an if without braces. A braced list passed as the box needs its own parentheses, or
// the preprocessor splits it at its commas.
#define COMPARE_BOX(control, box)                                                                                      \
    do {                                                                                                               \
        QWidget *c_ = (control);                                                                                       \
        QVERIFY(c_);                                                                                                   \
        QString why_;                                                                                                  \
        QVERIFY2(boxMatches(c_, (box), &why_), qPrintable(why_));                                                      \
    } while (false)

// Gives the colour a picture shows in its middle. A null picture gives an invalid QColor, which
// compares unequal to the colours the test writes, so a picture that was not loaded fails the
// comparison instead of reading a pixel that does not exist.
QColor centreColor(const PictureBox *box)
{
    const QImage &img = box->picture();
    return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
}

} // namespace

// Two kinds of test live here. Those that only read a started window share one through
// harnessFor() or, in decorationFiles, through m_harness directly; init() drops it when another
// test function begins. Those that change the book's files, or the window after its start, build a
// ReaderHarness of their own. In both kinds the book and the screen size are prepared first and
// start() is called after that, since the layout is computed during the start.
class TestLayout : public QObject
{
    Q_OBJECT

    // One started window per screen size, shared by the rows of one test function.
    std::unique_ptr<ReaderHarness> m_harness;
    // The screen size m_harness was started with. It has meaning only while m_harness is set:
    // init() drops the window without clearing this value.
    QSize m_screen;
    // Name of the test function the shared window was started for; init() compares it with the
    // running one. Code that fills m_harness must set this too, or the window is thrown away
    // before the next row.
    QString m_owner;

    // Returns a started window for the given screen, reusing the present one when the size is the
    // same. The reference is valid until the next call with another size or until init() drops the
    // window, so a row must not keep it beyond its own run.
    ReaderHarness &harnessFor(QSize screen)
    {
        // The null check comes first because m_screen may still hold the size of a window that is
        // already gone.
        if (!m_harness || m_screen != screen) {
            // The old window is destroyed before the new one is made. With the assignment alone,
            // the new harness would be constructed while the old one was still alive.
            m_harness.reset();
            m_harness = std::make_unique<ReaderHarness>();
            // Has to come before start(): the layout is taken from the client size once, during
            // the start, and a size set later would not move the controls.
            m_harness->services.screenSize = screen;
            m_harness->start();
            m_screen = screen;
            m_owner = QString::fromLatin1(QTest::currentTestFunction());
        }
        return *m_harness;
    }

    // A landscape screen and one taller than wide, as rows of a column "screen".
    static void wideAndTallScreens()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1018x743") << QSize(1018, 743);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }

    // Adds one placement row, labelled for example "1018x743 ImBG". The control's name is both a
    // part of the label and a data column, so a failure names the control and the size. newRow()
    // keeps its own copy of the label, which lets the temporary string go at the end of the
    // statement.
    static void row(int width, int height, const char *name, QList<int> box)
    {
        QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3").arg(width).arg(height).arg(QLatin1String(name))))
            << QSize(width, height) << QString::fromLatin1(name) << box;
    }

private slots:
    // Qt Test calls this before each data row, not once per function, so the owner has to be
    // compared here: rows of one function keep their window, and the first row of the next
    // function starts without one. It also keeps the recoloured bitmaps of decorationFiles out of
    // the other tests.
    void init()
    {
        // Another test builds its own windows; the recorders of a shared one must be gone.
        if (m_owner != QLatin1String(QTest::currentTestFunction())) {
            m_harness.reset();
            m_owner.clear();
        }
    }

    // init() does not run ahead of this call, so a window is still alive here when the last
    // function run was one that shares it, as when a single test is chosen on the command line.
    void cleanupTestCase() { m_harness.reset(); }

    // Every control the pass places, at the client sizes whose arithmetic matters: 1018
    // halves evenly, 1019 does not (only full-width terms move), and at 1018 x 900 the picture
    // is wider than the ornament span, so a negative odd difference is halved toward zero.
    void placement_data()
    {
        // The rows are grouped by screen size on purpose of reuse: harnessFor() keeps only one
        // window, so mixing the sizes would restart the reader at each change.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("box");
        row(1018, 743, "ImBG", { 0, 0, 1018, 743 });
        // The toolbar hangs on the bottom right: left is 1018 - 62 = 956 and top is 743 - 50 =
        // 693. At 1019 the left becomes 957, and at height 900 the top becomes 850.
        row(1018, 743, "SBNext", { 956, 693, 41, 38 });
        row(1018, 743, "SBPrev", { 856, 693, 41, 38 });
        row(1018, 743, "SBClose", { 11, 693, 39, 38 });
        row(1018, 743, "SBContent", { 906, 693, 41, 38 });
        row(1018, 743, "SBAbout", { 130, 693, 40, 38 });
        row(1018, 743, "SBMus", { 91, 693, 40, 38 });
        row(1018, 743, "SBSet", { 170, 693, 40, 38 });
        row(1018, 743, "SBPrint", { 210, 693, 39, 38 });
        row(1018, 743, "SBFoto", { 50, 693, 40, 38 });
        // The left edge is half the width less 100, so 509 - 100 = 409. Width and height are not
        // checked.
        row(1018, 743, "LbPNum", { 409, 693, Any, Any });
        row(1018, 743, "ImGreen", { 0, 50, 100, 156 });
        row(1018, 743, "ImTopMiddle", { 11, 50, 996, 10 });
        row(1018, 743, "ImMiddleBottom", { 11, 683, 996, 10 });
        // The left edge is 1018 / 2 - 10 = 499, and the height is 743 - 2 * 59 = 625. At 1019 the
        // half is still 509 in whole numbers, so this box does not change there.
        row(1018, 743, "ImMiddle", { 499, 59, 10, 625 });
        row(1018, 743, "ImTop", { 0, 0, 1018, 12 });
        row(1018, 743, "ImBottom", { 0, 731, 1018, 12 });
        row(1018, 743, "ImLeft", { 0, 0, 12, 743 });
        row(1018, 743, "ImRight", { 1006, 0, 12, 743 });
        row(1018, 743, "ImTopLeft", { 0, 0, 12, 12 });
        row(1018, 743, "ImTopRight", { 1006, 0, 12, 12 });
        row(1018, 743, "ImBottomLeft", { 0, 731, 12, 12 });
        row(1018, 743, "ImBottomRight", { 1006, 731, 12, 12 });
        row(1018, 743, "Label", { 12, 12, 994, 38 });
        // The upper ornament fills the left half between the frame and the vertical rule: 499 - 12
        // = 487 wide. Its height of 49 decides where the picture begins, at 60 + 49 = 109.
        row(1018, 743, "ImRushT", { 12, 60, 487, 49 });
        row(1018, 743, "ImRushB", { 12, 634, 487, 49 });
        row(1018, 743, "ImRushTT", { 514, 60, 487, 49 });
        row(1018, 743, "ImRushBT", { 514, 634, 487, 49 });
        // The picture takes the height left between the ornaments, 743 - 2 * (60 + 49) = 525, and
        // is centred in the ornament's span: 12 + (487 - 428) / 2 = 12 + 29 = 41.
        row(1018, 743, "Img", { 41, 109, 428, 525 });
        // The text uses the same offset of 29 from the middle of the window, 509 + 29 = 538, and
        // is 15 wider than the picture: 428 + 15 = 443.
        row(1018, 743, "Text", { 538, 109, 443, 525 });
        // The contents list starts where the picture starts, and its width is the full width less
        // both frames and the picture's slack: 1018 - 24 - (487 - 428) = 935. The About panel has
        // the same box.
        row(1018, 743, "LBContent", { 41, 109, 935, 525 });
        row(1018, 743, "PnlAbout", { 41, 109, 935, 525 });
        // Centred in the About panel and measured from it: (935 - 98) / 2 = 418, and 525 - 43 =
        // 482 from the panel's top.
        row(1018, 743, "BitBtn6", { 418, 482, 98, 33 });
        // The left edge centres this panel, (1018 - 408) / 2 = 305. The next three panels are
        // expected at the same 305 although their widths differ, so they are not centred by their
        // own widths.
        row(1018, 743, "PnlClose", { 305, 321, 408, 140 });
        row(1018, 743, "PnlPrint", { 305, 321, 421, 243 });
        row(1018, 743, "PnlMus", { 305, 321, 409, 186 });
        row(1018, 743, "SettingsPan", { 305, 276, 461, 307 });
        // The gallery covers the area inside the frame from below the upper rule: 1018 - 24 = 994
        // wide and 743 - 72 = 671 high. The boxes of the SBF buttons, MmFDiz and ImFoto below are
        // relative to it.
        row(1018, 743, "PnlFoto", { 12, 60, 994, 671 });
        row(1018, 743, "SBFNext", { 952, 631, 40, 31 });
        row(1018, 743, "SBFPrev", { 911, 631, 40, 31 });
        row(1018, 743, "SBFClose", { 4, 631, 33, 35 });
        row(1018, 743, "SBFPrint", { 44, 631, 33, 35 });
        row(1018, 743, "MmFDiz", { 84, 599, 826, 70 });
        // The photo's height is the panel's less 82, 671 - 82 = 589, and it is centred across the
        // panel: (994 - 856) / 2 = 69.
        row(1018, 743, "ImFoto", { 69, 4, 856, 589 });
        // Only the width is compared; it equals the width of the gallery panel.
        row(1018, 743, "LBFList", { Any, Any, 994, Any });
        row(1019, 743, "ImBG", { 0, 0, 1019, 743 });
        row(1019, 743, "SBNext", { 957, 693, 41, 38 });
        row(1019, 743, "SBPrev", { 857, 693, 41, 38 });
        row(1019, 743, "SBClose", { 11, 693, 39, 38 });
        row(1019, 743, "SBContent", { 907, 693, 41, 38 });
        row(1019, 743, "SBAbout", { 130, 693, 40, 38 });
        row(1019, 743, "SBMus", { 91, 693, 40, 38 });
        row(1019, 743, "SBSet", { 170, 693, 40, 38 });
        row(1019, 743, "SBPrint", { 210, 693, 39, 38 });
        row(1019, 743, "SBFoto", { 50, 693, 40, 38 });
        row(1019, 743, "LbPNum", { 409, 693, Any, Any });
        row(1019, 743, "ImGreen", { 0, 50, 100, 156 });
        row(1019, 743, "ImTopMiddle", { 11, 50, 997, 10 });
        row(1019, 743, "ImMiddleBottom", { 11, 683, 997, 10 });
        row(1019, 743, "ImMiddle", { 499, 59, 10, 625 });
        row(1019, 743, "ImTop", { 0, 0, 1019, 12 });
        row(1019, 743, "ImBottom", { 0, 731, 1019, 12 });
        row(1019, 743, "ImLeft", { 0, 0, 12, 743 });
        row(1019, 743, "ImRight", { 1007, 0, 12, 743 });
        row(1019, 743, "ImTopLeft", { 0, 0, 12, 12 });
        row(1019, 743, "ImTopRight", { 1007, 0, 12, 12 });
        row(1019, 743, "ImBottomLeft", { 0, 731, 12, 12 });
        row(1019, 743, "ImBottomRight", { 1007, 731, 12, 12 });
        row(1019, 743, "Label", { 12, 12, 995, 38 });
        row(1019, 743, "ImRushT", { 12, 60, 487, 49 });
        row(1019, 743, "ImRushB", { 12, 634, 487, 49 });
        row(1019, 743, "ImRushTT", { 514, 60, 487, 49 });
        row(1019, 743, "ImRushBT", { 514, 634, 487, 49 });
        row(1019, 743, "Img", { 41, 109, 428, 525 });
        row(1019, 743, "Text", { 538, 109, 443, 525 });
        row(1019, 743, "LBContent", { 41, 109, 936, 525 });
        row(1019, 743, "PnlAbout", { 41, 109, 936, 525 });
        // One of the boxes that move at 1019 without naming the full width directly: the panel is
        // 936 wide here, and (936 - 98) / 2 = 419.
        row(1019, 743, "BitBtn6", { 419, 482, 98, 33 });
        row(1019, 743, "PnlClose", { 305, 321, 408, 140 });
        row(1019, 743, "PnlPrint", { 305, 321, 421, 243 });
        row(1019, 743, "PnlMus", { 305, 321, 409, 186 });
        row(1019, 743, "SettingsPan", { 305, 276, 461, 307 });
        row(1019, 743, "PnlFoto", { 12, 60, 995, 671 });
        row(1019, 743, "SBFNext", { 953, 631, 40, 31 });
        row(1019, 743, "SBFPrev", { 912, 631, 40, 31 });
        row(1019, 743, "SBFClose", { 4, 631, 33, 35 });
        row(1019, 743, "SBFPrint", { 44, 631, 33, 35 });
        row(1019, 743, "MmFDiz", { 84, 599, 827, 70 });
        row(1019, 743, "ImFoto", { 69, 4, 856, 589 });
        row(1019, 743, "LBFList", { Any, Any, 995, Any });
        row(1018, 900, "ImBG", { 0, 0, 1018, 900 });
        row(1018, 900, "SBNext", { 956, 850, 41, 38 });
        row(1018, 900, "SBPrev", { 856, 850, 41, 38 });
        row(1018, 900, "SBClose", { 11, 850, 39, 38 });
        row(1018, 900, "SBContent", { 906, 850, 41, 38 });
        row(1018, 900, "SBAbout", { 130, 850, 40, 38 });
        row(1018, 900, "SBMus", { 91, 850, 40, 38 });
        row(1018, 900, "SBSet", { 170, 850, 40, 38 });
        row(1018, 900, "SBPrint", { 210, 850, 39, 38 });
        row(1018, 900, "SBFoto", { 50, 850, 40, 38 });
        row(1018, 900, "LbPNum", { 409, 850, Any, Any });
        row(1018, 900, "ImGreen", { 0, 50, 100, 156 });
        row(1018, 900, "ImTopMiddle", { 11, 50, 996, 10 });
        row(1018, 900, "ImMiddleBottom", { 11, 840, 996, 10 });
        row(1018, 900, "ImMiddle", { 499, 59, 10, 782 });
        row(1018, 900, "ImTop", { 0, 0, 1018, 12 });
        row(1018, 900, "ImBottom", { 0, 888, 1018, 12 });
        row(1018, 900, "ImLeft", { 0, 0, 12, 900 });
        row(1018, 900, "ImRight", { 1006, 0, 12, 900 });
        row(1018, 900, "ImTopLeft", { 0, 0, 12, 12 });
        row(1018, 900, "ImTopRight", { 1006, 0, 12, 12 });
        row(1018, 900, "ImBottomLeft", { 0, 888, 12, 12 });
        row(1018, 900, "ImBottomRight", { 1006, 888, 12, 12 });
        row(1018, 900, "Label", { 12, 12, 994, 38 });
        row(1018, 900, "ImRushT", { 12, 60, 487, 49 });
        row(1018, 900, "ImRushB", { 12, 791, 487, 49 });
        row(1018, 900, "ImRushTT", { 514, 60, 487, 49 });
        row(1018, 900, "ImRushBT", { 514, 791, 487, 49 });
        // The picture is now wider than the ornament: (487 - 556) / 2 is -69 / 2, which C++ cuts
        // to -34, so left is 12 - 34 = -22. Rounding down instead would give -35 and a left edge
        // of -23.
        row(1018, 900, "Img", { -22, 109, 556, 682 });
        row(1018, 900, "Text", { 475, 109, 571, 682 });
        // The negative slack makes the list wider than the window: 1018 - 24 + 69 = 1063.
        row(1018, 900, "LBContent", { -22, 109, 1063, 682 });
        row(1018, 900, "PnlAbout", { -22, 109, 1063, 682 });
        row(1018, 900, "BitBtn6", { 482, 639, 98, 33 });
        row(1018, 900, "PnlClose", { 305, 400, 408, 140 });
        row(1018, 900, "PnlPrint", { 305, 400, 421, 243 });
        row(1018, 900, "PnlMus", { 305, 400, 409, 186 });
        row(1018, 900, "SettingsPan", { 305, 355, 461, 307 });
        row(1018, 900, "PnlFoto", { 12, 60, 994, 828 });
        row(1018, 900, "SBFNext", { 952, 788, 40, 31 });
        row(1018, 900, "SBFPrev", { 911, 788, 40, 31 });
        row(1018, 900, "SBFClose", { 4, 788, 33, 35 });
        row(1018, 900, "SBFPrint", { 44, 788, 33, 35 });
        row(1018, 900, "MmFDiz", { 84, 756, 826, 70 });
        // The second odd negative difference: (994 - 1085) / 2 is -91 / 2, cut to -45.
        row(1018, 900, "ImFoto", { -45, 4, 1085, 746 });
        row(1018, 900, "LBFList", { Any, Any, 994, Any });
        // A screen taller than wide: the spread in the 1080 x 864 band across its middle, the
        // background under the whole window.
        row(1080, 1920, "ImBG", { 0, 0, 1080, 1920 });
        // Vertical positions count from the band, which starts at (1920 - 864) / 2 = 528. The
        // toolbar's top is therefore 528 + 864 - 50 = 1342.
        row(1080, 1920, "SBNext", { 1018, 1342, 41, 38 });
        row(1080, 1920, "SBPrev", { 918, 1342, 41, 38 });
        row(1080, 1920, "SBClose", { 11, 1342, 39, 38 });
        row(1080, 1920, "SBContent", { 968, 1342, 41, 38 });
        row(1080, 1920, "SBAbout", { 130, 1342, 40, 38 });
        row(1080, 1920, "SBMus", { 91, 1342, 40, 38 });
        row(1080, 1920, "SBSet", { 170, 1342, 40, 38 });
        row(1080, 1920, "SBPrint", { 210, 1342, 39, 38 });
        row(1080, 1920, "SBFoto", { 50, 1342, 40, 38 });
        row(1080, 1920, "LbPNum", { 440, 1342, Any, Any });
        row(1080, 1920, "ImGreen", { 0, 578, 100, 156 });
        row(1080, 1920, "ImTopMiddle", { 11, 578, 1058, 10 });
        row(1080, 1920, "ImMiddleBottom", { 11, 1332, 1058, 10 });
        row(1080, 1920, "ImMiddle", { 530, 587, 10, 746 });
        row(1080, 1920, "ImTop", { 0, 528, 1080, 12 });
        row(1080, 1920, "ImBottom", { 0, 1380, 1080, 12 });
        row(1080, 1920, "ImLeft", { 0, 528, 12, 864 });
        row(1080, 1920, "ImRight", { 1068, 528, 12, 864 });
        row(1080, 1920, "ImTopLeft", { 0, 528, 12, 12 });
        row(1080, 1920, "ImTopRight", { 1068, 528, 12, 12 });
        row(1080, 1920, "ImBottomLeft", { 0, 1380, 12, 12 });
        row(1080, 1920, "ImBottomRight", { 1068, 1380, 12, 12 });
        row(1080, 1920, "Label", { 12, 540, 1056, 38 });
        row(1080, 1920, "ImRushT", { 12, 588, 518, 53 });
        row(1080, 1920, "ImRushB", { 12, 1279, 518, 53 });
        row(1080, 1920, "ImRushTT", { 545, 588, 518, 53 });
        row(1080, 1920, "ImRushBT", { 545, 1279, 518, 53 });
        // The band's height enters the picture, not the window's: 864 - 2 * (60 + 53) = 638. The
        // top is 528 + 60 + 53 = 641, and the left is 12 + (518 - 520) / 2 = 11.
        row(1080, 1920, "Img", { 11, 641, 520, 638 });
        row(1080, 1920, "Text", { 539, 641, 535, 638 });
        row(1080, 1920, "LBContent", { 11, 641, 1058, 638 });
        row(1080, 1920, "PnlAbout", { 11, 641, 1058, 638 });
        row(1080, 1920, "BitBtn6", { 480, 595, 98, 33 });
        // Centred in the band by the same terms as on a wide screen: (1080 - 408) / 2 = 336
        // across, and 528 + 432 - 50 = 910 down.
        row(1080, 1920, "PnlClose", { 336, 910, 408, 140 });
        row(1080, 1920, "PnlPrint", { 336, 910, 421, 243 });
        row(1080, 1920, "PnlMus", { 336, 910, 409, 186 });
        row(1080, 1920, "SettingsPan", { 336, 865, 461, 307 });
        row(1080, 1920, "PnlFoto", { 12, 588, 1056, 792 });
        // Children of the gallery panel carry no band offset, because the panel itself is already
        // moved down by it: 792 - 40 = 752.
        row(1080, 1920, "SBFNext", { 1014, 752, 40, 31 });
        row(1080, 1920, "SBFPrev", { 973, 752, 40, 31 });
        row(1080, 1920, "SBFClose", { 4, 752, 33, 35 });
        row(1080, 1920, "SBFPrint", { 44, 752, 33, 35 });
        row(1080, 1920, "MmFDiz", { 84, 720, 888, 70 });
        row(1080, 1920, "ImFoto", { 12, 4, 1032, 710 });
        row(1080, 1920, "LBFList", { Any, Any, 1056, Any });
    }

    void placement()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, name);
        QFETCH(QList<int>, box);
        // There are 45 controls at each of four sizes, and rows run in the order they were added,
        // so 180 rows need only four started windows.
        ReaderHarness &h = harnessFor(screen);
        // Checked ahead of the box, so that a start cut short is reported by its own message and
        // not as a control in the wrong place.
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        COMPARE_BOX(control(*h.window, name), box);
    }

    // Every overlay the mode table names, and the family lock's gate, has one row in the table
    // of overlays, and the pass puts it there: in its box, or at its box's top left at its
    // design size.
    void everyOverlayInItsBox_data() { wideAndTallScreens(); }

    void everyOverlayInItsBox()
    {
        QFETCH(QSize, screen);
        ReaderHarness &h = harnessFor(screen);
        // The gate's overlay is added by hand, the others come from the modes. Since duplicates
        // count in the comparison below, a mode that named PnlGate as well would need a second row
        // in the table.
        QStringList overlays { QStringLiteral("PnlGate") };
        for (const Mode mode : Modes) {
            // A mode without an overlay gives a null name and adds nothing to the list.
            if (const char *name = LookOf(mode).overlay)
                overlays << QString::fromLatin1(name);
        }
        QStringList rows;
        for (const OverlayBox &row : OverlayBoxes())
            rows << QString::fromLatin1(row.overlay);
        rows.sort();
        overlays.sort();
        // Both lists are sorted, so the order of the two tables does not matter while a missing,
        // an extra or a repeated overlay does. A new mode with an overlay fails here until it has
        // its row in OverlayBoxes().
        QCOMPARE(rows, overlays);

        const ScreenLayout &l = h.window->state().layout;
        for (const OverlayBox &row : OverlayBoxes()) {
            // Only direct children are accepted, because the box is in the window's coordinates
            // and pos() is relative to the parent. An overlay placed inside another panel would
            // not be found.
            const QWidget *overlay = h.window->findChild<QWidget *>(row.overlay, Qt::FindDirectChildrenOnly);
            QVERIFY2(overlay, row.overlay);
            const QRect box = row.box(l);
            QCOMPARE(overlay->pos(), box.topLeft());
            // With the other placings the size belongs to the control's design and may differ from
            // the box, so only the top left has been compared for them.
            if (row.placing == OverlayBox::Placing::SizeThenTopLeft)
                QCOMPARE(overlay->size(), box.size());
        }
    }

    // The layout values kept after the pass; the client area is the screen size given to the
    // window, read back.
    void layoutValues_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QList<int>>("values"); // OrnamentWidth, OrnamentHeight, PictureHeight, PictureWidth
        // Worked through: ornament width 1018 / 2 - 22 = 487, and picture height 743 - 2 * (60 +
        // 49) = 525. The width of 428 then belongs to the height of 525, which is why the 1019 row
        // has the same four values.
        QTest::newRow("1018x743") << QSize(1018, 743) << QList<int> { 487, 49, 525, 428 };
        QTest::newRow("1019x743") << QSize(1019, 743) << QList<int> { 487, 49, 525, 428 };
        QTest::newRow("1018x900") << QSize(1018, 900) << QList<int> { 487, 49, 682, 556 };
        // A wider screen makes the ornament higher, and that takes height from the picture twice:
        // 1024 - 2 * (60 + 63) = 778.
        QTest::newRow("1280x1024") << QSize(1280, 1024) << QList<int> { 618, 63, 778, 635 };
        QTest::newRow("1024x768") << QSize(1024, 768) << QList<int> { 490, 50, 548, 447 };
        QTest::newRow("1080x1920") << QSize(1080, 1920) << QList<int> { 518, 53, 638, 520 };
    }

    void layoutValues()
    {
        QFETCH(QSize, screen);
        QFETCH(QList<int>, values);
        ReaderHarness h;
        h.services.screenSize = screen;
        const ReaderState &s = h.start().state();
        // The stored area is the whole client size also for 1080x1920, although the picture values
        // of that row come from the 864 high band.
        QCOMPARE(s.layout.area, screen);
        QCOMPARE((QList<int> {
                     s.layout.ornamentWidth, s.layout.ornamentHeight, s.layout.pictureHeight, s.layout.pictureWidth }),
            values);
    }

    // The spread reads top to bottom as frame, title, rule, ornaments, picture and text,
    // ornaments, rule, toolbar, frame, with no gap and no overlap between the bands.
    void bands_data()
    {
        // Only sizes whose spread starts at the top of the window belong here. The checks below
        // count from 0 and from the full height; at 1080x1920 the top edge lies at 528 and the
        // first of them would fail.
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1018x743") << QSize(1018, 743);
        QTest::newRow("1019x743") << QSize(1019, 743);
        QTest::newRow("1018x900") << QSize(1018, 900);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }

    // Follows the left half downwards by comparing each bottom with the next top. At 1018x743 the
    // edges are 12, 50, 60, 109, 634, 683 and 693, and the frame's lower edge starts at 731. A
    // change to one band's height must therefore be taken up by its neighbours.
    void bands()
    {
        QFETCH(QSize, screen);
        ReaderHarness h;
        h.services.screenSize = screen;
        TFmMain &w = h.start();
        const int AH = screen.height();
        const int AW = screen.width();
        // Gives the first row below the control. QRect::bottom() would be one less, and the
        // comparisons with the next control's top would all be off by one.
        const auto bottom = [](const QWidget *c) { return c->y() + c->height(); };

        QCOMPARE(w.control<PictureBox>("ImTop")->y(), 0);
        QCOMPARE(bottom(w.control<PictureBox>("ImTop")), w.control<TextLabel>("Label")->y());
        QCOMPARE(bottom(w.control<TextLabel>("Label")), w.control<PictureBox>("ImTopMiddle")->y());
        QCOMPARE(bottom(w.control<PictureBox>("ImTopMiddle")), w.control<PictureBox>("ImRushT")->y());
        QCOMPARE(bottom(w.control<PictureBox>("ImRushT")), w.control<PictureBox>("Img")->y());
        QCOMPARE(w.control<Memo>("Text")->y(), w.control<PictureBox>("Img")->y());
        QCOMPARE(bottom(w.control<PictureBox>("Img")), w.control<PictureBox>("ImRushB")->y());
        QCOMPARE(bottom(w.control<Memo>("Text")), w.control<PictureBox>("ImRushB")->y());
        QCOMPARE(bottom(w.control<PictureBox>("ImRushB")), w.control<PictureBox>("ImMiddleBottom")->y());
        QCOMPARE(bottom(w.control<PictureBox>("ImMiddleBottom")), w.control<SpeedButton>("SBNext")->y());
        QCOMPARE(bottom(w.control<PictureBox>("ImBottom")), AH);
        QCOMPARE(w.control<PictureBox>("ImBottom")->y(), AH - 12);
        // The vertical rule runs from 59 to AreaHeight - 59 between the two halves.
        QCOMPARE(w.control<PictureBox>("ImMiddle")->y(), 59);
        QCOMPARE(bottom(w.control<PictureBox>("ImMiddle")), AH - 59);
        // The ornament's right edge and the rule's left edge meet at the same x, 499 for a width
        // of 1018. The right ornament starts 5 past the middle, at 514, which is 5 beyond the
        // rule's right edge of 509.
        QCOMPARE(w.control<PictureBox>("ImRushT")->x() + w.control<PictureBox>("ImRushT")->width(), AW / 2 - 10);
        QCOMPARE(w.control<PictureBox>("ImMiddle")->x(), AW / 2 - 10);
        QCOMPARE(w.control<PictureBox>("ImRushTT")->x(), AW / 2 + 5);
        // The upper and lower ornaments of a half have one box size.
        QCOMPARE(w.control<PictureBox>("ImRushB")->size(), w.control<PictureBox>("ImRushT")->size());
        QCOMPARE(w.control<PictureBox>("ImRushBT")->size(), w.control<PictureBox>("ImRushTT")->size());
        // The About text keeps its bottom 49 pixels above the resized panel's bottom.
        QCOMPARE(bottom(w.control<Memo>("MmA")), w.control<AboutPanel>("PnlAbout")->height() - 49);
    }

    // Each decoration file goes to its own control: every file gets a colour of its own.
    void decorationFiles_data()
    {
        // The rows pair a control with the base name of its file. Two controls may share a file,
        // as both horizontal rules share MiddleHor, so the colour identifies the file and not the
        // control.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        const QList<QPair<const char *, const char *>> rows = {
            { "ImBG", "bg" },
            { "ImGreen", "green" },
            { "ImTopMiddle", "MiddleHor" },
            { "ImMiddleBottom", "MiddleHor" },
            { "ImMiddle", "MiddleVert" },
            { "ImTop", "Top" },
            { "ImBottom", "Bottom" },
            { "ImLeft", "Left" },
            { "ImRight", "Right" },
            { "ImTopLeft", "TopLeft" },
            { "ImTopRight", "TopRight" },
            { "ImBottomLeft", "BottomLeft" },
            { "ImBottomRight", "BottomRight" },
            { "ImRushT", "rusht" },
            { "ImRushTT", "rusht" },
            { "ImRushB", "rushb" },
            { "ImRushBT", "rushb" },
        };
        for (const auto &[name, file] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(file);
    }

    void decorationFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        const QStringList files = QStringLiteral("bg green MiddleHor MiddleVert Top Bottom Left Right TopLeft TopRight "
                                                 "BottomLeft BottomRight rusht rushb")
                                      .split(QLatin1Char(' '));
        // The colour comes from the file's place in the list: bg is 0 and gets red 20, green is 1
        // and gets 35, rushb is 13 and gets 215. The steps of 15 keep the colours apart and below
        // 255. A name absent from the list would give index -1 and red 5, which no written file
        // has.
        const auto colourOf = [&](const QString &f) { return QColor(20 + 15 * files.indexOf(f), 90, 200); };
        // harnessFor() is not used because the bitmaps have to be in the book before start(). The
        // first row prepares the window and the later ones find it; this needs init() to have
        // dropped the window of the test before.
        if (!m_harness) {
            m_harness = std::make_unique<ReaderHarness>();
            for (const QString &f : files) {
                const QString rel = QStringLiteral("data/%1.bmp").arg(f);
                // The size of the bitmap already in the book is read before it is written over, so
                // the recolouring does not change the size of controls that take theirs from the
                // picture, such as the corners.
                const QSize size = QImage(m_harness->book.path(rel)).size();
                m_harness->book.writeBitmap(rel, colourOf(f), size.isValid() ? size : QSize(12, 12));
            }
            m_harness->start();
            m_screen = QSize(1018, 743);
            // Marks the window as belonging to this function. Without it, init() would drop the
            // window before each row and all the bitmaps would be written again.
            m_owner = QString::fromLatin1(QTest::currentTestFunction());
        }
        QVERIFY(m_harness->recorder.errors.isEmpty());
        // A control that is missing or is of another class gives null here and fails in the next
        // line.
        auto *box = qobject_cast<PictureBox *>(control(*m_harness->window, name));
        QVERIFY(box);
        QCOMPARE(centreColor(box), colourOf(file));
    }

    // The table of the window's pictures, which the EPUB page is drawn from, says where the
    // window puts each picture and in which order it stacks them.
    void windowPictureTable_data() { wideAndTallScreens(); }

    void windowPictureTable()
    {
        QFETCH(QSize, screen);
        ReaderHarness &h = harnessFor(screen);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        const ScreenLayout &l = h.window->state().layout;
        const QObjectList stack = h.window->children();
        // Starts one below the first index. indexOf() gives -1 for a picture that is not a direct
        // child of the window, so such a picture fails the order check even in the first row.
        qsizetype below = -1;
        for (const WindowPicture *row : WindowPicturesBackToFront()) {
            const auto *box = h.window->control<PictureBox>(row->control);
            QVERIFY2(box, row->control);
            // A corner's position depends on the size of its picture, so the layout is asked with
            // the size the control really has. Pictures shown at their own size are compared by
            // top left alone, and the remaining ones by their whole box.
            if (row->isCorner)
                QCOMPARE(box->pos(), l.corner(row->corner, box->size()));
            else if (row->look == WindowPicture::Look::AtOwnSize)
                QCOMPARE(box->pos(), row->box(l).topLeft());
            else
                QCOMPARE(box->geometry(), row->box(l));
            // Qt keeps the children in stacking order with the topmost last. The index must rise
            // from row to row, but other widgets may lie between two pictures.
            const qsizetype at = stack.indexOf(box);
            QVERIFY2(at > below, row->control);
            below = at;
        }
    }

    // The title font, the paper colour, the loaded texts and lists, and what the pass shows.
    void textsColoursAndLists()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        QVERIFY(h.recorder.errors.isEmpty());
        QCOMPARE(w.control<TextLabel>("Label")->font().family(), QStringLiteral("CyrillicOld"));
        QCOMPARE(FontPoints(w.control<TextLabel>("Label")), 22);
        const QColor paper(255, 255, 225);
        QCOMPARE(w.control<Memo>("Text")->paperColor(), paper);
        QCOMPARE(w.control<Memo>("MmA")->paperColor(), paper);
        QCOMPARE(w.control<Memo>("MmFDiz")->paperColor(), paper);
        // The list has no paperColor() like the memos; its paper is the Base colour of its
        // palette. The group is named so that the result does not depend on whether the window is
        // active.
        QCOMPARE(w.control<ContentsList>("LBContent")->palette().color(QPalette::Active, QPalette::Base), paper);
        // The memo keeps its lines in the Windows-1251 encoding, so the expected title is
        // converted before the two are compared.
        QCOMPARE(w.control<Memo>("MmA")->lines().first(), ToCp1251(QStringLiteral("О книге")));
        QCOMPARE(w.control<ComboBox>("CBMus")->lines().size(), 6);
        QCOMPARE(w.control<ListBox>("LBFList")->count(), 3);
        QVERIFY(w.control<MediaPlayer>("MPClick")->isOpen());
        // isHidden() tells whether the control itself is hidden. isVisible() would also depend on
        // the window, which this test never shows.
        QVERIFY(!w.control<PictureBox>("Img")->isHidden() && !w.control<Memo>("Text")->isHidden()
            && !w.control<TextLabel>("Label")->isHidden());
        // The overlays stay hidden; the pass only places them.
        for (QWidget *panel : { static_cast<QWidget *>(w.control<ContentsList>("LBContent")),
                 static_cast<QWidget *>(w.control<AboutPanel>("PnlAbout")),
                 static_cast<QWidget *>(w.control<ClosePanel>("PnlClose")),
                 static_cast<QWidget *>(w.control<PrintPanel>("PnlPrint")),
                 static_cast<QWidget *>(w.control<MusicPanel>("PnlMus")),
                 static_cast<QWidget *>(w.control<SettingsPanel>("SettingsPan")),
                 static_cast<QWidget *>(w.control<GalleryPanel>("PnlFoto")) })
            QVERIFY2(panel->isHidden(), qPrintable(panel->objectName()));
    }

    // Corners size themselves to their pictures before they are placed.
    void cornerPicture20x16()
    {
        // No screen size is set, so the harness's own applies; the expected boxes are those of a
        // 1018x743 window.
        ReaderHarness h;
        for (const char *corner : { "TopLeft", "TopRight", "BottomLeft", "BottomRight" })
            h.book.writeBitmap(
                QStringLiteral("data/%1.bmp").arg(QLatin1String(corner)), QColor(90, 60, 30), QSize(20, 16));
        TFmMain &w = h.start();
        QVERIFY(h.recorder.errors.isEmpty());
        COMPARE_BOX(w.control<PictureBox>("ImTopLeft"), (QList<int> { 0, 0, 20, 16 }));
        // The picture's size is taken from the far edge: 1018 - 20 = 998 here, and 743 - 16 = 727
        // for the bottom corners. Placed with the usual 12 x 12, the corner would start at 1006
        // and run out of the window.
        COMPARE_BOX(w.control<PictureBox>("ImTopRight"), (QList<int> { 998, 0, 20, 16 }));
        COMPARE_BOX(w.control<PictureBox>("ImBottomLeft"), (QList<int> { 0, 727, 20, 16 }));
        COMPARE_BOX(w.control<PictureBox>("ImBottomRight"), (QList<int> { 998, 727, 20, 16 }));
    }

    // The first file that cannot be loaded ends the pass and the start-up: what came before
    // is placed, the next control keeps its design box, and the page area stays hidden.
    void stopsAtFirstMissingFile_data()
    {
        // Each row names a file, the one error it must raise, a control placed just before that
        // step with its final box, and a control that comes after it with its design box. Together
        // the rows fix the order of the steps, so moving a step of the pass may need new pairs
        // here.
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QList<int>>("placedBox");
        QTest::addColumn<QString>("untouched");
        QTest::addColumn<QList<int>>("designBox");
        const QString cannotOpen = QStringLiteral("Cannot open file ./%1.");
        // The window is sized before the first file is needed. Its position is not checked, hence
        // Any twice.
        QTest::newRow("background") << "data/bg.bmp" << cannotOpen.arg("data/bg.bmp") << "FmMain"
                                    << QList<int> { Any, Any, 1018, 743 } << "SBNext"
                                    << QList<int> { 356, 262, 41, 38 };
        // The toolbar is placed between the background and the green mark: SBNext already has its
        // final box, which in the row above is still the design one.
        QTest::newRow("green mark") << "data/green.bmp" << cannotOpen.arg("data/green.bmp") << "SBNext"
                                    << QList<int> { 956, 693, 41, 38 } << "ImGreen" << QList<int> { 19, 79, 100, 156 };
        QTest::newRow("vertical rule") << "data/MiddleVert.bmp" << cannotOpen.arg("data/MiddleVert.bmp")
                                       << "ImMiddleBottom" << QList<int> { 11, 683, 996, 10 } << "ImMiddle"
                                       << QList<int> { 339, 185, 10, 72 };
        QTest::newRow("top edge") << "data/Top.bmp" << cannotOpen.arg("data/Top.bmp") << "ImMiddle"
                                  << QList<int> { 499, 59, 10, 625 } << "ImTop" << QList<int> { 142, 1, 405, 12 };
        // The left bottom corner is done and the title, which follows the corners, is not. The
        // title still has its design size of 49 x 17 instead of 994 x 38.
        QTest::newRow("last corner") << "data/BottomRight.bmp" << cannotOpen.arg("data/BottomRight.bmp")
                                     << "ImBottomLeft" << QList<int> { 0, 731, 12, 12 } << "Label"
                                     << QList<int> { 294, 30, 49, 17 };
        // The upper ornament was loaded but not yet resized when the lower one failed.
        QTest::newRow("lower ornament") << "data/rushb.bmp" << cannotOpen.arg("data/rushb.bmp") << "Label"
                                        << QList<int> { 12, 12, 994, 38 } << "ImRushT"
                                        << QList<int> { 130, 61, 85, 23 };
        // PnlClose shows that placing may also resize: its design size is 411 x 150, while the
        // laid-out one is 408 x 140.
        QTest::newRow("about text") << "data/about.txt" << cannotOpen.arg("data/about.txt") << "BitBtn6"
                                    << QList<int> { 418, 482, 98, 33 } << "PnlClose"
                                    << QList<int> { 147, 203, 411, 150 };
        // The sound is opened between two panels, and its error has another wording than that of
        // the files read directly. PnlPrint keeps its size when placed, so only left and top tell
        // its two states apart.
        QTest::newRow("click sound") << "snd/click.wav" << QStringLiteral("The file \"./snd/click.wav\" was not found.")
                                     << "PnlClose" << QList<int> { 305, 321, 408, 140 } << "PnlPrint"
                                     << QList<int> { 388, -210, 421, 243 };
        QTest::newRow("music list") << "midi/mus.lst" << cannotOpen.arg("midi/mus.lst") << "SettingsPan"
                                    << QList<int> { 305, 276, 461, 307 } << "PnlFoto"
                                    << QList<int> { 332, 237, 357, 212 };
        // The photo's box is already final when this file is read, and no control is named as
        // untouched. The empty name makes the test skip that check, so the empty box is never
        // indexed.
        QTest::newRow("gallery list") << "fotos/list.dat" << cannotOpen.arg("fotos/list.dat") << "ImFoto"
                                      << QList<int> { 69, 4, 856, 589 } << QString() << QList<int> {};
    }

    void stopsAtFirstMissingFile()
    {
        QFETCH(QString, missing);
        QFETCH(QString, error);
        QFETCH(QString, placed);
        QFETCH(QList<int>, placedBox);
        QFETCH(QString, untouched);
        QFETCH(QList<int>, designBox);
        ReaderHarness h;
        // The file must go before start(), which is when the steps of the pass look for it.
        h.book.remove(missing);
        TFmMain &w = h.start();
        // The whole list is compared, so a second error raised after the first one fails the test
        // as well.
        QCOMPARE(h.recorder.errors, QStringList { error });
        COMPARE_BOX(control(w, placed), placedBox);
        if (!untouched.isEmpty())
            COMPARE_BOX(control(w, untouched), designBox);
        // The picture and the text are shown only when the pass gets through, as
        // textsColoursAndLists checks for a full start. Here they must still be hidden even in the
        // rows that fail at the very end.
        QVERIFY(w.control<PictureBox>("Img")->isHidden());
        QVERIFY(w.control<Memo>("Text")->isHidden());
        // The rest of the start-up was skipped too: no page index was read.
        QCOMPARE(w.book().PageCount(), 0);
    }

    // The decorations' files are checked at their steps and read when the window first draws
    // them: a file renamed over or removed in between still shows what was checked; one
    // written over where it lies shows what it now holds, or nothing once it no longer reads.
    void decorationReadWhenDrawn_data()
    {
        // The first two changes give the name another file or none and leave the checked contents
        // alone; the last two alter the contents of the file itself. That difference decides what
        // is expected.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shows"); // "checked", "new" or "nothing"
        QTest::newRow("renamed over") << "rename"
                                      << "checked";
        QTest::newRow("removed") << "remove"
                                 << "checked";
        QTest::newRow("written over") << "write"
                                      << "new";
        QTest::newRow("damaged where it lies") << "damage"
                                               << "nothing";
    }

    void decorationReadWhenDrawn()
    {
        QFETCH(QString, change);
        QFETCH(QString, shows);
        // One reader keeps its files and supplies the expected pictures and boxes; the other has
        // its files changed between the start and the first drawing.
        ReaderHarness untouched;
        ReaderHarness changed;
        TFmMain &a = untouched.start();
        TFmMain &b = changed.start();
        QCOMPARE(changed.recorder.errors, untouched.recorder.errors);
        QVERIFY(changed.recorder.errors.isEmpty());
        QStringList names;
        for (const WindowPicture &row : WindowPictures()) {
            if (!row.isDecoration())
                continue;
            names << QLatin1String(row.control);
            // Turns the table's file name into a path relative to the book. For example,
            // ".\data\bg.bmp" gets forward slashes, loses its "./" in cleanPath() and ends as
            // "data/bg.bmp"; the loop below takes off leading slashes.
            QString file = QDir::cleanPath(row.file().replace(QLatin1Char('\\'), QLatin1Char('/')));
            while (file.startsWith(QLatin1Char('/')))
                file.remove(0, 1);
            if (change == QLatin1String("rename")) {
                // The new bitmap is written under another name first, since writing straight to
                // the target would be the "write" case. Its size of 7 x 5 and its colour set it
                // apart from the checked picture.
                changed.book.writeBitmap(file + QStringLiteral(".new"), Qt::magenta, QSize(7, 5));
                // std::rename() replaces an existing target on POSIX systems, while
                // QFile::rename() refuses to.
                QVERIFY(std::rename(qPrintable(changed.book.path(file + QStringLiteral(".new"))),
                            qPrintable(changed.book.path(file)))
                    == 0);
            } else if (change == QLatin1String("remove")) {
                changed.book.remove(file);
            } else if (change == QLatin1String("write")) {
                changed.book.writeBitmap(file, Qt::magenta, QSize(7, 5));
            } else {
                // The bytes begin with the letters that mark a BMP file, but no valid header
                // follows, so the file exists and cannot be read as a picture.
                changed.book.write(file, QByteArray("BM no bitmap"));
            }
        }
        // Guards against a table whose decoration rows have gone: with no names collected, the
        // loop below would check nothing and the test would pass.
        QVERIFY(names.size() >= 15);
        // The window is drawn first, as it is under the splash: that is when the pictures are
        // read. It raises nothing, and what lies under a picture that no longer reads is
        // drawn rather than left unpainted.
        b.grab();
        // Drawing must not report an error even when a picture can no longer be read; the errors
        // of the start were already checked above.
        QVERIFY(changed.recorder.errors.isEmpty());
        for (const QString &name : std::as_const(names)) {
            const PictureBox *pa = a.control<PictureBox>(qPrintable(name));
            const PictureBox *pb = b.control<PictureBox>(qPrintable(name));
            // The boxes were settled during the start, so a 7 x 5 bitmap read later must not
            // resize or move its control, not even a corner.
            QCOMPARE(pb->geometry(), pa->geometry());
            if (shows == QLatin1String("checked")) {
                // The null check is needed as well: two null images compare equal, so the
                // comparison alone would accept a picture that was lost in both windows.
                QVERIFY2(!pb->picture().isNull() && pa->picture() == pb->picture(), qPrintable(name));
            } else if (shows == QLatin1String("new")) {
                QVERIFY2(!pb->picture().isNull(), qPrintable(name));
                QCOMPARE(pb->picture().pixelColor(0, 0), QColor(Qt::magenta));
            } else {
                QVERIFY2(pb->picture().isNull(), qPrintable(name));
                // With this attribute set, Qt leaves out what lies under the widget because the
                // widget promises to paint all of its area. A box without a picture cannot keep
                // that promise, so the attribute has to be off.
                QVERIFY2(!pb->testAttribute(Qt::WA_OpaquePaintEvent), qPrintable(name));
            }
        }
    }

    // On a screen too small for the spread, widths and heights that would be negative are 0
    // and everything built on them follows; the start-up goes on.
    void tinyScreens_data()
    {
        // The four lists after the first hold boxes for Img, Text, LBContent and ImFoto, in that
        // order.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QList<int>>("values"); // OrnamentWidth, OrnamentHeight, PictureHeight, PictureWidth
        QTest::addColumn<QList<int>>("img");
        QTest::addColumn<QList<int>>("text");
        QTest::addColumn<QList<int>>("contents");
        QTest::addColumn<QList<int>>("photo");
        // Half of 30 less 22 is -7, so the ornament is 0 wide and 0 high, and the picture height
        // of 100 - 120 becomes 0 too. The text keeps its extra 15 of width, and the list gets 30 -
        // 24 = 6. Though taller than wide, this screen counts from the top of the window: Img lies
        // at 60.
        QTest::newRow("30x100") << QSize(30, 100) << QList<int> { 0, 0, 0, 0 } << QList<int> { 12, 60, 0, 0 }
                                << QList<int> { 15, 60, 15, 0 } << QList<int> { 12, 60, 6, 0 }
                                << QList<int> { 3, 4, 0, 0 };
        // Here the width is enough for an ornament of 50 - 22 = 28 by 2, but the height is not
        // enough for a picture. The picture is still centred, 12 + 28 / 2 = 26, and starts at 60 +
        // 2 = 62.
        QTest::newRow("100x30") << QSize(100, 30) << QList<int> { 28, 2, 0, 0 } << QList<int> { 26, 62, 0, 0 }
                                << QList<int> { 64, 62, 15, 0 } << QList<int> { 26, 62, 48, 0 }
                                << QList<int> { 38, 4, 0, 0 };
        QTest::newRow("1x1") << QSize(1, 1) << QList<int> { 0, 0, 0, 0 } << QList<int> { 12, 60, 0, 0 }
                             << QList<int> { 0, 60, 15, 0 } << QList<int> { 12, 60, 0, 0 } << QList<int> { 0, 4, 0, 0 };
    }

    void tinyScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, img);
        QFETCH(QList<int>, text);
        QFETCH(QList<int>, contents);
        QFETCH(QList<int>, photo);
        ReaderHarness h;
        h.services.screenSize = screen;
        TFmMain &w = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        const ReaderState &s = w.state();
        QCOMPARE((QList<int> {
                     s.layout.ornamentWidth, s.layout.ornamentHeight, s.layout.pictureHeight, s.layout.pictureWidth }),
            values);
        COMPARE_BOX(w.control<PictureBox>("Img"), img);
        COMPARE_BOX(w.control<Memo>("Text"), text);
        COMPARE_BOX(w.control<ContentsList>("LBContent"), contents);
        COMPARE_BOX(w.control<PictureBox>("ImFoto"), photo);
        // The rule would be 30 - 118 or less in height at these sizes or, at a height of 100, -18;
        // each of them has to end as 0.
        QCOMPARE(w.control<PictureBox>("ImMiddle")->height(), 0);
        // Shows that the start went on past the layout: the page index was read and the first page
        // opened. After a pass cut short, the count is 0.
        QCOMPARE(w.book().PageCount(), 3);
        QCOMPARE(w.book().CurrentPage(), 1);
    }

    // The layout is computed once: a later change of the window's size (the full-screen
    // state, the platform's own placement) moves nothing but the background.
    void computedOnce()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        // The boxes are taken after the start and before show(), so they are what the pass itself
        // produced. They cover the spread, the toolbar, a centred panel and the gallery.
        const QRect img = w.control<PictureBox>("Img")->geometry();
        const QRect next = w.control<SpeedButton>("SBNext")->geometry();
        const QRect close = w.control<ClosePanel>("PnlClose")->geometry();
        const QRect gallery = w.control<GalleryPanel>("PnlFoto")->geometry();
        // Shown, the window takes the size the platform gives it (the offscreen screen is
        // smaller than the laid-out window); the background follows, nothing else moves.
        w.show();
        // The new size arrives through the event loop, so this waits and retries for a limited
        // time. It also makes sure that a resize really took place; without one, the comparisons
        // below would prove nothing.
        QTRY_VERIFY(w.control<PictureBox>("ImBG")->size() != QSize(1018, 743));
        QCOMPARE(w.control<PictureBox>("ImBG")->size(), w.size());
        QCOMPARE(w.control<PictureBox>("Img")->geometry(), img);
        QCOMPARE(w.control<SpeedButton>("SBNext")->geometry(), next);
        QCOMPARE(w.control<ClosePanel>("PnlClose")->geometry(), close);
        QCOMPARE(w.control<GalleryPanel>("PnlFoto")->geometry(), gallery);
        // The stored layout keeps the size it was computed from. Code that uses it after a resize
        // gets the boxes of the start, not those of the present window.
        QCOMPARE(w.state().layout.area.width(), 1018);
    }
};

// Supplies main(), with the application object that widgets need before they are created. The moc
// output is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
