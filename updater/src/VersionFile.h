// The server's version file: an INI file in GBK, one group per product.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

struct ServerVersion {
    QString version;  // empty when the file names none
    QString time;
    QString content;
    QStringList profiles;  // the entries of "profiles", split at ":", empty ones kept
};

// Reads the group `group` of the version file at `path`.
ServerVersion ReadVersionFile(const QString& path, const QString& group);

// An INI value as text. An unquoted value holding commas reads back as a
// list; it is joined again so that such a value is not lost.
QString SettingText(const QVariant& value);
