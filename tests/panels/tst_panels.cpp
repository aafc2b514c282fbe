// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each overlay panel built alone, with no main window: it starts hidden under its name,
// holds its controls under the names the window description gives them, and turns each
// control's use into its own command signal and no other.

#include "assets/builtinpictures.h"
#include "platform/media/audioengine.h"
#include "platform/media/mediaplayer.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/textlabel.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/contentslist.h"
#include "reader/panels/gallerypanel.h"
#include "reader/panels/musicpanel.h"
#include "reader/panels/printpanel.h"
#include "reader/panels/settingspanel.h"

#include <QAbstractButton>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <map>
#include <memory>

using namespace Lumora;

namespace {

// Builds each overlay panel on its own and compares its look and behaviour with tables of strings.
// The tables name a panel by a short key; makePanel turns the key into a fresh panel for every
// row, so no row sees what another did to its controls. The tests then find controls by object
// name, use them, and read the result either from the widgets or from a SignalLog. A SignalLog
// counts from its own construction, so it is made after the panel is set up and before the action
// under test.
std::unique_ptr<Panel> makePanel(const QString &kind)
{
    if (kind == QLatin1String("close"))
        return std::make_unique<ClosePanel>();
    if (kind == QLatin1String("about"))
        return std::make_unique<AboutPanel>();
    if (kind == QLatin1String("music")) {
        // The music panel is the one whose constructor takes something. No copy of the shared
        // pointer is kept here, so the engine lives only as long as the panel side holds on to it.
        AudioEngine::Options options;
        options.output = AudioEngine::Output::Manual;
        options.soundFontFolders = {};
        return std::make_unique<MusicPanel>(std::make_shared<AudioEngine>(options));
    }
    if (kind == QLatin1String("gallery"))
        return std::make_unique<GalleryPanel>();
    if (kind == QLatin1String("settings"))
        return std::make_unique<SettingsPanel>();
    if (kind == QLatin1String("print"))
        return std::make_unique<PrintPanel>();
    // An unknown key gives null, and the tests use the result without checking it. The match is
    // case-sensitive, so a row must spell its kind exactly as above, and a new panel needs a
    // branch here before it gets rows.
    return nullptr;
}

// Counts every signal the panel's own class declares, by name.
class SignalLog
{
public:
    // Takes the signals from the run-time meta object, so a panel passed as a plain Panel pointer
    // is still logged by its real class. Emissions before this point, such as those during
    // construction or filling a list, are not counted.
    explicit SignalLog(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        // Starting at methodOffset leaves out inherited signals: those of QWidget or a shared base
        // class never appear in the log, even when they fire during the action.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.emplace(QString::fromLatin1(method.name()), std::make_unique<QSignalSpy>(object, method));
        }
    }

    // "name" for each signal emitted, "name xN" when emitted N times.
    QStringList fired() const
    {
        // The names come out in the map's sorted order, not in the order of emission. If
        // playRequested fired before offRequested, the result would still list offRequested first.
        // Signals that did not fire are left out, so a quiet panel gives an empty list.
        QStringList names;
        for (const auto &[name, spy] : m_spies) {
            if (spy->count() == 1)
                names << name;
            else if (spy->count() > 1)
                names << QStringLiteral("%1 x%2").arg(name).arg(spy->count());
        }
        return names;
    }

private:
    // The key is the bare signal name, so overloads share one entry and the first one met is kept.
    // The spies sit behind unique_ptr because a QSignalSpy is a QObject and can be neither copied
    // nor moved.
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to fill its rows. Renaming one of a pair without the other cuts the test off from its rows.
class TestPanels : public QObject
{
    Q_OBJECT

private slots:
    // A panel starts hidden, named as the window description names it, with its controls.
    void builtAlone_data()
    {
        // QFETCH finds columns by these names, while the rows fill them by position, so the values
        // streamed into a row must follow the order and types declared here.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("controls");
        // Order counts in these lists: the background comes first because the earliest child lies
        // at the bottom, under the controls created after it.
        QTest::newRow("close") << "close"
                               << "PnlClose"
                               << QStringList { "ImBgClose", "ImCloseRush", "LbCloseCaption", "BitBtn4", "BitBtn5" };
        QTest::newRow("about") << "about"
                               << "PnlAbout" << QStringList { "Image1", "MmA", "BitBtn6" };
        QTest::newRow("music") << "music"
                               << "PnlMus"
                               << QStringList { "ImBgMus", "ImMusRush", "LbMusCaption", "MPMus", "CBMus", "BitBtn1",
                                      "BitBtn2", "BitBtn3" };
        QTest::newRow("gallery") << "gallery"
                                 << "PnlFoto"
                                 << QStringList { "ImBgFotos", "SBFNext", "SBFPrev", "SBFClose", "ImFoto", "SBFPrint",
                                        "LBFList", "MmFDiz", "Panel2" };
        // The last four names are the added controls whose places settingsAddsTakeFreeSpace
        // checks; standing last, they are stacked above the rest.
        QTest::newRow("settings") << "settings"
                                  << "SettingsPan"
                                  << QStringList { "Image2", "Image3", "Label1", "Label2", "Bevel1", "Bevel2",
                                         "PageMem", "BitBtn7", "NoMusic", "Button1", "Button2", "LbPace", "PaceBar",
                                         "SentencePause", "FamilyLock" };
        QTest::newRow("print") << "print"
                               << "PnlPrint"
                               << QStringList { "Image4", "Image5", "Label3", "ImEmpty", "Bevel3", "Bevel4", "CBTextP",
                                      "BitBtn8", "CBPicP", "BitBtn9" };
    }

    void builtAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, controls);
        const std::unique_ptr<Panel> panel = makePanel(kind);
        QCOMPARE(panel->objectName(), name);
        QVERIFY(panel->isHidden());
        // The controls (and the music player) are the panel's direct children, in stacking
        // (creation) order.
        QStringList children;
        for (QObject *child : panel->children()) {
            // Helper objects that are neither widgets nor a MediaPlayer are passed over, so a
            // panel may own such things without breaking its row.
            if (child->isWidgetType() || qobject_cast<MediaPlayer *>(child))
                children << child->objectName();
        }
        // The whole list is compared, so an extra control, a missing one or two in swapped order
        // all fail the row.
        QCOMPARE(children, controls);
    }

    // The push buttons show the program's built-in glyphs: the stock kinds their stock
    // glyph, handed over by the reader (the platform draws none), the others their own.
    void pushButtonGlyphs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        // The picture is the name handed to BuiltinPicture. Several buttons share one, so changing
        // StockCancel touches three rows and StockAbort two.
        QTest::addColumn<QString>("picture");
        QTest::newRow("yes") << "close"
                             << "BitBtn4"
                             << "StockOK";
        QTest::newRow("no") << "close"
                            << "BitBtn5"
                            << "StockCancel";
        QTest::newRow("about close") << "about"
                                     << "BitBtn6"
                                     << "StockCancel";
        QTest::newRow("music off") << "music"
                                   << "BitBtn1"
                                   << "StockCancel";
        QTest::newRow("music on") << "music"
                                  << "BitBtn2"
                                  << "StockRetry";
        QTest::newRow("music close") << "music"
                                     << "BitBtn3"
                                     << "GlyphClose";
        QTest::newRow("settings close") << "settings"
                                        << "BitBtn7"
                                        << "StockAbort";
        QTest::newRow("print close") << "print"
                                     << "BitBtn8"
                                     << "StockAbort";
        QTest::newRow("print") << "print"
                               << "BitBtn9"
                               << "GlyphPrinter";
    }

    void pushButtonGlyphs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(QString, picture);
        const std::unique_ptr<Panel> panel = makePanel(kind);
        auto *button = panel->findChild<BitBtn *>(control);
        QVERIFY(button);
        const QImage expected = BuiltinPicture(picture);
        // Without this check a misspelt picture name could pass, since two null images compare as
        // equal.
        QVERIFY(!expected.isNull());
        QCOMPARE(button->glyphStrip(), expected);
        QCOMPARE(button->numGlyphs(), 2);
        // The strip holds its two glyphs side by side, so the icon is half as wide as the strip
        // and just as high: a 36 by 18 strip calls for an 18 by 18 icon.
        QCOMPARE(button->iconSize(), QSize(expected.width() / 2, expected.height()));
    }

    // Each control's use is its panel's one command.
    void commands_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        // The command is the signal's bare name, without parentheses or arguments, because that is
        // how SignalLog stores it.
        QTest::addColumn<QString>("command");
        QTest::newRow("yes") << "close"
                             << "BitBtn4"
                             << "confirmed";
        QTest::newRow("no") << "close"
                            << "BitBtn5"
                            << "declined";
        QTest::newRow("about close") << "about"
                                     << "BitBtn6"
                                     << "closeRequested";
        QTest::newRow("music off") << "music"
                                   << "BitBtn1"
                                   << "offRequested";
        QTest::newRow("music on") << "music"
                                  << "BitBtn2"
                                  << "playRequested";
        QTest::newRow("music close") << "music"
                                     << "BitBtn3"
                                     << "closeRequested";
        QTest::newRow("gallery next") << "gallery"
                                      << "SBFNext"
                                      << "nextRequested";
        QTest::newRow("gallery previous") << "gallery"
                                          << "SBFPrev"
                                          << "previousRequested";
        QTest::newRow("gallery close") << "gallery"
                                       << "SBFClose"
                                       << "closeRequested";
        QTest::newRow("gallery print") << "gallery"
                                       << "SBFPrint"
                                       << "printRequested";
        QTest::newRow("settings close") << "settings"
                                        << "BitBtn7"
                                        << "closeRequested";
        QTest::newRow("smaller") << "settings"
                                 << "Button1"
                                 << "smallerRequested";
        QTest::newRow("larger") << "settings"
                                << "Button2"
                                << "largerRequested";
        // The settings' switches are read when the settings close; they command nothing.
        QTest::newRow("remember page") << "settings"
                                       << "PageMem"
                                       << "";
        QTest::newRow("no music") << "settings"
                                  << "NoMusic"
                                  << "";
        QTest::newRow("print close") << "print"
                                     << "BitBtn8"
                                     << "closeRequested";
        QTest::newRow("print") << "print"
                               << "BitBtn9"
                               << "printRequested";
        // The two print switches are read when printing; they command nothing.
        QTest::newRow("print text") << "print"
                                    << "CBTextP"
                                    << "";
        QTest::newRow("print picture") << "print"
                                       << "CBPicP"
                                       << "";
    }

    void commands()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(QString, command);
        const std::unique_ptr<Panel> panel = makePanel(kind);
        // The lookup goes through the common button base because the rows mix push buttons with
        // check boxes. A name that belongs to another sort of widget gives null and fails the next
        // check.
        auto *button = panel->findChild<QAbstractButton *>(control);
        QVERIFY(button);
        const SignalLog log(panel.get());
        // click() does nothing on a disabled button, so a row that expects a command also shows
        // that its button starts enabled.
        button->click();
        // An empty command expects an empty list. Otherwise the list must hold that one name
        // alone: a second signal, or the same one twice ("confirmed x2"), fails.
        QCOMPARE(log.fired(), command.isEmpty() ? QStringList() : QStringList { command });
    }

    // The reading-aloud controls take the free corners beside "Закрыть", the family lock
    // the free corner right of the title: inside the panel's frame, over none of the
    // controls the form has (the background aside), each with a name a screen reader says.
    void settingsAddsTakeFreeSpace()
    {
        SettingsPanel panel;
        // The frame takes 4 pixels on each side: in a 300 by 200 panel the controls may cover x
        // from 4 to 295 and y from 4 to 195. Touching that limit still counts as inside.
        const QRect inside = QRect(QPoint(0, 0), panel.size()).adjusted(4, 4, -4, -4);
        const QStringList form { "Image3", "Label1", "Label2", "Bevel1", "Bevel2", "PageMem", "BitBtn7", "NoMusic",
            "Button1", "Button2" };
        // The casts give the controls, which have different classes, one common type so that a
        // single list can hold them.
        for (QWidget *added : { static_cast<QWidget *>(panel.LbPace), static_cast<QWidget *>(panel.PaceBar),
                 static_cast<QWidget *>(panel.SentencePause), static_cast<QWidget *>(panel.FamilyLock) }) {
            QVERIFY2(inside.contains(added->geometry()), qPrintable(added->objectName()));
            for (const QString &name : form) {
                const auto *old = panel.findChild<QWidget *>(name);
                // Each name in form must exist in the panel, as the pointer is used unchecked.
                // Controls may sit edge to edge: one ending at x 99 and another starting at x 100
                // do not intersect.
                QVERIFY2(!old->geometry().intersects(added->geometry()),
                    qPrintable(added->objectName() + QStringLiteral(" over ") + name));
            }
        }
        QVERIFY(!panel.PaceBar->accessibleName().isEmpty());
        QVERIFY(!panel.SentencePause->accessibleName().isEmpty());
        QVERIFY(!panel.FamilyLock->accessibleName().isEmpty());
        // The loop compares added controls only with those of the form, so this pair is compared
        // separately.
        QVERIFY(!panel.FamilyLock->geometry().intersects(panel.SentencePause->geometry()));
    }

    // The About panel also closes on a double-click on itself or on its text.
    void aboutClosesOnDoubleClick()
    {
        AboutPanel panel;
        const SignalLog log(&panel);
        // The two sources are fired into the same log, one emission each, and the counts add up to
        // x2. If either stopped closing the panel, the result would be a plain closeRequested.
        emit panel.MmA->doubleClicked();
        emit panel.doubleClicked();
        QCOMPARE(log.fired(), QStringList { "closeRequested x2" });
    }

    // Picking a piece in the list plays it; setting the list from the program does not.
    void musicPickPlays()
    {
        const std::unique_ptr<Panel> made = makePanel(QStringLiteral("music"));
        // The cast is unchecked and holds because the key "music" makes a MusicPanel.
        auto &panel = static_cast<MusicPanel &>(*made);
        panel.CBMus->setLines({ "a.mid", "b.mid" });
        const SignalLog log(&panel);
        // Starting on the first piece leaves the Down key a next one to move to, from a.mid to
        // b.mid. The empty log in between shows that the later playRequested comes from the key
        // alone.
        panel.CBMus->setItemIndex(0);
        QCOMPARE(log.fired(), QStringList());
        QTest::keyClick(panel.CBMus, Qt::Key_Down);
        QCOMPARE(log.fired(), QStringList { "playRequested" });
    }

    // The contents list stands for pages counted from 1: a pick names the entry's page, and
    // a page without an entry (0, past the end, the extremes of the page number) leaves
    // nothing highlighted.
    void contentsPagesCountFromOne_data()
    {
        // The expected row is the page less one, or -1 for no highlight. The rows rely on the
        // three entries the test fills in: page 3 is the last and page 4 the first without an
        // entry.
        QTest::addColumn<qint32>("page");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("first") << 1 << 0;
        QTest::newRow("last") << 3 << 2;
        QTest::newRow("zero") << 0 << -1;
        QTest::newRow("past the end") << 4 << -1;
        // One less than this page does not fit in a qint32, so the range has to be settled without
        // relying on page - 1.
        QTest::newRow("lowest") << std::numeric_limits<qint32>::min() << -1;
        QTest::newRow("highest") << std::numeric_limits<qint32>::max() << -1;
    }

    void contentsPagesCountFromOne()
    {
        QFETCH(qint32, page);
        QFETCH(int, highlighted);
        ContentsList list;
        QCOMPARE(list.objectName(), QStringLiteral("LBContent"));
        QVERIFY(list.isHidden());
        list.fill({ "Утро", "Дорога", "Озеро" });
        // The list is never shown, so it gets a size here to give its rows room in the viewport
        // for the click below.
        list.resize(200, 200);
        const SignalLog log(&list);
        // The log only counts by name; this second spy keeps the arguments, which are needed to
        // check the picked page.
        QSignalSpy picked(&list, &ContentsList::pagePicked);
        list.selectPage(page);
        QCOMPARE(list.itemIndex(), highlighted);
        // Highlighting from the program must stay silent, otherwise following the current page
        // would look like a pick by the reader.
        QCOMPARE(log.fired(), QStringList());
        // Row 1 is the second entry, so the pick must report page 2. No data row selects page 2
        // beforehand, so the click always lands on a row that is not yet highlighted.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).value<qint32>(), 2);
    }
};

// Widgets need a QApplication, which this main creates before running the tests. The moc file is
// included below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
