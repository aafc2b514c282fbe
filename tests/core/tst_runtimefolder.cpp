// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The private runtime folder for a run outside a login session: made closed to others, used
// again when it is the user's own, and never taken when it could be someone else's.

#include "platform/core/runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Lumora;

namespace {

// Restores $XDG_RUNTIME_DIR as the test found it.
class RuntimeVariable
{
public:
    RuntimeVariable()
        : m_was(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        , m_value(qgetenv("XDG_RUNTIME_DIR"))
    {
    }
    ~RuntimeVariable()
    {
        if (m_was)
            qputenv("XDG_RUNTIME_DIR", m_value);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    bool m_was;
    QByteArray m_value;
};

mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

} // namespace

class TestRuntimeFolder : public QObject
{
    Q_OBJECT

private slots:
    // Unset, the folder is made closed to everyone else and the variable names it; made
    // again or found again, it is the same folder.
    void madeWhenUnset()
    {
        RuntimeVariable keep;
        QTemporaryDir temp;
        const QString expected = temp.path() + QStringLiteral("/runtime-") + QString::number(::getuid());
        for (int run = 0; run < 2; ++run) {
            qunsetenv("XDG_RUNTIME_DIR");
            QCOMPARE(EnsureRuntimeFolder(temp.path()), expected);
            QCOMPARE(qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(expected));
            QVERIFY(S_ISDIR(modeOf(expected)));
            QCOMPARE(modeOf(expected) & 0777, mode_t(0700));
        }
    }

    // A variable the session set is left as it is, and nothing is made.
    void setVariableKept()
    {
        RuntimeVariable keep;
        QTemporaryDir temp;
        qputenv("XDG_RUNTIME_DIR", "/run/user/4242");
        QCOMPARE(EnsureRuntimeFolder(temp.path()), QStringLiteral("/run/user/4242"));
        QCOMPARE(qgetenv("XDG_RUNTIME_DIR"), QByteArray("/run/user/4242"));
        QVERIFY(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    // Whatever else already has the name is not taken: the variable stays unset and the
    // thing there is left as it was.
    void foreignEntryRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder open to others") << "open folder";
        QTest::newRow("folder the user cannot enter") << "closed folder";
        QTest::newRow("link to a folder") << "link";
        QTest::newRow("file") << "file";
    }

    void foreignEntryRefused()
    {
        QFETCH(QString, kind);
        RuntimeVariable keep;
        QTemporaryDir temp;
        const QString path = temp.path() + QStringLiteral("/runtime-") + QString::number(::getuid());
        const QByteArray native = QFile::encodeName(path);
        const QString elsewhere = temp.path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkdir(elsewhere));
        ::chmod(QFile::encodeName(elsewhere).constData(), 0700);
        if (kind == QLatin1String("open folder")) {
            QVERIFY(::mkdir(native.constData(), 0700) == 0);
            ::chmod(native.constData(), 0755);
        } else if (kind == QLatin1String("closed folder")) {
            QVERIFY(::mkdir(native.constData(), 0700) == 0);
            ::chmod(native.constData(), 0000);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere, path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const mode_t before = modeOf(path);
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(EnsureRuntimeFolder(temp.path()), QString());
        QVERIFY(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
        QCOMPARE(modeOf(path), before);
        ::chmod(native.constData(), 0700);
    }
};

QTEST_GUILESS_MAIN(TestRuntimeFolder)
#include "tst_runtimefolder.moc"
