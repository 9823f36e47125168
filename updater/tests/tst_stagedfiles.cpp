// Temporary files beside their targets, and replacing the targets all or none.
#include "StagedFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Unlike the journal test's Write, this one makes no folders, so the parent must already exist.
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

// Lists only files, sorted by name, so any temporary file left beside a target shows up.
QStringList Names(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name); }

}  // namespace

class TestStagedFiles : public QObject {
    Q_OBJECT

private slots:
    void tempNeverReusesAName();
    void replaceWholeReplacesOrKeeps();
    void replaceWholeWritesThroughALinkAndRefusesNoFile();
    void freeNamesAvoidTakenAndReserved();
};

void TestStagedFiles::tempNeverReusesAName()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.gsm"));
    // A file already named "a.gsm.part" must be neither reused nor overwritten.
    Write(target + QStringLiteral(".part"), "someone's file");

    // ".part" is taken on disk and ".1.part" is reserved by the second argument, so the first free
    // name is ".2.part".
    auto first = OpenTempBeside(target, {target + QStringLiteral(".1.part")});
    QVERIFY(first);
    QCOMPARE(first->fileName(), target + QStringLiteral(".2.part"));
    QVERIFY(first->isOpen());
    QCOMPARE(Read(target + QStringLiteral(".part")), QByteArray("someone's file"));

    // With no reservation, ".1.part" is free on disk and is chosen, so reservations are not
    // remembered from the earlier call.
    auto second = OpenTempBeside(target, {});
    QVERIFY(second);
    QCOMPARE(second->fileName(), target + QStringLiteral(".1.part"));

    // A target in a missing folder gets no file, and the result tests false.
    QVERIFY(!OpenTempBeside(dir.filePath(QStringLiteral("no-such-folder/a.gsm")), {}));
}

void TestStagedFiles::replaceWholeReplacesOrKeeps()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pz.ini"));
    Write(path, "old");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // A check that refuses the new content leaves the old file, and no temporary one.
    QString checked;
    // The check gets the temporary file's path after the new content is written to it; returning
    // false aborts the replacement.
    QVERIFY(!ReplaceWhole(path, "new", [&](const QString& temp) {
        checked = Read(temp);
        return false;
    }));
    QCOMPARE(checked, QStringLiteral("new"));
    QCOMPARE(Read(path), QByteArray("old"));
    // The refused temporary file has been removed, so only pz.ini remains.
    QCOMPARE(Names(dir), QStringList{"pz.ini"});

    QVERIFY(ReplaceWhole(path, "new"));
    QCOMPARE(Read(path), QByteArray("new"));
    QVERIFY(QFile::permissions(path) & QFile::ExeOwner);
    QCOMPARE(Names(dir), QStringList{"pz.ini"});

    // A file that does not exist yet is made; a folder that does not exist takes nothing.
    QVERIFY(ReplaceWhole(dir.filePath(QStringLiteral("fresh")), "fresh"));
    QCOMPARE(Read(dir.filePath(QStringLiteral("fresh"))), QByteArray("fresh"));
    QVERIFY(!ReplaceWhole(dir.filePath(QStringLiteral("no-such-folder/x")), "x"));
}

// Through a link the file it leads to is replaced (its temporary file beside
// it) and the link stays; through a broken link the file it names is made.
// A pipe, a folder, a broken link into no folder and a loop of links are not
// replaced.
void TestStagedFiles::replaceWholeWritesThroughALinkAndRefusesNoFile()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("real"));
    const QString real = dir.filePath(QStringLiteral("real/pz.ini"));
    const QString link = dir.filePath(QStringLiteral("pz.ini"));
    Write(real, "old");
    // The link is relative: pz.ini in the top folder points to real/pz.ini.
    QVERIFY(QFile::link(QStringLiteral("real/pz.ini"), link));
    QVERIFY(ReplaceWhole(link, "new"));
    // The link is still a link to the same file, not turned into an ordinary file.
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(real).canonicalFilePath());
    QCOMPARE(Read(real), QByteArray("new"));
    // The temporary file was made in real/, beside the file being replaced, and was removed
    // afterwards.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files), QStringList{"pz.ini"});

    const QString broken = dir.filePath(QStringLiteral("broken"));
    const QString middle = dir.filePath(QStringLiteral("real/middle"));
    // This builds a chain broken -> real/middle -> made.ini. The last name is resolved from
    // middle's folder, so the new file lands at real/made.ini and both links stay.
    QVERIFY(QFile::link(QStringLiteral("real/middle"), broken));
    QVERIFY(QFile::link(QStringLiteral("made.ini"), middle));
    QVERIFY(ReplaceWhole(broken, "made"));
    QVERIFY(QFileInfo(broken).isSymLink() && QFileInfo(middle).isSymLink());
    QCOMPARE(Read(dir.filePath(QStringLiteral("real/made.ini"))), QByteArray("made"));
    // System is needed to list middle, because a link whose target is missing is otherwise left
    // out.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::System, QDir::Name),
             (QStringList{"made.ini", "middle", "pz.ini"}));

    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // mkfifo makes a named pipe, which is neither an ordinary file nor a folder.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString intoNoFolder = dir.filePath(QStringLiteral("into-no-folder"));
    QVERIFY(QFile::link(QStringLiteral("no-folder/x.ini"), intoNoFolder));
    const QString loop = dir.filePath(QStringLiteral("loop"));
    QVERIFY(QFile::link(QStringLiteral("loop"), loop));
    // dir.path() is the folder case; each refusal reports its path if it fails.
    for (const QString& path : {pipe, dir.path(), intoNoFolder, loop})
        QVERIFY2(!ReplaceWhole(path, "x"), qPrintable(path));
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    QVERIFY(QFileInfo(intoNoFolder).isSymLink() && QFileInfo(loop).isSymLink());
    // The top folder has gained nothing, so no temporary file was left by the refused
    // replacements.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"broken", "into-no-folder", "loop", "pipe", "pz.ini", "real"}));
}

void TestStagedFiles::freeNamesAvoidTakenAndReserved()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.gsm"));
    Write(target + QStringLiteral(".old"), "someone's file");
    // ".old" is taken on disk and ".1.old" is reserved, so the first free backup name is ".2.old".
    QCOMPARE(FreeNameBeside(target, QStringLiteral(".old"), {target + QStringLiteral(".1.old")}),
             target + QStringLiteral(".2.old"));
}

QTEST_GUILESS_MAIN(TestStagedFiles)
#include "tst_stagedfiles.moc"
