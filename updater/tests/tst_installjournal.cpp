// Installing the downloaded files under a journal, and finishing or undoing
// an install that a kill cut short.
#include "InstallJournal.h"
#include "InstalledVersion.h"

#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Registering Recovery lets it be a QTest data column, which recovers_data uses.
Q_DECLARE_METATYPE(Recovery)

namespace {

void Write(const QString& path, const QByteArray& data)
{
    // Parent folders are made first because the scene writes into lib/, which does not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(data);
}

// Returns "<missing>" when the file cannot be opened, so a missing file never matches an expected
// content.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An add-on folder with three installed files and the downloads of 24.1:
// a.gsm replaces a file, new/d.gsm needs a new folder, ../lib/c.lcf lies
// beside the updater's folder.
struct Scene {
    // Members are initialised in declaration order, so dir must come first: addon, app and journal
    // are built from its path.
    QTemporaryDir dir;
    QString addon = dir.path() + QStringLiteral("/addon");
    QString app = addon + QStringLiteral("/updateMod");
    QString journal = app + QStringLiteral("/install.journal");
    InstallPlan plan;

    Scene()
    {
        Write(app + QStringLiteral("/pz.ini"), "[ZARVO24]\nversion=24.0\nurl=ZARVO24\n");
        Write(app + QStringLiteral("/a.gsm"), "old a");
        // a.gsm gets the owner's execute bit; the checks after an install and after a rollback
        // require that bit on whichever a.gsm ends up in place, so the install must carry
        // permissions over to the file it places.
        QFile::setPermissions(app + QStringLiteral("/a.gsm"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Write(addon + QStringLiteral("/lib/c.lcf"), "old c");
        // The downloads lie beside their targets as ".part" files; d.gsm.part sits in updateMod
        // although its target is in the new folder, which does not exist yet.
        Write(app + QStringLiteral("/a.gsm.part"), "new a");
        Write(app + QStringLiteral("/d.gsm.part"), "new d");
        Write(addon + QStringLiteral("/lib/c.lcf.part"), "new c");
        plan.settings = app + QStringLiteral("/pz.ini");
        plan.group = QStringLiteral("ZARVO24");
        plan.version = QStringLiteral("24.1");
        // The install must create the folders listed here; "new" must not exist beforehand.
        plan.folders = QStringList{app + QStringLiteral("/new")};
        // Each step is download, target and backup; d.gsm has an empty backup because it replaces
        // no file.
        plan.steps = {
            {app + QStringLiteral("/a.gsm.part"), app + QStringLiteral("/a.gsm"), app + QStringLiteral("/a.gsm.old")},
            {app + QStringLiteral("/d.gsm.part"), app + QStringLiteral("/new/d.gsm"), QString()},
            {addon + QStringLiteral("/lib/c.lcf.part"), addon + QStringLiteral("/lib/c.lcf"),
             addon + QStringLiteral("/lib/c.lcf.old")},
        };
    }

    QString version() const
    {
        // Reads the version through QSettings, so any valid form of the written line counts.
        return QSettings(plan.settings, QSettings::IniFormat).value(QStringLiteral("ZARVO24/version")).toString();
    }

    // Every file and folder below the add-on's folder, as "path" or "path/".
    QStringList entries() const
    {
        QStringList result;
        // Hidden entries are included so that leftover files whose names start with a dot also
        // show up.
        QDirIterator it(addon, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Folders get a trailing "/" so that a folder and a file with the same path do not
            // compare equal.
            result.append(QDir(addon).relativeFilePath(path) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString()));
        }
        // Sorting makes the result independent of the iterator's order.
        result.sort();
        return result;
    }

    void expectInstalled() const
    {
        QCOMPARE(Read(app + QStringLiteral("/a.gsm")), QByteArray("new a"));
        QCOMPARE(Read(app + QStringLiteral("/new/d.gsm")), QByteArray("new d"));
        QCOMPARE(Read(addon + QStringLiteral("/lib/c.lcf")), QByteArray("new c"));
        QCOMPARE(version(), QStringLiteral("24.1"));
        // The list holds no ".old", ".part" or journal file, so a finished install must leave no
        // backups, downloads or journal behind.
        QCOMPARE(entries(), (QStringList{"lib/", "lib/c.lcf", "updateMod/", "updateMod/a.gsm", "updateMod/new/",
                                         "updateMod/new/d.gsm", "updateMod/pz.ini"}));
    }

    // As before the update; `temps` when the downloaded files are still there.
    void expectOld(bool temps) const
    {
        QCOMPARE(Read(app + QStringLiteral("/a.gsm")), QByteArray("old a"));
        QCOMPARE(Read(addon + QStringLiteral("/lib/c.lcf")), QByteArray("old c"));
        QCOMPARE(version(), QStringLiteral("24.0"));
        // The new folder and the journal are absent here as well, so an undone install must remove
        // both.
        QStringList expected{"lib/", "lib/c.lcf", "updateMod/", "updateMod/a.gsm", "updateMod/pz.ini"};
        // A failed or unreadable install keeps the downloads in place, while a rollback during
        // recovery removes them.
        if (temps)
            expected << "lib/c.lcf.part"
                     << "updateMod/a.gsm.part"
                     << "updateMod/d.gsm.part";
        expected.sort();
        QCOMPARE(entries(), expected);
    }
};

}  // namespace

class TestInstallJournal : public QObject {
    Q_OBJECT

private slots:
    void installsEverything();
    void failedInstallPutsEverythingBack_data();
    void failedInstallPutsEverythingBack();
    void journalReadsBack();
    void recovers_data();
    void recovers();
};

void TestInstallJournal::installsEverything()
{
    Scene scene;
    // Receives the path that could not be written when the install fails.
    QString failed;
    QVERIFY(RunInstall(scene.journal, scene.plan, &failed));
    scene.expectInstalled();
    QVERIFY(QFile::permissions(scene.app + QStringLiteral("/a.gsm")) & QFile::ExeOwner);
    // A finished install leaves no journal, so a later recovery finds nothing to do.
    QCOMPARE(RecoverInstall(scene.journal), Recovery::None);
}

void TestInstallJournal::failedInstallPutsEverythingBack_data()
{
    QTest::addColumn<QString>("obstacle");  // made a folder before the install
    // A folder at lib/c.lcf makes the last placement fail after a.gsm and d.gsm are already in
    // place, so both must be undone.
    QTest::newRow("a folder where the last file goes") << "lib/c.lcf";
    // A folder at pz.ini makes the version write fail after every file is placed, so the whole
    // install must be undone.
    QTest::newRow("the settings cannot be written") << "updateMod/pz.ini";
}

void TestInstallJournal::failedInstallPutsEverythingBack()
{
    QFETCH(QString, obstacle);
    Scene scene;
    const QString path = scene.addon + QLatin1Char('/') + obstacle;
    // The original content is kept so that the obstacle can be swapped back for the file before
    // comparing.
    const QByteArray kept = Read(path);
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));

    QString failed;
    QVERIFY(!RunInstall(scene.journal, scene.plan, &failed));
    // failed names exactly the path that blocked the install.
    QCOMPARE(failed, path);
    // The obstacle folder is removed and the old file written back, so expectOld checks only what
    // the install left in every other place.
    QVERIFY(QDir().rmdir(path));
    Write(path, kept);
    scene.expectOld(true);
    // The download of a.gsm is back under its ".part" name with its content intact after the
    // rollback.
    QCOMPARE(Read(scene.app + QStringLiteral("/a.gsm.part")), QByteArray("new a"));
    QVERIFY(QFile::permissions(scene.app + QStringLiteral("/a.gsm")) & QFile::ExeOwner);
}

void TestInstallJournal::journalReadsBack()
{
    Scene scene;
    // Quotes and non-Latin characters in the version test the journal's escaping.
    scene.plan.version = QStringLiteral("24.1 \"测试\"");
    // JournalText only builds the text; the test writes the file itself.
    Write(scene.journal, JournalText(scene.journal, scene.plan));
    // The journal names its files relative to its own folder.
    QVERIFY(!Read(scene.journal).contains(scene.dir.path().toUtf8()));
    InstallPlan read;
    // Paths come back absolute and equal to the plan's, resolved against the journal's folder.
    QVERIFY(ReadJournal(scene.journal, &read));
    QCOMPARE(read.settings, scene.plan.settings);
    QCOMPARE(read.group, scene.plan.group);
    QCOMPARE(read.version, scene.plan.version);
    QCOMPARE(read.folders, scene.plan.folders);
    QCOMPARE(read.steps.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read.steps[i].temp, scene.plan.steps[i].temp);
        QCOMPARE(read.steps[i].target, scene.plan.steps[i].target);
        QCOMPARE(read.steps[i].backup, scene.plan.steps[i].backup);
    }
}

// The moves of the install in their order, the version last.
enum Move { MakeFolder, AsideA, PlaceA, PlaceD, AsideC, PlaceC, WriteVersion, kMoves };

void Apply(const Scene& scene, int moves)
{
    const auto& steps = scene.plan.steps;
    for (int move = 0; move < moves; ++move) {
        switch (Move(move)) {
            case MakeFolder: QVERIFY(QDir().mkdir(scene.plan.folders[0])); break;
            case AsideA: QVERIFY(QFile::rename(steps[0].target, steps[0].backup)); break;
            case PlaceA: QVERIFY(QFile::rename(steps[0].temp, steps[0].target)); break;
            case PlaceD: QVERIFY(QFile::rename(steps[1].temp, steps[1].target)); break;
            case AsideC: QVERIFY(QFile::rename(steps[2].target, steps[2].backup)); break;
            case PlaceC: QVERIFY(QFile::rename(steps[2].temp, steps[2].target)); break;
            case WriteVersion:
                QVERIFY(WriteInstalledVersion(scene.plan.settings, QStringLiteral("ZARVO24"), QStringLiteral("24.1")));
                break;
            // kMoves is never reached inside the loop; it is listed to keep the switch complete.
            case kMoves: break;
        }
    }
}

void TestInstallJournal::recovers_data()
{
    QTest::addColumn<int>("moves");     // how far the install had come
    QTest::addColumn<int>("lost");      // the step whose downloaded file vanished, or -1
    QTest::addColumn<bool>("garbled");  // the journal cannot be read
    QTest::addColumn<Recovery>("recovery");

    // While every download still exists, recovery completes the install wherever the kill fell,
    // even after the version was written.
    QTest::newRow("killed before the first move") << 0 << -1 << false << Recovery::Completed;
    QTest::newRow("killed with a.gsm moved aside") << int(AsideA) + 1 << -1 << false << Recovery::Completed;
    QTest::newRow("killed with a.gsm in place") << int(PlaceA) + 1 << -1 << false << Recovery::Completed;
    QTest::newRow("killed with c.lcf moved aside") << int(AsideC) + 1 << -1 << false << Recovery::Completed;
    QTest::newRow("killed before the version") << int(PlaceC) + 1 << -1 << false << Recovery::Completed;
    // kMoves equals 7, so every move including the version write has been applied.
    QTest::newRow("killed after the version") << int(kMoves) << -1 << false << Recovery::Completed;
    // Three moves made and d.gsm.part gone: recovery cannot complete, so it must put the old a.gsm
    // back from its backup, remove the new folder, and remove the remaining downloads, because
    // expectOld(false) expects no ".part" files.
    QTest::newRow("d.gsm's download gone") << int(PlaceA) + 1 << 1 << false << Recovery::RolledBack;
    QTest::newRow("c.lcf's download gone, nothing moved") << 0 << 2 << false << Recovery::RolledBack;
    // An unreadable journal touches nothing, so the downloads remain and expectOld(true) applies.
    QTest::newRow("journal garbled") << 0 << -1 << true << Recovery::Unreadable;
}

void TestInstallJournal::recovers()
{
    QFETCH(int, moves);
    QFETCH(int, lost);
    QFETCH(bool, garbled);
    QFETCH(Recovery, recovery);

    Scene scene;
    // A garbled run writes a cut-off journal text instead of a real one.
    Write(scene.journal, garbled ? QByteArray("{\"format\": \"Tavrik install jou") : JournalText(scene.journal, scene.plan));
    Apply(scene, moves);
    // Removing one step's download makes completing the install impossible.
    if (lost >= 0)
        QVERIFY(QFile::remove(scene.plan.steps[lost].temp));

    QCOMPARE(RecoverInstall(scene.journal), recovery);
    // The journal is removed whatever the outcome, even when it could not be read.
    QVERIFY(!QFile::exists(scene.journal));
    if (recovery == Recovery::Completed)
        scene.expectInstalled();
    else
        scene.expectOld(garbled);
    // A second recovery right after finds no journal and reports None.
    QCOMPARE(RecoverInstall(scene.journal), Recovery::None);
}

QTEST_GUILESS_MAIN(TestInstallJournal)
#include "tst_installjournal.moc"
