/*
 * Builds the server's http URL from the "server" setting, and the URLs of files below it.
 */
#include "UpdateUrl.h"

#include <QStringList>

namespace {
// Used when the setting names a host without a port.
constexpr int kDefaultPort = 8080;
}

QUrl ServerUrl(const QString& server)
{
    const QString text = server.trimmed();
    if (text.isEmpty())
        return {};
    // The added scheme makes "host:port" parse as host and port; StrictMode rejects invalid
    // characters instead of repairing them.
    QUrl url(QStringLiteral("http://") + text, QUrl::StrictMode);
    // Anything beyond host and port, such as "host/x" or "user@host", fails one of these tests.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || !url.path().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        return {};
    if (url.port() == -1)
        url.setPort(kDefaultPort);
    return url;
}

QUrl RequestUrl(const QUrl& server, const QString& folder, const QString& entry)
{
    QStringList segments;
    // Empty folder segments are dropped, so "a//b/" gives "a" and "b"; the entry's segments are
    // kept even when empty.
    for (const QString& segment : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        segments.append(QString::fromLatin1(QUrl::toPercentEncoding(segment)));
    for (const QString& segment : entry.split(QLatin1Char('/')))
        segments.append(QString::fromLatin1(QUrl::toPercentEncoding(segment)));
    QUrl url = server;
    url.setPath(QLatin1Char('/') + segments.join(QLatin1Char('/')), QUrl::StrictMode);
    return url;
}
