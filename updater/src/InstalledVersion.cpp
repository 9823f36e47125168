#include "InstalledVersion.h"

#include "StagedFiles.h"
#include "VersionFile.h"

#include <QFile>
#include <QList>
#include <QSettings>

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

bool IsPlainKeyChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' || u == '.';
}

// A group name as the settings reader spells it in a section header.
QByteArray SectionName(const QString& group)
{
    QByteArray name;
    for (const QChar c : group) {
        if (IsPlainKeyChar(c))
            name += char(c.unicode());
        else if (c.unicode() < 256)
            name += '%' + QByteArray::number(c.unicode(), 16).toUpper().rightJustified(2, '0');
        else
            name += "%U" + QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
    }
    return name;
}

bool IsPlainValueChar(QChar c)
{
    const ushort u = c.unicode();
    return u > 0x20 && u < 0x7f && u != ';' && u != ',' && u != '"' && u != '\\' && u != '=';
}

// A text as an INI value that the settings reader gives back unchanged: as
// it is when it is plain, else quoted with escapes for quotes, backslashes
// and every other character (a hex escape takes the hex digits after it, so
// a hex digit right after one is escaped too).
QByteArray IniValue(const QString& text)
{
    bool plain = true;
    for (const QChar c : text)
        plain = plain && IsPlainValueChar(c);
    if (plain)
        return text.toLatin1();
    QByteArray value = "\"";
    bool afterHex = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool hexDigit = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (u == '"' || u == '\\') {
            value += '\\';
            value += char(u);
            afterHex = false;
        } else if (u >= 0x20 && u < 0x7f && !(afterHex && hexDigit)) {
            value += char(u);
            afterHex = false;
        } else {
            value += "\\x" + QByteArray::number(u, 16);
            afterHex = true;
        }
    }
    return value + '"';
}

QByteArray WithoutLineEnd(const QByteArray& line) { return line.endsWith('\r') ? line.left(line.size() - 1) : line; }

}  // namespace

bool WriteInstalledVersion(const QString& path, const QString& group, const QString& version)
{
    QByteArray text;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        text = file.readAll();
        file.close();
    }

    const bool crlf = text.contains("\r\n");
    const QByteArray lineEnd = crlf ? "\r\n" : "\n";
    const QByteArray setting = "version=" + IniValue(version);
    const QByteArray section = SectionName(group);

    // The last piece after the final line end, possibly empty, is kept as it is.
    QList<QByteArray> lines = text.split('\n');
    bool inGroup = false;
    int header = -1;
    bool set = false;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = WithoutLineEnd(lines[i]);
        if (i == 0 && line.startsWith(kByteOrderMark))
            line = line.mid(kByteOrderMark.size());
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            inGroup = trimmed.mid(1, trimmed.size() - 2).trimmed() == section;
            if (inGroup && header < 0)
                header = i;
            continue;
        }
        const int equals = line.indexOf('=');
        if (inGroup && equals > 0 && line.left(equals).trimmed() == "version") {
            const bool ended = lines[i].endsWith('\r');
            lines[i] = setting + (ended ? "\r" : "");
            set = true;
        }
    }
    QByteArray result;
    if (set) {
        result = lines.join('\n');
    } else if (header >= 0) {
        lines.insert(header + 1, setting + (crlf ? "\r" : ""));
        result = lines.join('\n');
    } else {
        result = text;
        if (!result.isEmpty() && !result.endsWith('\n'))
            result += lineEnd;
        result += "[" + section + "]" + lineEnd + setting + lineEnd;
    }

    return ReplaceWhole(path, result, [&](const QString& temp) {
        QSettings written(temp, QSettings::IniFormat);
        return SettingText(written.value(group + QStringLiteral("/version"))) == version;
    });
}
