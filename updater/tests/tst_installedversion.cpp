// Writing the installed version into "pz.ini", keeping the rest of the file.
#include "InstalledVersion.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns "<missing>" when the file cannot be opened, so a missing file fails the comparison
// instead of matching an empty expected content.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class TestInstalledVersion : public QObject {
    Q_OBJECT

private slots:
    void keepsTheRestOfTheFile_data();
    void keepsTheRestOfTheFile();
    void versionsReadBack_data();
    void versionsReadBack();
    void failsWithoutTouchingTheFile();
};

void TestInstalledVersion::keepsTheRestOfTheFile_data()
{
    QTest::addColumn<QByteArray>("before");  // null: no file
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("plain") << QByteArray("[ZARVO24]\nversion=24.0\nurl=ZARVO24\n")
                           << QByteArray("[ZARVO24]\nversion=24.1\nurl=ZARVO24\n");
    // Every byte outside the version line stays as it was: the leading mark, CRLF endings, the
    // comment and the line without "=". Only the version line is rewritten, with the spaces around
    // "=" dropped.
    QTest::newRow("mark, CRLF, stray line, comment")
        << QByteArray("\xEF\xBB\xBF; settings\r\n[ZARVO24]\r\nleft over by hand\r\nversion = 24.0\r\nurl=ZARVO24\r\n")
        << QByteArray("\xEF\xBB\xBF; settings\r\n[ZARVO24]\r\nleft over by hand\r\nversion=24.1\r\nurl=ZARVO24\r\n");
    // Only the version key of the named group changes; a key with the same name in another group
    // is left alone.
    QTest::newRow("another group's version stays") << QByteArray("[Other]\nversion=1\n[ZARVO24]\nversion=24.0\n")
                                                   << QByteArray("[Other]\nversion=1\n[ZARVO24]\nversion=24.1\n");
    // A missing key is added at the top of its group, before url, and a last line without a
    // newline keeps having none.
    QTest::newRow("no version key") << QByteArray("[ZARVO24]\nurl=ZARVO24") << QByteArray("[ZARVO24]\nversion=24.1\nurl=ZARVO24");
    // A missing group is added at the end, and a newline is first added after the earlier last
    // line.
    QTest::newRow("no group") << QByteArray("[Other]\nversion=1") << QByteArray("[Other]\nversion=1\n[ZARVO24]\nversion=24.1\n");
    // An empty file and no file at all give the same content.
    QTest::newRow("empty file") << QByteArray("") << QByteArray("[ZARVO24]\nversion=24.1\n");
    QTest::newRow("no file") << QByteArray() << QByteArray("[ZARVO24]\nversion=24.1\n");
}

void TestInstalledVersion::keepsTheRestOfTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pz.ini"));
    // A null array means no file is written; QByteArray("") is not null, so the "empty file" row
    // does write an empty file.
    if (!before.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    QVERIFY(WriteInstalledVersion(path, QStringLiteral("ZARVO24"), QStringLiteral("24.1")));
    QCOMPARE(Read(path), after);
    // Only pz.ini may remain, so whatever temporary or backup files the write used must be gone
    // afterwards.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"pz.ini"});
}

void TestInstalledVersion::versionsReadBack_data()
{
    // Each value must read back unchanged through QSettings, so whatever escaping the writer uses
    // has to be one that QSettings undoes, including for separators, quotes and blanks.
    QTest::addColumn<QString>("version");
    QTest::newRow("empty") << QString();
    QTest::newRow("comma") << QStringLiteral("24.1, beta");
    QTest::newRow("semicolon and equals") << QStringLiteral("a;b=c");
    QTest::newRow("quotes and backslash") << QStringLiteral("\"24\"\\1");
    QTest::newRow("spaces around") << QStringLiteral(" 24.1 ");
    // The row name marks hex digits that follow the non-Latin text; the value must still read back
    // whole.
    QTest::newRow("Chinese, then hex digits") << QStringLiteral("版本24ab");
    QTest::newRow("tab and newline") << QStringLiteral("24\t1\n2");
}

void TestInstalledVersion::versionsReadBack()
{
    QFETCH(QString, version);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pz.ini"));
    QVERIFY(WriteInstalledVersion(path, QStringLiteral("ZARVO24"), version));
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("ZARVO24/version")).toString(), version);
}

void TestInstalledVersion::failsWithoutTouchingTheFile()
{
    QTemporaryDir dir;
    // A folder where the settings should be cannot be read or replaced.
    const QString path = dir.filePath(QStringLiteral("pz.ini"));
    // A folder is made at the settings path before the write.
    QVERIFY(QDir().mkdir(path));
    QVERIFY(!WriteInstalledVersion(path, QStringLiteral("ZARVO24"), QStringLiteral("24.1")));
    // After the failed write the folder is still there and no file has been made beside it.
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestInstalledVersion)
#include "tst_installedversion.moc"
