// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sample book in the disc folder checks clean: the real program finds no error in it,
// its JSON document says the same, and with no folder named it checks its own folder,
// which is this one.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

class TestCheckBook : public QObject
{
    Q_OBJECT

private slots:
    void checksClean()
    {
        const QString disc = qEnvironmentVariable("LUMORA_DISC_DIR");
        QProcess p;
        p.start(QStringLiteral(LUMORA_PROGRAM), { QStringLiteral("--check"), disc });
        QVERIFY(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(!out.contains(QLatin1String("error:")), qPrintable(out));
        QCOMPARE(p.exitCode(), 0);

        p.start(QStringLiteral(LUMORA_PROGRAM), { QStringLiteral("--check"), disc, QStringLiteral("--json") });
        QVERIFY(p.waitForFinished(60000));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc.object().value(QLatin1String("summary")).toObject().value(QLatin1String("errors")).toInt(-1), 0);
        QCOMPARE(p.exitCode(), 0);
    }

    void checksItsOwnFolderByDefault()
    {
        const QString disc = qEnvironmentVariable("LUMORA_DISC_DIR");
        QProcess named;
        named.start(QStringLiteral(LUMORA_PROGRAM), { QStringLiteral("--check"), disc, QStringLiteral("--json") });
        QProcess own;
        own.setWorkingDirectory(QDir::tempPath());
        own.start(QStringLiteral(LUMORA_PROGRAM), { QStringLiteral("--check"), QStringLiteral("--json") });
        QVERIFY(named.waitForFinished(60000) && own.waitForFinished(60000));
        QCOMPARE(own.exitCode(), named.exitCode());
        QCOMPARE(own.readAllStandardOutput(), named.readAllStandardOutput());
    }
};

QTEST_GUILESS_MAIN(TestCheckBook)
#include "tst_checkbook.moc"
