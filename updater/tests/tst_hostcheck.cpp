// Finding a running ARCHICAD: through "tasklist.exe" where there is one, and
// through the process list where there is none.
#include "HostCheck.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Puts a "tasklist.exe" script first on PATH while it lives.
class FakeTasklist {
public:
    explicit FakeTasklist(const QByteArray& script) : path_(qgetenv("PATH"))
    {
        QFile file(dir_.filePath(QStringLiteral("tasklist.exe")));
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + script);
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
        file.close();
        qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + path_);
    }
    ~FakeTasklist() { qputenv("PATH", path_); }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

}  // namespace

class TestHostCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tasklist_data();
    void tasklist();
    void processListWithoutTasklist();
};

void TestHostCheck::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/bin/sh")) || !QFile::exists(QStringLiteral("/bin/sleep")))
        QSKIP("needs /bin/sh and /bin/sleep");
}

void TestHostCheck::tasklist_data()
{
    // The rows that answer at once get a wait a loaded machine cannot run
    // past; the slow one sleeps far longer than its own.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("running");

    QTest::newRow("listed") << QByteArray("echo 'ARCHICAD.exe                 4242 Console    1   812,000 K'\n") << 10000 << true;
    QTest::newRow("not listed") << QByteArray("echo 'explorer.exe                 1000 Console    1    90,000 K'\n") << 10000
                                << false;
    QTest::newRow("other case") << QByteArray("echo 'archicad.exe 4242'\n") << 10000 << false;
    QTest::newRow("too slow") << QByteArray("sleep 5\necho ARCHICAD.exe\n") << 300 << false;
}

void TestHostCheck::tasklist()
{
    QFETCH(QByteArray, script);
    QFETCH(int, timeoutMs);
    QFETCH(bool, running);
    FakeTasklist fake(script);
    QCOMPARE(IsHostRunning(timeoutMs), running);
}

void TestHostCheck::processListWithoutTasklist()
{
    if (!QFile::exists(QStringLiteral("/proc/self/comm")))
        QSKIP("no /proc here");
    QTemporaryDir dir;
    const QString host = dir.filePath(QStringLiteral("ARCHICAD"));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), host));

    QVERIFY(!RunningProcessNames().contains(QStringLiteral("ARCHICAD")));
    QProcess process;
    process.start(host, {QStringLiteral("30")});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY(RunningProcessNames().contains(QStringLiteral("ARCHICAD")));
    QVERIFY(IsHostRunning(300));
    process.kill();
    QVERIFY(process.waitForFinished());
}

QTEST_GUILESS_MAIN(TestHostCheck)
#include "tst_hostcheck.moc"
