// The update window against a test server on 127.0.0.1: the version check,
// installing, refusing, failing and cancelling.
#include "CheckUpdate.h"
#include "Sandbox.h"
#include "TestServer.h"

#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString kGroup = QStringLiteral("ZARVO24");
const QString kChecking = QStringLiteral("版本检测中，请等待...");
const QString kCheckFailed = QStringLiteral("网络连接超时，请检查网络");
const QString kNetworkError = QStringLiteral("Error|网络异常");
const QString kDone = QStringLiteral("更新提示|更新完成,当前版本为:24.1");
constexpr int kWait = 10000;

template <typename T>
T* Child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

QPushButton* UpdateButton(QWidget* window) { return Child<QPushButton>(window, "pushButton_update"); }
QPushButton* CancelButton(QWidget* window) { return Child<QPushButton>(window, "pushButton_cancel"); }

// The three installed files that failures must leave alone.
void InstallOldFiles(const Sandbox& sandbox)
{
    sandbox.write(QStringLiteral("updateMod/a.gsm"), "old a");
    sandbox.write(QStringLiteral("updateMod/sub/b.gsm"), "old b");
    sandbox.write(QStringLiteral("lib/c.lcf"), "old c");
}

const QString kThreeEntries = QStringLiteral("a.gsm:sub/b.gsm:../lib/c.lcf");

// Runs the event loop through one whole request of our own to the server (on
// a path it does not record), so that whatever the window had set going by
// now has had its turn.
void RoundTrip(TestServer& server)
{
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(
        QUrl(QStringLiteral("http://") + QString::fromLatin1(server.address()) + QStringLiteral("/round-trip")))));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, kWait));
}

// A test's world: a sandbox, a server that offers 24.1 against the installed
// 24.0, and the hooks' recorder.
struct Scene {
    Sandbox sandbox;
    TestServer server;
    Recorder recorder;

    explicit Scene(const QString& profiles = kThreeEntries)
    {
        sandbox.writeSettings(QStringLiteral("24.0"), QString::fromLatin1(server.address()));
        server.route("/ZARVO24/pz.ini", Route{200, VersionFile(QStringLiteral("24.1"), profiles)});
        server.route("/ZARVO24/a.gsm", Route{200, "new a"});
        server.route("/ZARVO24/sub/b.gsm", Route{200, "new b"});
        // Qt's HTTP layer resolves the dot segments of a URL before sending
        // it, as the server would: "ZARVO24/../lib/c.lcf" asks for /lib/c.lcf.
        server.route("/lib/c.lcf", Route{200, "new c"});
    }

    std::unique_ptr<CheckUpdate> open()
    {
        auto window = std::make_unique<CheckUpdate>(kGroup, recorder.hooks(sandbox.app()));
        window->show();
        return window;
    }

    // Opens the window and waits until the update is offered.
    std::unique_ptr<CheckUpdate> offered()
    {
        auto window = open();
        if (!QTest::qWaitFor([&] { return UpdateButton(window.get())->isEnabled(); }, kWait))
            qWarning() << "the update was not offered";
        return window;
    }
};

}  // namespace

class TestCheckUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsChecking();
    void versionCheck_data();
    void versionCheck();
    void cancelDuringCheck();
    void installsEntries_data();
    void installsEntries();
    void emptyListCompletesAtOnce_data();
    void emptyListCompletesAtOnce();
    void emptyFileIsInstalledAndNoted();
    void refusesClimbingEntries_data();
    void refusesClimbingEntries();
    void unwritableTargetStopsBeforeRequests_data();
    void unwritableTargetStopsBeforeRequests();
    void installsThroughALinkAndRefusesNoFile();
    void failedDownloadChangesNothing_data();
    void failedDownloadChangesNothing();
    void cutChunkedAnswerNeverInstalls_data();
    void cutChunkedAnswerNeverInstalls();
    void cancelMidwayChangesNothing();
    void hostRunningBlocksUpdate();
    void progressCountsKiB_data();
    void progressCountsKiB();
    void silentServerFailsAfterTheTimeout_data();
    void silentServerFailsAfterTheTimeout();
    void tricklingServerFailsAsATimeout_data();
    void tricklingServerFailsAsATimeout();
    void settingsWithByteOrderMarkCrlfAndStrayLine();
    void failedInstallRemovesNewFolders();
    void manyFilesUnderAnOpenFileLimit();
    void interruptedInstallIsCompletedOrUndone_data();
    void interruptedInstallIsCompletedOrUndone();
};

void TestCheckUpdate::initTestCase()
{
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        qunsetenv(name);
}

void TestCheckUpdate::startsChecking()
{
    Scene scene;
    auto window = scene.open();
    QCOMPARE(window->windowTitle(), QStringLiteral("更新检测"));
    QCOMPARE(window->minimumSize(), QSize(588, 253));
    QCOMPARE(window->maximumSize(), QSize(588, 253));
    QCOMPARE(Child<QLabel>(window.get(), "label")->text(), kChecking);
    QVERIFY(!Child<QLabel>(window.get(), "label_total")->isVisible());
    QCOMPARE(Child<QProgressBar>(window.get(), "progressBar")->value(), 0);
    QVERIFY(!UpdateButton(window.get())->isEnabled());
    QCOMPARE(UpdateButton(window.get())->text(), QStringLiteral("更新"));
    QVERIFY(CancelButton(window.get())->isEnabled());
    QCOMPARE(CancelButton(window.get())->text(), QStringLiteral("取消"));
}

void TestCheckUpdate::versionCheck_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("withServer");
    QTest::addColumn<Route>("answer");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("exits");
    QTest::addColumn<int>("requests");

    const QByteArray file = VersionFile(QStringLiteral("24.1"), kThreeEntries);
    const QString offered = QStringLiteral("更新时间:2024-05-01\r\n更新内容:修复了吊顶\r\n");
    const QString upToDate = QStringLiteral("更新提示|当前已经是最新版本24.1");
    const QByteArray huge = file + QByteArray(2 * 1024 * 1024, '#');

    QTest::newRow("up to date") << "24.1" << true << Route{200, file} << kChecking << QStringList{upToDate} << 1 << 1;
    QTest::newRow("24.1 against 24.10 is offered") << "24.10" << true << Route{200, file} << offered << QStringList() << 0 << 1;
    QTest::newRow("an older server version is offered")
        << "24.2" << true << Route{200, file} << offered << QStringList() << 0 << 1;
    QTest::newRow("unknown length") << "24.0" << true << Route{200, file, false} << offered << QStringList() << 0 << 1;
    QTest::newRow("no version in the answer")
        << "" << true << Route{200, VersionFile(QString(), kThreeEntries)} << kCheckFailed << QStringList() << 0 << 1;
    QTest::newRow("a page instead of the file")
        << "" << true << Route{200, "<html><body>hello</body></html>"} << kCheckFailed << QStringList() << 0 << 1;
    QTest::newRow("404") << "24.0" << true << Route{404, "missing"} << kCheckFailed << QStringList() << 0 << 1;
    QTest::newRow("500") << "24.0" << true << Route{500, "broken"} << kCheckFailed << QStringList() << 0 << 1;
    QTest::newRow("cut off") << "24.0" << true << Route{200, file, true, false, 20} << kCheckFailed << QStringList() << 0 << 1;
    // Whether a chunked answer came whole is not known; a cut one could list
    // only some of the files.
    QTest::newRow("chunked") << "24.0" << true << Route{200, file, false, true} << kCheckFailed << QStringList() << 0 << 1;
    QTest::newRow("oversized") << "24.0" << true << Route{200, huge} << kCheckFailed << QStringList() << 0 << 1;
    QTest::newRow("oversized without length")
        << "24.0" << true << Route{200, huge, false} << kCheckFailed << QStringList() << 0 << 1;
    QTest::newRow("no server setting") << "24.0" << false << Route{200, file} << kCheckFailed << QStringList() << 0 << 0;
}

void TestCheckUpdate::versionCheck()
{
    QFETCH(QString, installed);
    QFETCH(bool, withServer);
    QFETCH(Route, answer);
    QFETCH(QString, label);
    QFETCH(QStringList, boxes);
    QFETCH(int, exits);
    QFETCH(int, requests);

    Scene scene;
    scene.sandbox.writeSettings(installed, withServer ? QString::fromLatin1(scene.server.address()) : QString());
    scene.server.route("/ZARVO24/pz.ini", answer);
    auto window = scene.open();
    QLabel* text = Child<QLabel>(window.get(), "label");
    QTRY_VERIFY_WITH_TIMEOUT(!scene.recorder.exits.isEmpty() || text->text() != kChecking, kWait);

    QCOMPARE(text->text(), label);
    QCOMPARE(scene.recorder.boxes, boxes);
    QCOMPARE(scene.recorder.exits.size(), exits);
    QCOMPARE(scene.recorder.exits.count(0), exits);
    QCOMPARE(UpdateButton(window.get())->isEnabled(), label == QStringLiteral("更新时间:2024-05-01\r\n更新内容:修复了吊顶\r\n"));
    QCOMPARE(scene.server.requests().size(), requests);
    for (const Request& request : scene.server.requests()) {
        QCOMPARE(request.path, QByteArray("/ZARVO24/pz.ini"));
        QCOMPARE(request.contentType, QByteArray("application/octet-stream"));
    }
    QVERIFY(!QFile::exists(scene.sandbox.app() + QStringLiteral("/pzs.ini")));
    QCOMPARE(scene.sandbox.installedVersion(), installed);
}

void TestCheckUpdate::cancelDuringCheck()
{
    Scene scene;
    scene.server.route("/ZARVO24/pz.ini",
                       Route{200, VersionFile(QStringLiteral("24.1"), kThreeEntries), true, false, -1, 8, 100});
    auto window = scene.open();
    QTRY_COMPARE_WITH_TIMEOUT(scene.server.requests().size(), 1, kWait);
    QTest::mouseClick(CancelButton(window.get()), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(!QFile::exists(scene.sandbox.app() + QStringLiteral("/pzs.ini")));
    // The check's connection closes once the window has given up on it.
    QVERIFY(scene.server.waitIdle());
    RoundTrip(scene.server);
    QVERIFY(scene.recorder.boxes.isEmpty());
    QVERIFY(scene.recorder.exits.isEmpty());
}

void TestCheckUpdate::installsEntries_data()
{
    QTest::addColumn<Route>("shape");  // how the server sends each file

    QTest::newRow("with length") << Route{};
    QTest::newRow("without length") << Route{200, {}, false};
    QTest::newRow("slowly") << Route{200, {}, true, false, -1, 2, 40};
}

void TestCheckUpdate::installsEntries()
{
    QFETCH(Route, shape);

    // The trailing ":" adds an empty entry, which is skipped.
    Scene scene(kThreeEntries + QLatin1Char(':'));
    scene.sandbox.write(QStringLiteral("updateMod/a.gsm"), "old a");
    for (const char* path : {"/ZARVO24/a.gsm", "/ZARVO24/sub/b.gsm", "/lib/c.lcf"}) {
        Route route = shape;
        route.body = QByteArray("new ") + path;
        scene.server.route(path, route);
    }
    // The completion box runs a nested event loop, as a real one does.
    scene.recorder.boxLoopMs = 200;
    auto window = scene.offered();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.exits, QList<int>{0}, kWait);
    QVERIFY(scene.server.waitIdle());
    RoundTrip(scene.server);

    QCOMPARE(scene.recorder.boxes, QStringList{kDone});
    QCOMPARE(scene.recorder.exits, QList<int>{0});
    QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/a.gsm")), QByteArray("new /ZARVO24/a.gsm"));
    QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/sub/b.gsm")), QByteArray("new /ZARVO24/sub/b.gsm"));
    QCOMPARE(scene.sandbox.read(QStringLiteral("lib/c.lcf")), QByteArray("new /lib/c.lcf"));
    QCOMPARE(scene.sandbox.leftovers(), QStringList());
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.1"));
    QCOMPARE(UpdateButton(window.get())->text(), QStringLiteral("完成"));
    QVERIFY(!CancelButton(window.get())->isEnabled());

    // Each file is asked for, and downloaded once. Qt's HTTP layer may send a
    // request again on a new connection when the server closes one right
    // after answering, so the server can see a path twice.
    const QList<QByteArray> paths = scene.server.paths();
    QCOMPARE(QSet<QByteArray>(paths.begin(), paths.end()),
             (QSet<QByteArray>{"/ZARVO24/a.gsm", "/ZARVO24/pz.ini", "/ZARVO24/sub/b.gsm", "/lib/c.lcf"}));
    for (const Request& request : scene.server.requests()) {
        QCOMPARE(request.contentType, QByteArray("application/octet-stream"));
        QCOMPARE(request.acceptEncoding, QByteArray("identity"));
    }

    const QByteArray log = scene.sandbox.log();
    for (const QString& target :
         {scene.sandbox.app() + QStringLiteral("/a.gsm"), scene.sandbox.app() + QStringLiteral("/sub/b.gsm"),
          scene.sandbox.addon() + QStringLiteral("/lib/c.lcf")})
        QVERIFY2(log.count((QStringLiteral("下载文件:") + target + QLatin1Char('\n')).toLocal8Bit()) == 1, log.constData());

    // The next start finds the new version installed.
    window.reset();
    Recorder next;
    CheckUpdate again(kGroup, next.hooks(scene.sandbox.app()));
    QTRY_COMPARE_WITH_TIMEOUT(next.boxes, QStringList{QStringLiteral("更新提示|当前已经是最新版本24.1")}, kWait);
}

void TestCheckUpdate::emptyListCompletesAtOnce_data()
{
    QTest::addColumn<QString>("profiles");
    QTest::newRow("no entries") << QString();
    QTest::newRow("only empty entries") << QStringLiteral("::");
}

void TestCheckUpdate::emptyListCompletesAtOnce()
{
    QFETCH(QString, profiles);
    Scene scene(profiles);
    auto window = scene.offered();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QCOMPARE(scene.recorder.boxes, QStringList{kDone});
    QCOMPARE(scene.recorder.exits, QList<int>{0});
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.1"));
    QCOMPARE(scene.server.requests().size(), 1);
}

void TestCheckUpdate::emptyFileIsInstalledAndNoted()
{
    Scene scene(QStringLiteral("empty.bin"));
    scene.sandbox.write(QStringLiteral("updateMod/empty.bin"), "old");
    scene.server.route("/ZARVO24/empty.bin", Route{200, QByteArray()});
    auto window = scene.offered();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.exits, QList<int>{0}, kWait);

    QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/empty.bin")), QByteArray());
    // The note comes after the requests went out; the log is still open for it.
    QVERIFY(scene.sandbox.log().contains(QStringLiteral("文件大小为0\n").toLocal8Bit()));
}

void TestCheckUpdate::refusesClimbingEntries_data()
{
    QTest::addColumn<QString>("listed");  // as the version file holds it
    QTest::addColumn<QString>("entry");   // as the updater reads it

    QTest::newRow("../../x") << "../../x"
                             << "../../x";
    QTest::newRow("sub/../../../x") << "sub/../../../x"
                                    << "sub/../../../x";
    QTest::newRow("..\\x") << "..\\\\x"
                           << "..\\x";
    QTest::newRow("/etc/x") << "/etc/x"
                            << "/etc/x";
    QTest::newRow("C:/x") << "C:/x"
                          << "/x";
    QTest::newRow("a/./b") << "a/./b"
                           << "a/./b";
    QTest::newRow("sub/") << "sub/"
                          << "sub/";
    QTest::newRow("..") << ".."
                        << "..";
    QTest::newRow("sub//b.gsm") << "sub//b.gsm"
                                << "sub//b.gsm";
}

void TestCheckUpdate::refusesClimbingEntries()
{
    QFETCH(QString, listed);
    QFETCH(QString, entry);

    Scene scene(QStringLiteral("a.gsm:new/d.gsm:") + listed);
    InstallOldFiles(scene.sandbox);
    auto window = scene.offered();
    const auto before = scene.sandbox.snapshot();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    RoundTrip(scene.server);

    QCOMPARE(scene.recorder.boxes, QStringList{QStringLiteral("更新提示|更新文件列表中有无效路径,已停止更新")});
    QVERIFY(scene.sandbox.log().contains((QStringLiteral("无效的文件路径:") + entry + QLatin1Char('\n')).toLocal8Bit()));
    QCOMPARE(scene.server.requests().size(), 1);
    QCOMPARE(scene.sandbox.snapshot(), before);
    QVERIFY(scene.recorder.exits.isEmpty());
    QVERIFY(!UpdateButton(window.get())->isEnabled());
}

void TestCheckUpdate::unwritableTargetStopsBeforeRequests_data()
{
    QTest::addColumn<QString>("profiles");
    QTest::addColumn<QString>("obstacle");  // a folder, a file or a link put in the way

    QTest::newRow("the target is a folder") << "a.gsm:sub/b.gsm:new/d.gsm"
                                            << "folder updateMod/sub/b.gsm";
    QTest::newRow("a folder on the way is a file") << "a.gsm:x/y.gsm"
                                                   << "file updateMod/x";
    QTest::newRow("a link leads out of the add-on") << "a.gsm:evil/y.gsm"
                                                    << "link updateMod/evil";
    QTest::newRow("a broken link leads out of the add-on") << "a.gsm:y.gsm"
                                                           << "broken updateMod/y.gsm";
    QTest::newRow("a new folder comes before the refused target") << "new/deep/d.gsm:../lib/new/e.gsm:sub/b.gsm"
                                                                  << "folder updateMod/sub/b.gsm";
}

void TestCheckUpdate::unwritableTargetStopsBeforeRequests()
{
    QFETCH(QString, profiles);
    QFETCH(QString, obstacle);

    Scene scene(profiles);
    scene.sandbox.write(QStringLiteral("updateMod/a.gsm"), "old a");
    const QString kind = obstacle.section(QLatin1Char(' '), 0, 0);
    const QString path = scene.sandbox.addon() + QLatin1Char('/') + obstacle.section(QLatin1Char(' '), 1);
    QTemporaryDir outside;
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("file"))
        scene.sandbox.write(obstacle.section(QLatin1Char(' '), 1), "a file");
    else if (kind == QLatin1String("broken"))
        QVERIFY(QFile::link(outside.path() + QStringLiteral("/y.gsm"), path));
    else
        QVERIFY(QFile::link(outside.path(), path));
    auto window = scene.offered();
    const auto before = scene.sandbox.snapshot();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    RoundTrip(scene.server);

    QCOMPARE(scene.recorder.boxes, QStringList{QStringLiteral("Error|无法写入更新文件,已停止更新")});
    QCOMPARE(scene.server.requests().size(), 1);
    QCOMPARE(scene.sandbox.snapshot(), before);
    QCOMPARE(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.0"));
}

// An installed file that is a link to a file in the add-on's folder gets the
// new content and stays a link; a broken link there gets the file it names
// made; one that is a pipe stops the update before anything is requested.
void TestCheckUpdate::installsThroughALinkAndRefusesNoFile()
{
    {
        Scene scene;
        scene.sandbox.write(QStringLiteral("lib/real-c.lcf"), "old c");
        QVERIFY(QFile::link(QStringLiteral("real-c.lcf"), scene.sandbox.addon() + QStringLiteral("/lib/c.lcf")));
        QVERIFY(QDir().mkpath(scene.sandbox.addon() + QStringLiteral("/updateMod/sub")));
        QVERIFY(QFile::link(QStringLiteral("made-b.gsm"), scene.sandbox.addon() + QStringLiteral("/updateMod/sub/b.gsm")));
        auto window = scene.offered();
        QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.boxes, QStringList{kDone}, kWait);
        QVERIFY(QFileInfo(scene.sandbox.addon() + QStringLiteral("/lib/c.lcf")).isSymLink());
        QCOMPARE(scene.sandbox.read(QStringLiteral("lib/real-c.lcf")), QByteArray("new c"));
        QVERIFY(QFileInfo(scene.sandbox.addon() + QStringLiteral("/updateMod/sub/b.gsm")).isSymLink());
        QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/sub/made-b.gsm")), QByteArray("new b"));
        QCOMPARE(scene.sandbox.leftovers(), QStringList());
    }
    Scene scene;
    InstallOldFiles(scene.sandbox);
    QFile::remove(scene.sandbox.addon() + QStringLiteral("/lib/c.lcf"));
    QCOMPARE(::mkfifo(QFile::encodeName(scene.sandbox.addon() + QStringLiteral("/lib/c.lcf")).constData(), 0644), 0);
    auto window = scene.offered();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.boxes.size(), 1, kWait);
    QCOMPARE(scene.recorder.boxes, QStringList{QStringLiteral("Error|无法写入更新文件,已停止更新")});
    QVERIFY(!QFileInfo(scene.sandbox.addon() + QStringLiteral("/lib/c.lcf")).isFile());
    QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/a.gsm")), QByteArray("old a"));
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.0"));
}

void TestCheckUpdate::failedDownloadChangesNothing_data()
{
    QTest::addColumn<Route>("third");  // how the server answers for ../lib/c.lcf

    const QByteArray body(1000, 'c');
    QTest::newRow("cut off") << Route{200, body, true, false, 500};
    QTest::newRow("chunked and cut off") << Route{200, body, false, true, 500};
    QTest::newRow("404") << Route{404, "missing"};
    QTest::newRow("500") << Route{500, "broken"};
    QTest::newRow("301") << Route{301, "moved"};
    // Sent packed although asked for as it is: Qt would unpack it and drop its
    // length, so whether it came whole is not known.
    Route packed{200, qCompress(body).mid(4)};
    packed.encoding = "deflate";
    QTest::newRow("packed") << packed;
}

void TestCheckUpdate::failedDownloadChangesNothing()
{
    QFETCH(Route, third);

    // The new folders that two of the files need are never left behind.
    Scene scene(QStringLiteral("new/deep/d.gsm:") + kThreeEntries + QStringLiteral(":../lib/new/e.gsm"));
    InstallOldFiles(scene.sandbox);
    scene.server.route("/ZARVO24/new/deep/d.gsm", Route{200, "new d"});
    scene.server.route("/lib/new/e.gsm", Route{200, "new e"});
    scene.server.route("/ZARVO24/sub/b.gsm", Route{200, QByteArray(4096, 'b'), true, false, -1, 512, 20});
    scene.server.route("/lib/c.lcf", third);
    // The error box stays open a while, as a real one does, while the other
    // downloads could still arrive.
    scene.recorder.boxLoopMs = 400;
    auto window = scene.offered();
    const auto before = scene.sandbox.snapshot();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!scene.recorder.boxes.isEmpty(), kWait);
    // Every other download has been stopped, or has arrived while the box was open.
    QVERIFY(scene.server.waitIdle());
    RoundTrip(scene.server);
    // No download keeps its network manager, which would keep its connection;
    // the one left is the version check's.
    QCOMPARE(window->findChildren<QNetworkAccessManager*>().size(), 1);

    QCOMPARE(scene.recorder.boxes, QStringList{kNetworkError});
    QVERIFY(scene.recorder.exits.isEmpty());
    QCOMPARE(scene.sandbox.snapshot(), before);
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.0"));
    QVERIFY(!UpdateButton(window.get())->isEnabled());

    QTest::mouseClick(CancelButton(window.get()), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(scene.sandbox.snapshot(), before);
}

// A chunked answer cut at each kind of place in its body, up to the last byte
// of its end, and the whole one: Qt's HTTP layer may report a cut one as
// finished without an error, and then it looks no different from the whole.
void TestCheckUpdate::cutChunkedAnswerNeverInstalls_data()
{
    QTest::addColumn<QByteArray>("sent");  // the body as sent before the connection closes

    // The whole body: "4\r\nnew \r\n1;x=y\r\nc\r\n0\r\n\r\n".
    QTest::newRow("before the first chunk") << QByteArray();
    QTest::newRow("in a chunk's size") << QByteArray("4");
    QTest::newRow("in the line end after a size") << QByteArray("4\r");
    QTest::newRow("after a chunk's size") << QByteArray("4\r\n");
    QTest::newRow("in a chunk's data") << QByteArray("4\r\nne");
    QTest::newRow("after a chunk's data") << QByteArray("4\r\nnew ");
    QTest::newRow("in the line end after a chunk") << QByteArray("4\r\nnew \r");
    QTest::newRow("between two chunks") << QByteArray("4\r\nnew \r\n");
    QTest::newRow("in a chunk's extension") << QByteArray("4\r\nnew \r\n1;x");
    QTest::newRow("before the last chunk") << QByteArray("4\r\nnew \r\n1;x=y\r\nc\r\n");
    QTest::newRow("in the last chunk") << QByteArray("4\r\nnew \r\n1;x=y\r\nc\r\n0");
    QTest::newRow("after the last chunk") << QByteArray("4\r\nnew \r\n1;x=y\r\nc\r\n0\r\n");
    QTest::newRow("in the final line end") << QByteArray("4\r\nnew \r\n1;x=y\r\nc\r\n0\r\n\r");
    QTest::newRow("whole") << QByteArray("4\r\nnew \r\n1;x=y\r\nc\r\n0\r\n\r\n");
}

void TestCheckUpdate::cutChunkedAnswerNeverInstalls()
{
    QFETCH(QByteArray, sent);

    Scene scene;
    InstallOldFiles(scene.sandbox);
    // Some cuts leave Qt's HTTP layer waiting on the closed connection until
    // the transfer timeout ends the download.
    scene.recorder.transferTimeoutMs = 4000;
    Route cut;
    cut.raw =
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n" +
        sent;
    scene.server.route("/lib/c.lcf", cut);
    auto window = scene.offered();
    const auto before = scene.sandbox.snapshot();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!scene.recorder.boxes.isEmpty(), kWait);
    QVERIFY(scene.server.waitIdle());
    RoundTrip(scene.server);

    QCOMPARE(scene.recorder.boxes, QStringList{kNetworkError});
    QCOMPARE(scene.sandbox.snapshot(), before);
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.0"));
    QVERIFY(scene.recorder.exits.isEmpty());
}

void TestCheckUpdate::cancelMidwayChangesNothing()
{
    Scene scene;
    InstallOldFiles(scene.sandbox);
    scene.server.route("/ZARVO24/sub/b.gsm", Route{200, QByteArray(256 * 1024, 'b'), true, false, -1, 4096, 20});
    auto window = scene.offered();
    const auto before = scene.sandbox.snapshot();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Child<QProgressBar>(window.get(), "progressBar")->value() > 0, kWait);
    QVERIFY(!scene.sandbox.leftovers().isEmpty());  // the downloads are under way

    QTest::mouseClick(CancelButton(window.get()), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(scene.sandbox.snapshot(), before);
    QVERIFY(scene.server.waitIdle());
    RoundTrip(scene.server);
    QCOMPARE(scene.sandbox.snapshot(), before);
    QVERIFY(scene.recorder.boxes.isEmpty());
    QVERIFY(scene.recorder.exits.isEmpty());
}

void TestCheckUpdate::hostRunningBlocksUpdate()
{
    Scene scene;
    InstallOldFiles(scene.sandbox);
    scene.recorder.hostRunning = true;
    auto window = scene.offered();
    const auto before = scene.sandbox.snapshot();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    RoundTrip(scene.server);

    QCOMPARE(scene.recorder.boxes, QStringList{QStringLiteral("更新提示|请关闭正在运行的ARCHICAD!")});
    QCOMPARE(scene.server.requests().size(), 1);
    QCOMPARE(scene.sandbox.snapshot(), before);
    QVERIFY(UpdateButton(window.get())->isEnabled());

    // Once ARCHICAD is closed the same window updates.
    scene.recorder.hostRunning = false;
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.exits, QList<int>{0}, kWait);
    QCOMPARE(scene.sandbox.read(QStringLiteral("lib/c.lcf")), QByteArray("new c"));
}

void TestCheckUpdate::progressCountsKiB_data()
{
    QTest::addColumn<bool>("withLength");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("total");

    QTest::newRow("with length") << true << 3 * 1024 << QStringLiteral("文件数目:1 已下载:3M  总大小:3M");
    QTest::newRow("without length") << false << 0 << QStringLiteral("文件数目:1 已下载:3M  总大小:0M");
}

void TestCheckUpdate::progressCountsKiB()
{
    QFETCH(bool, withLength);
    QFETCH(int, maximum);
    QFETCH(QString, total);

    Scene scene(QStringLiteral("big.bin"));
    const QByteArray big(3 * 1024 * 1024, 'x');
    // Sent in pieces, so that the first report comes before the end.
    scene.server.route("/ZARVO24/big.bin", Route{200, big, withLength, false, -1, 64 * 1024, 5});
    int barMaximum = -1;
    QString totalText;
    scene.recorder.onBox = [&](QWidget* window) {
        barMaximum = Child<QProgressBar>(window, "progressBar")->maximum();
        totalText = Child<QLabel>(window, "label_total")->text();
    };
    auto window = scene.offered();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.exits, QList<int>{0}, kWait);

    QCOMPARE(barMaximum, maximum);
    QCOMPARE(totalText, total);
    QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/big.bin")), big);
}

void TestCheckUpdate::silentServerFailsAfterTheTimeout_data()
{
    QTest::addColumn<QByteArray>("silentPath");
    QTest::newRow("version check") << QByteArray("/ZARVO24/pz.ini");
    QTest::newRow("download") << QByteArray("/lib/c.lcf");
}

void TestCheckUpdate::silentServerFailsAfterTheTimeout()
{
    QFETCH(QByteArray, silentPath);

    Scene scene;
    InstallOldFiles(scene.sandbox);
    Route silent;
    silent.silent = true;
    scene.server.route(silentPath, silent);
    // The limit holds for the version check too, which must pass when a
    // download is tested: a loaded machine can keep its answer waiting for
    // longer than the short limit the check's own test takes.
    scene.recorder.transferTimeoutMs = silentPath.endsWith("pz.ini") ? 300 : 3000;
    const auto before = scene.sandbox.snapshot();
    auto window = scene.open();
    if (silentPath.endsWith("pz.ini")) {
        QTRY_COMPARE_WITH_TIMEOUT(Child<QLabel>(window.get(), "label")->text(), kCheckFailed, kWait);
        QVERIFY(!UpdateButton(window.get())->isEnabled());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(UpdateButton(window.get())->isEnabled(), kWait);
        QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.boxes, QStringList{kNetworkError}, kWait);
    }
    QCOMPARE(scene.sandbox.snapshot(), before);
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.0"));
}

// A server that keeps sending a little at a time never lets the transfer
// timeout pass: the version check has a limit on its whole exchange, and a
// download fails when a whole window brings less than the floor rate (1 KiB/s);
// either ends as a timeout does. A download above the floor is untouched.
void TestCheckUpdate::tricklingServerFailsAsATimeout_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("piece");
    QTest::addColumn<bool>("fails");
    QTest::newRow("version check, a byte at a time") << QByteArray("/ZARVO24/pz.ini") << 1 << true;
    QTest::newRow("download, a byte at a time") << QByteArray("/lib/c.lcf") << 1 << true;
    QTest::newRow("download above the floor") << QByteArray("/lib/c.lcf") << 512 << false;
}

void TestCheckUpdate::tricklingServerFailsAsATimeout()
{
    QFETCH(QByteArray, path);
    QFETCH(int, piece);
    QFETCH(bool, fails);

    Scene scene;
    InstallOldFiles(scene.sandbox);
    Route trickle;
    trickle.body = path.endsWith("pz.ini") ? VersionFile(QStringLiteral("24.1"), kThreeEntries) : QByteArray(20 * 1024, 'c');
    trickle.piece = piece;
    trickle.intervalMs = 20;  // 50 bytes a second, or 25 KiB
    scene.server.route(path, trickle);
    // Short limits, each only where it is tested, so that a loaded machine
    // does not fail the other exchanges.
    if (path.endsWith("pz.ini"))
        scene.recorder.versionCheckLimitMs = 400;
    else
        scene.recorder.slowWindowMs = 1000;
    const auto before = scene.sandbox.snapshot();
    auto window = scene.open();
    if (path.endsWith("pz.ini")) {
        QTRY_COMPARE_WITH_TIMEOUT(Child<QLabel>(window.get(), "label")->text(), kCheckFailed, kWait);
        QVERIFY(!UpdateButton(window.get())->isEnabled());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(UpdateButton(window.get())->isEnabled(), kWait);
        QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
        if (!fails) {
            QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.boxes, QStringList{kDone}, kWait);
            QCOMPARE(scene.sandbox.read(QStringLiteral("lib/c.lcf")), trickle.body);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.boxes, QStringList{kNetworkError}, kWait);
    }
    QCOMPARE(scene.sandbox.snapshot(), before);
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.0"));
}

void TestCheckUpdate::settingsWithByteOrderMarkCrlfAndStrayLine()
{
    Scene scene;
    scene.sandbox.write(
        QStringLiteral("updateMod/pz.ini"),
        "\xEF\xBB\xBF[ZARVO24]\r\nversion=24.0\r\nleft over by hand\r\nurl=ZARVO24\r\nserver=" + scene.server.address() + "\r\n");
    auto window = scene.offered();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.exits, QList<int>{0}, kWait);
    QCOMPARE(scene.recorder.boxes, QStringList{kDone});
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.1"));
    QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/a.gsm")), QByteArray("new a"));
    // Only the version's line changed: the mark, the line ends and the stray line stay.
    QCOMPARE(
        scene.sandbox.read(QStringLiteral("updateMod/pz.ini")),
        "\xEF\xBB\xBF[ZARVO24]\r\nversion=24.1\r\nleft over by hand\r\nurl=ZARVO24\r\nserver=" + scene.server.address() + "\r\n");
    QCOMPARE(scene.sandbox.leftovers(), QStringList());
}

void TestCheckUpdate::failedInstallRemovesNewFolders()
{
    // While the last file downloads, a folder appears where it is to go: the
    // install fails after it has made the new folders and placed a file.
    Scene scene(QStringLiteral("new/deep/d.gsm:a.gsm:../lib/c.lcf"));
    InstallOldFiles(scene.sandbox);
    scene.server.route("/ZARVO24/new/deep/d.gsm", Route{200, "new d"});
    scene.server.route("/lib/c.lcf", Route{200, QByteArray(8192, 'c'), true, false, -1, 512, 50});
    scene.recorder.parallelDownloads = 1;
    auto window = scene.offered();
    auto before = scene.sandbox.snapshot();
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(scene.server.paths().contains("/lib/c.lcf"), kWait);
    QVERIFY(QFile::remove(scene.sandbox.addon() + QStringLiteral("/lib/c.lcf")));
    QVERIFY(QDir().mkpath(scene.sandbox.addon() + QStringLiteral("/lib/c.lcf")));
    before.remove(QStringLiteral("lib/c.lcf"));
    before.insert(QStringLiteral("lib/c.lcf/"), QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(!scene.recorder.boxes.isEmpty(), kWait);

    QCOMPARE(scene.recorder.boxes, QStringList{QStringLiteral("Error|无法替换文件,已恢复原文件")});
    QCOMPARE(scene.sandbox.snapshot(), before);
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.0"));
    QVERIFY(scene.recorder.exits.isEmpty());
}

void TestCheckUpdate::manyFilesUnderAnOpenFileLimit()
{
    // Hundreds of files with room for a few dozen more open files than the
    // test already holds: only a few downloads may be open at a time.
    constexpr int kFiles = 300;
    QStringList entries;
    Scene scene;
    for (int i = 0; i < kFiles; ++i) {
        const QString entry = QStringLiteral("many/f%1.bin").arg(i);
        entries.append(entry);
        scene.server.route("/ZARVO24/" + entry.toLatin1(), Route{200, "file " + QByteArray::number(i)});
    }
    scene.server.route("/ZARVO24/pz.ini", Route{200, VersionFile(QStringLiteral("24.1"), entries.join(':'))});
    scene.server.setConnectionLimit(kFiles + 16);
    auto window = scene.offered();

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_NOFILE, &saved) == 0);
    const rlim_t open =
        rlim_t(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
    rlimit lowered = saved;
    lowered.rlim_cur = std::min<rlim_t>(saved.rlim_cur, open + 64);
    QVERIFY(setrlimit(RLIMIT_NOFILE, &lowered) == 0);
    QTest::mouseClick(UpdateButton(window.get()), Qt::LeftButton);
    const bool ended = QTest::qWaitFor([&] { return !scene.recorder.boxes.isEmpty(); }, 60000);
    setrlimit(RLIMIT_NOFILE, &saved);

    QVERIFY(ended);
    QCOMPARE(scene.recorder.boxes, QStringList{kDone});
    for (int i = 0; i < kFiles; i += 57)
        QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/many/f%1.bin").arg(i)), "file " + QByteArray::number(i));
    QCOMPARE(QDir(scene.sandbox.app() + QStringLiteral("/many")).entryList(QDir::Files).size(), kFiles);
    QCOMPARE(scene.sandbox.leftovers(), QStringList());
    QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.1"));
}

void TestCheckUpdate::interruptedInstallIsCompletedOrUndone_data()
{
    QTest::addColumn<bool>("downloadLost");
    QTest::newRow("every new file at hand: completed") << false;
    QTest::newRow("a downloaded file gone: undone") << true;
}

void TestCheckUpdate::interruptedInstallIsCompletedOrUndone()
{
    QFETCH(bool, downloadLost);

    // The disk as a kill left it halfway through installing 24.1: a.gsm is
    // in place with its backup beside it, the folder "new" is made, new/d.gsm
    // and ../lib/c.lcf still wait as downloaded files.
    Scene scene;
    InstallOldFiles(scene.sandbox);
    const auto old = scene.sandbox.snapshot();
    QFile fixture(QStringLiteral(TAVRIK_FIXTURES "/interrupted-install.journal"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    scene.sandbox.write(QStringLiteral("updateMod/install.journal"), fixture.readAll());
    scene.sandbox.write(QStringLiteral("updateMod/a.gsm"), "new a");
    scene.sandbox.write(QStringLiteral("updateMod/a.gsm.old"), "old a");
    QVERIFY(QDir().mkpath(scene.sandbox.app() + QStringLiteral("/new")));
    if (!downloadLost)
        scene.sandbox.write(QStringLiteral("updateMod/d.gsm.part"), "new d");
    scene.sandbox.write(QStringLiteral("lib/c.lcf.part"), "new c");

    auto window = scene.open();
    if (downloadLost) {
        QTRY_VERIFY_WITH_TIMEOUT(UpdateButton(window.get())->isEnabled(), kWait);
        QCOMPARE(scene.sandbox.snapshot(), old);
        QCOMPARE(scene.sandbox.installedVersion(), QStringLiteral("24.0"));
        QVERIFY(scene.sandbox.log().contains(QStringLiteral("已撤销上次中断的安装").toLocal8Bit()));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.boxes, QStringList{QStringLiteral("更新提示|当前已经是最新版本24.1")}, kWait);
    QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/a.gsm")), QByteArray("new a"));
    QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/new/d.gsm")), QByteArray("new d"));
    QCOMPARE(scene.sandbox.read(QStringLiteral("lib/c.lcf")), QByteArray("new c"));
    QCOMPARE(scene.sandbox.read(QStringLiteral("updateMod/sub/b.gsm")), QByteArray("old b"));
    QCOMPARE(scene.sandbox.leftovers(), QStringList());
    QVERIFY(!QFile::exists(scene.sandbox.app() + QStringLiteral("/install.journal")));
    QVERIFY(scene.sandbox.log().contains(QStringLiteral("已完成上次中断的安装").toLocal8Bit()));
}

QTEST_MAIN(TestCheckUpdate)
#include "tst_checkupdate.moc"
