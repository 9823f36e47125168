// Temporary files beside their targets, and replacing the targets all or none.
#include "StagedFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void Write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(data);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Names(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TestStagedFiles : public QObject {
    Q_OBJECT

private slots:
    void tempNeverReusesAName();
    void replacesEveryTarget();
    void failedReplaceRestoresEveryTarget();
};

void TestStagedFiles::tempNeverReusesAName()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.gsm"));
    Write(target + QStringLiteral(".part"), "someone's file");

    auto first = OpenTempBeside(target, {target + QStringLiteral(".1.part")});
    QVERIFY(first);
    QCOMPARE(first->fileName(), target + QStringLiteral(".2.part"));
    QVERIFY(first->isOpen());
    QCOMPARE(Read(target + QStringLiteral(".part")), QByteArray("someone's file"));

    auto second = OpenTempBeside(target, {});
    QVERIFY(second);
    QCOMPARE(second->fileName(), target + QStringLiteral(".1.part"));

    QVERIFY(!OpenTempBeside(dir.filePath(QStringLiteral("no-such-folder/a.gsm")), {}));
}

void TestStagedFiles::replacesEveryTarget()
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.bin"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.bin"));
    Write(old, "old");
    QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                           | QFile::WriteUser | QFile::ExeUser));
    Write(old + QStringLiteral(".part"), "new old");
    Write(fresh + QStringLiteral(".part"), "new fresh");

    QString failed;
    QVERIFY(ReplaceTargets({{old + QStringLiteral(".part"), old}, {fresh + QStringLiteral(".part"), fresh}}, &failed));
    QCOMPARE(Read(old), QByteArray("new old"));
    QCOMPARE(Read(fresh), QByteArray("new fresh"));
    QVERIFY(QFile::permissions(old) & QFile::ExeOwner);  // an installed program stays runnable
    QCOMPARE(Names(dir), (QStringList{"fresh.bin", "old.bin"}));
}

void TestStagedFiles::failedReplaceRestoresEveryTarget()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.gsm"));
    const QString b = dir.filePath(QStringLiteral("b.gsm"));
    const QString c = dir.filePath(QStringLiteral("c.gsm"));
    Write(a, "old a");
    Write(b, "old b");
    Write(a + QStringLiteral(".part"), "new a");
    Write(b + QStringLiteral(".part"), "new b");
    // c.gsm's temporary file has vanished, so the third move fails.

    QString failed;
    QVERIFY(!ReplaceTargets({{a + QStringLiteral(".part"), a},
                             {b + QStringLiteral(".part"), b},
                             {c + QStringLiteral(".part"), c}},
                            &failed));
    QCOMPARE(failed, c);
    QCOMPARE(Read(a), QByteArray("old a"));
    QCOMPARE(Read(b), QByteArray("old b"));
    QCOMPARE(Read(a + QStringLiteral(".part")), QByteArray("new a"));
    QCOMPARE(Names(dir), (QStringList{"a.gsm", "a.gsm.part", "b.gsm", "b.gsm.part"}));
}

QTEST_GUILESS_MAIN(TestStagedFiles)
#include "tst_stagedfiles.moc"
