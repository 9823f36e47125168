// Reading the server's version file.
#include "VersionFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

// Each call writes to a new file name in the directory because the static counter goes up by one
// per call, so tests never share a file.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& data)
{
    static int count = 0;
    const QString path = dir.filePath(QStringLiteral("pzs%1.ini").arg(++count));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
    return path;
}

// Encodes the text as GBK bytes, so the reader must decode GBK to get the Chinese values back
// unchanged.
QByteArray Gbk(const QString& text) { return QTextCodec::codecForName("GBK")->fromUnicode(text); }

}  // namespace

class TestVersionFile : public QObject {
    Q_OBJECT

private slots:
    void readsGbkGroup();
    void keepsEmptyEntriesAndCommas();
    void missingGroupHasNoVersion();
};

void TestVersionFile::readsGbkGroup()
{
    QTemporaryDir dir;
    // The OTHER group comes first with its own version, so the test shows that only keys from the
    // requested group are read.
    const QString path = WriteFile(dir, Gbk(QStringLiteral("[OTHER]\nversion=1\n[ZARVO24]\nversion=24.1\n"
                                                           "time=2024年5月1日\ncontent=修复吊顶龙骨\n"
                                                           "profiles=a.gsm:sub/b.gsm:../lib/c.lcf\n")));
    const ServerVersion server = ReadVersionFile(path, QStringLiteral("ZARVO24"));
    QCOMPARE(server.version, QStringLiteral("24.1"));
    QCOMPARE(server.time, QStringLiteral("2024年5月1日"));
    QCOMPARE(server.content, QStringLiteral("修复吊顶龙骨"));
    // Profiles are split on colons, and relative paths such as ../lib/c.lcf come back as written.
    QCOMPARE(server.profiles, (QStringList{"a.gsm", "sub/b.gsm", "../lib/c.lcf"}));
}

void TestVersionFile::keepsEmptyEntriesAndCommas()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, Gbk(QStringLiteral("[ZARVO24]\nversion=24.1\ncontent=墙面,地面\n"
                                                           "profiles=a.gsm::b,c.gsm:\n")));
    const ServerVersion server = ReadVersionFile(path, QStringLiteral("ZARVO24"));
    QCOMPARE(server.content, QStringLiteral("墙面,地面"));
    // The empty part between "::" and the one after the trailing colon are kept, and a comma never
    // splits a value.
    QCOMPARE(server.profiles, (QStringList{"a.gsm", "", "b,c.gsm", ""}));
}

void TestVersionFile::missingGroupHasNoVersion()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "[OTHER]\nversion=24.1\n");
    const ServerVersion server = ReadVersionFile(path, QStringLiteral("ZARVO24"));
    QVERIFY(server.version.isEmpty());
    // With the group absent, profiles is one empty string, as splitting an empty value keeps that
    // empty part.
    QCOMPARE(server.profiles, QStringList{QString()});
}

QTEST_GUILESS_MAIN(TestVersionFile)
#include "tst_versionfile.moc"
