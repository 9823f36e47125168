// Where entries of the server's file list land, and which are refused.
#include "EntryPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks ResolveEntry on strings alone, and LocalPathFor against a real temporary folder tree in
// which folders are created and links and files already on disk matter.
class TestEntryPath : public QObject {
    Q_OBJECT

private slots:
    void resolves_data();
    void resolves();
    void localPathCreatesFolders();
    void localPathRefusesWhatLeadsOut();
};

void TestEntryPath::resolves_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("path");  // empty: refused

    // The updater's folder lies one level below the add-on folder, so one leading ".." stays
    // inside the add-on and two lead out of it.
    const QString app = QStringLiteral("/r/Add-Ons/ZARVO-Add-Ons/updateMod");
    const QString addon = QStringLiteral("/r/Add-Ons/ZARVO-Add-Ons");
    QTest::newRow("plain") << "a.gsm" << app + "/a.gsm";
    QTest::newRow("sub-folder") << "sub/b.gsm" << app + "/sub/b.gsm";
    // One ".." climbs from updateMod to the add-on folder, which is still allowed, so the file
    // lands in a lib folder beside the updater's folder.
    QTest::newRow("beside the updater") << "../lib/c.lcf" << addon + "/lib/c.lcf";
    // The whole path is judged after resolving: sub/../.. reaches the add-on folder and updateMod
    // leads back down, so the entry is accepted even though it passes through the add-on folder.
    QTest::newRow("climbs back in") << "sub/../../updateMod/a.gsm" << app + "/a.gsm";
    QTest::newRow("Chinese name") << "图库/门.gsm" << app + "/图库/门.gsm";
    // "...gsm" is one name and not a ".." segment, so it is accepted like any other file name.
    QTest::newRow("dots in a name") << "...gsm" << app + "/...gsm";

    // From here on every row is refused; an empty entry names no file.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("out of the add-on") << "../../x"
                                       << "";
    QTest::newRow("out through a sub-folder") << "sub/../../../x"
                                              << "";
    // Resolving to either folder itself is refused: ".." gives the add-on folder and "sub/.."
    // gives the updater's folder, so only names strictly below them pass.
    QTest::newRow("the add-on folder itself") << ".."
                                              << "";
    QTest::newRow("the updater folder") << "sub/.."
                                        << "";
    // A backslash is refused anywhere in the entry, not only in front of "..", so "/" is the only
    // separator an entry may use.
    QTest::newRow("backslash") << "..\\x"
                               << "";
    QTest::newRow("backslash inside") << "sub\\b.gsm"
                                      << "";
    // Absolute forms, both a leading slash and a drive letter, are refused rather than joined onto
    // the updater's folder.
    QTest::newRow("leading slash") << "/etc/x"
                                   << "";
    QTest::newRow("drive") << "C:/x"
                           << "";
    // "." segments, empty segments and a trailing slash are refused even though ".." is accepted,
    // so each segment must be a name or "..".
    QTest::newRow("dot segment") << "a/./b"
                                 << "";
    QTest::newRow("lone dot") << "."
                              << "";
    QTest::newRow("trailing slash") << "sub/"
                                    << "";
    QTest::newRow("double slash") << "sub//b.gsm"
                                  << "";
    // Control characters are refused, including DEL and the C1 range, not only those below a
    // space.
    QTest::newRow("tab") << "a\tb"
                         << "";
    QTest::newRow("newline") << "a\nb"
                             << "";
    QTest::newRow("delete") << QStringLiteral(
                                   "a\x7f"
                                   "b")
                            << "";
    QTest::newRow("C1 control") << QString(QStringLiteral("a") + QChar(0x85) + QStringLiteral("b")) << "";
}

void TestEntryPath::resolves()
{
    QFETCH(QString, entry);
    QFETCH(QString, path);
    // Every row is checked twice, once with and once without a trailing slash on the updater's
    // folder, and both must give the same path.
    QCOMPARE(ResolveEntry(QStringLiteral("/r/Add-Ons/ZARVO-Add-Ons/updateMod"), entry), path);
    // A trailing separator on the updater's folder changes nothing.
    QCOMPARE(ResolveEntry(QStringLiteral("/r/Add-Ons/ZARVO-Add-Ons/updateMod/"), entry), path);
}

void TestEntryPath::localPathCreatesFolders()
{
    // The temporary folder and everything made under it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString app = dir.path() + QStringLiteral("/addon/updateMod");
    QVERIFY(QDir().mkpath(app));

    QCOMPARE(LocalPathFor(app, QStringLiteral("a.gsm")), app + QStringLiteral("/a.gsm"));
    QCOMPARE(LocalPathFor(app, QStringLiteral("sub/deep/b.gsm")), app + QStringLiteral("/sub/deep/b.gsm"));
    // A ".." entry gets its folder made beside updateMod, inside the add-on folder.
    QCOMPARE(LocalPathFor(app, QStringLiteral("../lib/c.lcf")), dir.path() + QStringLiteral("/addon/lib/c.lcf"));
    QVERIFY(QFileInfo(app + QStringLiteral("/sub/deep")).isDir());
    QVERIFY(QFileInfo(dir.path() + QStringLiteral("/addon/lib")).isDir());
    QVERIFY(!QFile::exists(app + QStringLiteral("/a.gsm")));  // files are not made here
}

void TestEntryPath::localPathRefusesWhatLeadsOut()
{
    QTemporaryDir dir;
    const QString addon = dir.path() + QStringLiteral("/addon");
    const QString app = addon + QStringLiteral("/updateMod");
    QVERIFY(QDir().mkpath(app));
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/outside")));
    // "evil" is a link inside the updater's folder that leads to a folder outside the add-on, so
    // entries through it look inside as strings but are not inside on disk.
    QVERIFY(QFile::link(dir.path() + QStringLiteral("/outside"), app + QStringLiteral("/evil")));
    // "plain" is an ordinary file, so "plain/x" cannot get a folder made at that path and must be
    // refused.
    QFile file(app + QStringLiteral("/plain"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QCOMPARE(LocalPathFor(app, QStringLiteral("evil/x")), QString());
    QCOMPARE(LocalPathFor(app, QStringLiteral("evil/deeper/x")), QString());
    QCOMPARE(LocalPathFor(app, QStringLiteral("plain/x")), QString());
    QCOMPARE(LocalPathFor(app, QStringLiteral("../../x")), QString());
    QCOMPARE(LocalPathFor(app, QStringLiteral("new/../../../x")), QString());
    QVERIFY(!QFile::exists(app + QStringLiteral("/new")));
    // Nothing may have been written through the link, and the temporary root must hold only the
    // two folders made above.
    QCOMPARE(QDir(dir.path() + QStringLiteral("/outside")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{QStringLiteral("addon"), QStringLiteral("outside")}));
}

QTEST_GUILESS_MAIN(TestEntryPath)
#include "tst_entrypath.moc"
