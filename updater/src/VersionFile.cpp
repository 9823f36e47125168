/*
 * Reads one product's group of the server's version file through QSettings and turns each value
 * back into text.
 */
#include "VersionFile.h"

#include <QSettings>

QString SettingText(const QVariant& value)
{
    // QSettings reads an unquoted "a,b" as a list; joining with ',' gives "a,b" back.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

ServerVersion ReadVersionFile(const QString& path, const QString& group)
{
    QSettings file(path, QSettings::IniFormat);
    // The file is GBK, so values are decoded as GBK.
    file.setIniCodec("GBK");
    file.beginGroup(group);
    ServerVersion server;
    server.version = SettingText(file.value(QStringLiteral("version")));
    server.time = SettingText(file.value(QStringLiteral("time")));
    server.content = SettingText(file.value(QStringLiteral("content")));
    // A missing key gives "", which splits into one empty entry because empty parts are kept.
    server.profiles = SettingText(file.value(QStringLiteral("profiles"))).split(QLatin1Char(':'), Qt::KeepEmptyParts);
    return server;
}
