/*
 * Decides whether ARCHICAD runs by searching for its name as text. Where tasklist.exe is on the
 * search path, its output is searched; otherwise the search covers names read from /proc, taking
 * from each numeric entry its comm name and the file name of the first cmdline argument.
 */
#include "HostCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

const char kHostName[] = "ARCHICAD";

// Reads at most 4096 bytes. A file that cannot be opened, as when the process has meanwhile ended,
// gives an empty array.
QByteArray ReadSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
}

}  // namespace

QStringList RunningProcessNames()
{
    QStringList names;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList pids = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool number = false;
        pid.toLongLong(&number);
        if (!number)
            continue;
        const QString folder = proc.filePath(pid);
        const QString comm = QString::fromLocal8Bit(ReadSmallFile(folder + QStringLiteral("/comm"))).trimmed();
        if (!comm.isEmpty())
            names.append(comm);
        const QByteArray cmdline = ReadSmallFile(folder + QStringLiteral("/cmdline"));
        // Arguments in cmdline are separated by NUL bytes and the first is the program, so
        // "/usr/bin/app\0-x\0" gives "app". With no NUL, indexOf returns -1 and left() takes the
        // whole array.
        const QByteArray program = cmdline.left(cmdline.indexOf('\0'));
        if (!program.isEmpty())
            names.append(QFileInfo(QString::fromLocal8Bit(program)).fileName());
    }
    return names;
}

bool IsHostRunning(int timeoutMs)
{
    const QString tasklist = QStandardPaths::findExecutable(QStringLiteral("tasklist.exe"));
    if (tasklist.isEmpty())
        return RunningProcessNames().join(QLatin1Char('\n')).contains(QLatin1String(kHostName));

    QProcess process;
    process.start(tasklist, QStringList());
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return QString::fromUtf8(process.readAllStandardOutput()).contains(QLatin1String(kHostName));
}
