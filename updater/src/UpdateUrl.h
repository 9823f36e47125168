// Addresses of the update server's files.
#pragma once

#include <QString>
#include <QUrl>

// The server named by the "server" setting, "host" or "host:port" (port 8080
// when none is given), as an http URL. Invalid when the text names no such
// address (empty, a bad port, or anything beyond host and port).
QUrl ServerUrl(const QString& server);

// The URL of `entry` in the product's folder `folder` on `server`: the folder's
// and the entry's path segments, each percent-encoded, ".." kept as listed.
QUrl RequestUrl(const QUrl& server, const QString& folder, const QString& entry);
