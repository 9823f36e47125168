/*
 * Stages files beside their targets. A temporary or free name is found by trying the target's own
 * name and then numbered variants. A whole replacement resolves links to the real file, writes and
 * syncs a temporary file, lets the caller check it, and renames it over the target.
 */
#include "StagedFiles.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

// Candidate names tried before giving up: the un-numbered name, then numbers 1 to 99.
constexpr int kNameTries = 100;
// Links followed one after the other before giving up, as the system does.
constexpr int kMaxLinks = 40;

// For example, n=0 gives "a.gsm.part" and n=3 gives "a.gsm.3.part".
QString Numbered(const QString& target, int n, const QString& ending)
{
    return n == 0 ? target + ending : target + QLatin1Char('.') + QString::number(n) + ending;
}

}  // namespace

bool PathTaken(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link, so a broken link reads as absent; isSymLink() still counts it as
    // taken.
    return info.exists() || info.isSymLink();
}

QString FreeNameBeside(const QString& target, const QString& ending, const QSet<QString>& reserved)
{
    for (int n = 0; n < kNameTries; ++n) {
        const QString name = Numbered(target, n, ending);
        // A name can be free on disk yet held by the caller, for example for a temporary file it
        // has not made yet.
        if (!reserved.contains(name) && !PathTaken(name))
            return name;
    }
    return {};
}

std::unique_ptr<QFile> OpenTempBeside(const QString& target, const QSet<QString>& reserved)
{
    const QString ending = QStringLiteral(".part");
    for (int n = 0; n < kNameTries; ++n) {
        const QString name = Numbered(target, n, ending);
        if (reserved.contains(name))
            continue;
        auto file = std::make_unique<QFile>(name);
        // NewOnly makes the open fail on any name that already exists, so an existing file there
        // is never truncated.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
        if (!PathTaken(name))
            break;  // not a name clash: the folder cannot take the file
    }
    return nullptr;
}

bool SyncToDisk(QFileDevice& file)
{
    // Qt's buffer must reach the system before the system is asked to write its cache to the disk.
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

bool RenameOver(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    // POSIX rename replaces an existing file at the destination in one step.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

QString ReplaceableFile(const QString& path)
{
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return path;
    // A folder, device or pipe at the path is refused.
    if (!info.isSymLink())
        return info.isFile() ? path : QString();
    if (info.exists())
        return info.isFile() ? info.canonicalFilePath() : QString();
    // A broken link: the file its last link names, made in a folder that is there.
    QString file = path;
    for (int links = 0; info.isSymLink(); ++links) {
        // A loop, such as a link naming itself, reaches the limit and is refused.
        if (links == kMaxLinks)
            return {};
        file = info.symLinkTarget();
        info = QFileInfo(file);
    }
    // The chain must end at a name that is still missing, as the first check found.
    if (file.isEmpty() || info.exists())
        return {};
    // The folder is made canonical so that the new file lands in the real folder; an empty result
    // means the folder is missing.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() || !QFileInfo(folder).isDir() ? QString() : folder + QLatin1Char('/') + info.fileName();
}

bool ReplaceWhole(const QString& link, const QByteArray& data, const std::function<bool(const QString& temp)>& check)
{
    const QString path = ReplaceableFile(link);
    if (path.isEmpty())
        return false;
    // No reserved names here: only names already on disk are avoided.
    std::unique_ptr<QFile> temp = OpenTempBeside(path, {});
    if (!temp)
        return false;
    // A short write or a failed sync leaves written false, so partial data never replaces the
    // target.
    const bool written = temp->write(data) == data.size() && SyncToDisk(*temp);
    temp->close();
    // The new file gets the old file's permissions before the rename; a file made fresh keeps the
    // defaults.
    if (PathTaken(path))
        QFile::setPermissions(temp->fileName(), QFile::permissions(path));
    // The check reads the closed temporary file before the rename, so a failed check leaves the
    // target untouched; every failure removes the temporary file.
    if (!written || (check && !check(temp->fileName())) || !RenameOver(temp->fileName(), path)) {
        temp->remove();
        return false;
    }
    return true;
}
