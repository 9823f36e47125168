// The server setting and the request URLs built from it.
#include "UpdateUrl.h"

#include <QtTest>

class TestUpdateUrl : public QObject {
    Q_OBJECT

private slots:
    void server_data();
    void server();
    void requests_data();
    void requests();
};

void TestUpdateUrl::server_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("url");  // empty: no valid server

    // A bare host gets the http scheme and port 8080.
    QTest::newRow("host") << "updates.example"
                          << "http://updates.example:8080";
    QTest::newRow("host and port") << "127.0.0.1:39001"
                                   << "http://127.0.0.1:39001";
    // Blanks around the setting are trimmed before parsing.
    QTest::newRow("blanks around") << "  127.0.0.1:39001 "
                                   << "http://127.0.0.1:39001";
    // An IPv6 address in brackets keeps its brackets in the URL.
    QTest::newRow("IPv6") << "[::1]:39001"
                          << "http://[::1]:39001";
    QTest::newRow("empty") << ""
                           << "";
    // A port above 65535 makes the setting invalid.
    QTest::newRow("bad port") << "host:99999"
                              << "";
    QTest::newRow("port not a number") << "host:abc"
                                       << "";
    // A path, user information or a query is refused, so the setting can name only a host and a
    // port.
    QTest::newRow("with a path") << "host/evil"
                                 << "";
    QTest::newRow("with user") << "user@host"
                               << "";
    QTest::newRow("with a query") << "host?x=1"
                                  << "";
}

void TestUpdateUrl::server()
{
    QFETCH(QString, setting);
    QFETCH(QString, url);
    const QUrl result = ServerUrl(setting);
    // An invalid result is compared as an empty string, which the empty url column stands for.
    QCOMPARE(result.isValid() ? result.toString() : QString(), url);
}

void TestUpdateUrl::requests_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("url");

    QTest::newRow("version file") << "ZARVO24"
                                  << "pz.ini" << QByteArray("http://127.0.0.1:8080/ZARVO24/pz.ini");
    // Slashes at either end of the folder are dropped, so no doubled or trailing slash reaches the
    // URL.
    QTest::newRow("folder with slashes") << "/soft/ZARVO24/"
                                         << "pz.ini" << QByteArray("http://127.0.0.1:8080/soft/ZARVO24/pz.ini");
    // ".." is sent as written and not collapsed, so the server is asked for the entry exactly as
    // it was listed.
    QTest::newRow("climbing kept") << "ZARVO24"
                                   << "../lib/c.lcf" << QByteArray("http://127.0.0.1:8080/ZARVO24/../lib/c.lcf");
    // Space, "#", "?" and "%" are percent-encoded, so they stay part of the file name and do not
    // start a fragment or query.
    QTest::newRow("reserved characters") << "ZARVO24"
                                         << "a b#?%.gsm" << QByteArray("http://127.0.0.1:8080/ZARVO24/a%20b%23%3F%25.gsm");
    // Non-ASCII names are sent as percent-encoded UTF-8, while "/" stays a path separator.
    QTest::newRow("Chinese") << "ZARVO24"
                             << "图库/门.gsm" << QByteArray("http://127.0.0.1:8080/ZARVO24/%E5%9B%BE%E5%BA%93/%E9%97%A8.gsm");
    // An empty folder puts the entry directly under the server's root.
    QTest::newRow("empty folder") << ""
                                  << "a.gsm" << QByteArray("http://127.0.0.1:8080/a.gsm");
}

void TestUpdateUrl::requests()
{
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QByteArray, url);
    QCOMPARE(RequestUrl(ServerUrl(QStringLiteral("127.0.0.1")), folder, entry).toEncoded(), url);
}

QTEST_GUILESS_MAIN(TestUpdateUrl)
#include "tst_updateurl.moc"
