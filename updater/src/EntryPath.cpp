/*
 * Turns an entry of the server's file list into a local path below the add-on's folder, the parent
 * of the updater's folder. ResolveEntry works on the text alone and settles ".." against a stack
 * of folder names. PlanLocalPath then walks the resolved folders on disk, notes which ones are
 * missing, and uses canonical paths to check that links stay inside the add-on's folder.
 * LocalPathFor creates the missing folders in order.
 */
#include "EntryPath.h"

#include "StagedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

struct Folders {
    QString root;  // the add-on's folder
    QString app;   // the updater's folder, cleaned
};

// Refuses a relative folder or one with no parent. For "/opt/addon/updater" the root is
// "/opt/addon"; for "/updater" the cut is at index 0, so the root is "/". For "/" alone, cut + 1
// reaches the size and the call fails.
bool SplitAppFolder(const QString& appFolder, Folders* folders)
{
    const QString app = QDir::cleanPath(appFolder);
    const int cut = app.lastIndexOf(QLatin1Char('/'));
    if (!QDir::isAbsolutePath(app) || cut < 0 || cut + 1 >= app.size())
        return false;
    folders->app = app;
    folders->root = cut == 0 ? QStringLiteral("/") : app.left(cut);
    return true;
}

QString Join(const QString& folder, const QString& rest)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + rest : folder + QLatin1Char('/') + rest;
}

// The prefix gets a trailing slash so that "/opt/addon2" does not count as inside "/opt/addon".
bool IsInside(const QString& root, const QString& path)
{
    if (path == root)
        return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.startsWith(prefix);
}

}  // namespace

QString ResolveEntry(const QString& appFolder, const QString& entry)
{
    Folders folders;
    if (entry.isEmpty() || entry.startsWith(QLatin1Char('/')) || !SplitAppFolder(appFolder, &folders))
        return {};
    for (const QChar c : entry) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            return {};
    }

    // Path below the add-on's folder, starting at the updater's own folder.
    QStringList below{folders.app.mid(folders.app.lastIndexOf(QLatin1Char('/')) + 1)};
    // The stack starts with the updater's folder name, so one ".." pops it, and a ".." on an empty
    // stack would leave the add-on's folder. For example, app "/opt/addon/updater" with entry
    // "../lib/x.so" gives ["lib","x.so"], which becomes "/opt/addon/lib/x.so".
    const QStringList segments = entry.split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String("."))
            return {};
        if (segment == QLatin1String("..")) {
            if (below.isEmpty())
                return {};
            below.removeLast();
        } else {
            below.append(segment);
        }
    }
    // A trailing ".." would name a folder rather than a file, and an empty stack would name the
    // add-on's folder itself.
    if (segments.last() == QLatin1String("..") || below.isEmpty())
        return {};
    return Join(folders.root, below.join(QLatin1Char('/')));
}

bool PlanLocalPath(const QString& appFolder, const QString& entry, LocalPath* plan)
{
    *plan = LocalPath();
    const QString path = ResolveEntry(appFolder, entry);
    Folders folders;
    if (path.isEmpty() || !SplitAppFolder(appFolder, &folders))
        return false;
    // The canonical root resolves links in the add-on's own path, so every containment check below
    // compares real paths. It is empty when the folder does not exist.
    const QString realRoot = QFileInfo(folders.root).canonicalFilePath();
    if (realRoot.isEmpty())
        return false;

    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    // The steps are the folders between the root and the file: "/opt/addon/lib/sub/x.so" gives
    // ["lib","sub"]. Once one step is missing, every deeper one is listed as missing without
    // looking at the disk.
    const QStringList steps = folder.mid(folders.root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = folders.root;
    plan->existing = folders.root;
    for (const QString& step : steps) {
        current = Join(current, step);
        if (!plan->missing.isEmpty()) {
            plan->missing.append(current);
            continue;
        }
        const QFileInfo info(current);
        // A broken link does not exist but is not counted as missing. It falls through to the
        // check below, which refuses it as not a folder.
        if (!info.exists() && !info.isSymLink()) {
            plan->missing.append(current);
            continue;
        }
        if (!info.isDir() || !IsInside(realRoot, QFileInfo(current).canonicalFilePath()))
            return false;
        plan->existing = current;
    }
    // A file there is replaced; through a link, the file it leads to (made,
    // for a broken link), which must lie in the add-on's folder too. Neither
    // a device nor a pipe is replaced.
    const QFileInfo target(path);
    if ((target.exists() || target.isSymLink()) && !target.isDir()) {
        const QString file = ReplaceableFile(path);
        // When ReplaceableFile returns the path itself, its canonical path is checked. Any other
        // result is checked as given and becomes the plan's path, with its folder as the existing
        // one.
        if (file.isEmpty() || !IsInside(realRoot, file == path ? QFileInfo(file).canonicalFilePath() : file))
            return false;
        if (file != path) {
            plan->path = file;
            plan->existing = QFileInfo(file).absolutePath();
            return true;
        }
    }
    plan->path = path;
    return true;
}

QString LocalPathFor(const QString& appFolder, const QString& entry)
{
    LocalPath plan;
    if (!PlanLocalPath(appFolder, entry, &plan))
        return {};
    // Folders are made outermost first, so each parent exists before its child. Because mkdir
    // fails on a folder that already exists, one that has appeared by then also gives an empty
    // result.
    for (const QString& folder : qAsConst(plan.missing)) {
        if (!QDir().mkdir(folder))
            return {};
    }
    return plan.path;
}
