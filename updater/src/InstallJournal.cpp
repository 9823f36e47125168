/*
 * Carries out an install plan as all or nothing. The plan is written as a JSON journal first, then
 * Finish moves the files step by step, and on failure Undo reverses whatever was done. StageOf
 * reads each step's state from which of temp, target and backup exist on disk, so Finish and Undo
 * can each start from any point. RecoverInstall uses both at start-up for a journal left behind.
 */
#include "InstallJournal.h"

#include "InstalledVersion.h"
#include "StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Written first and compared on reading, so a file of another kind counts as unreadable.
const QString kFormat = QStringLiteral("Tavrik install journal 1");

QString Folder(const QString& journal) { return QFileInfo(journal).absolutePath(); }

QString Relative(const QString& folder, const QString& path)
{
    return path.isEmpty() ? QString() : QDir(folder).relativeFilePath(path);
}

QString Absolute(const QString& folder, const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

// A link counts as a file even when it is broken; a folder never does.
bool IsFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() || (info.exists() && !info.isDir());
}

// Where one step stands, seen on the disk.
enum class Stage { Waiting, Aside, Placed, Lost };

// For example, temp and backup present with the target gone gives Aside, and Finish continues with
// the second rename.
Stage StageOf(const InstallStep& step)
{
    const bool temp = IsFile(step.temp);
    const bool target = PathTaken(step.target);
    const bool backup = !step.backup.isEmpty() && PathTaken(step.backup);
    if (temp)
        return target ? Stage::Waiting : Stage::Aside;
    // The downloaded file has moved: onto the target when the old one went to
    // its backup (or there was none); a target still in place with its backup
    // missing is the old file, and its new one is lost.
    if (target && (step.backup.isEmpty() || backup))
        return Stage::Placed;
    return Stage::Lost;
}

// Puts every target back as it was, the downloaded files at their temporary
// names, and removes the folders of `plan` that are empty (the install made
// them). Goes by what is on the disk, so it undoes a run cut anywhere.
void Undo(const InstallPlan& plan)
{
    // Steps are undone in reverse. In each one the new file goes back to temp first, which frees
    // the target name so the backup can return to it.
    for (int i = plan.steps.size() - 1; i >= 0; --i) {
        const InstallStep& step = plan.steps[i];
        if (StageOf(step) == Stage::Placed)
            QFile::rename(step.target, step.temp);
        if (!step.backup.isEmpty() && PathTaken(step.backup) && !PathTaken(step.target))
            QFile::rename(step.backup, step.target);
    }
    // rmdir removes only empty folders, so one that holds other files stays. The list runs from
    // parents to children, so walking it backwards takes the deepest first.
    for (int i = plan.folders.size() - 1; i >= 0; --i)
        QDir().rmdir(plan.folders[i]);
}

// Takes each step from where it stands to its end, then writes the version.
bool Finish(const InstallPlan& plan, QString* failed)
{
    // A folder that is already there, for example from an interrupted run, is passed over.
    // Anything else holding its name fails.
    for (const QString& folder : plan.folders) {
        const QFileInfo info(folder);
        if (info.isDir())
            continue;
        if (PathTaken(folder) || !QDir().mkdir(folder)) {
            *failed = folder;
            return false;
        }
    }
    for (const InstallStep& step : plan.steps) {
        Stage stage = StageOf(step);
        if (stage == Stage::Waiting) {
            // A folder where a file should go is never moved aside.
            const QFileInfo target(step.target);
            const bool folder = target.isDir() && !target.isSymLink();
            if (folder || step.backup.isEmpty() || PathTaken(step.backup)) {
                *failed = step.target;
                return false;
            }
            // The new file takes the old file's permissions before the swap; this is skipped when
            // the target is a link.
            if (!target.isSymLink())
                QFile::setPermissions(step.temp, QFile::permissions(step.target));
            // After the target moves to its backup the step is Aside, the same state a resumed run
            // would find on disk, so the next rename handles both cases.
            if (!QFile::rename(step.target, step.backup)) {
                *failed = step.target;
                return false;
            }
            stage = Stage::Aside;
        }
        if (stage == Stage::Aside && !QFile::rename(step.temp, step.target)) {
            *failed = step.target;
            return false;
        }
        // Lost means the downloaded file is gone while the old target stayed, so this step cannot
        // be completed.
        if (stage == Stage::Lost) {
            *failed = step.temp;
            return false;
        }
    }
    // The version is written only after every file is in place, so the settings never name a
    // version whose files are partly missing.
    if (!WriteInstalledVersion(plan.settings, plan.group, plan.version)) {
        *failed = plan.settings;
        return false;
    }
    return true;
}

void RemoveBackups(const InstallPlan& plan)
{
    for (const InstallStep& step : plan.steps) {
        if (!step.backup.isEmpty())
            QFile::remove(step.backup);
    }
}

void RemoveTemps(const InstallPlan& plan)
{
    for (const InstallStep& step : plan.steps) {
        if (IsFile(step.temp))
            QFile::remove(step.temp);
    }
}

}  // namespace

// Paths are stored relative to the journal's folder. Journal "/opt/addon/updater/j" with target
// "/opt/addon/lib/x.so" gives "../lib/x.so"; an empty backup stays empty.
QByteArray JournalText(const QString& journal, const InstallPlan& plan)
{
    const QString folder = Folder(journal);
    QJsonArray folders;
    for (const QString& each : plan.folders)
        folders.append(Relative(folder, each));
    QJsonArray steps;
    for (const InstallStep& step : plan.steps) {
        steps.append(QJsonObject{{QStringLiteral("temp"), Relative(folder, step.temp)},
                                 {QStringLiteral("target"), Relative(folder, step.target)},
                                 {QStringLiteral("backup"), Relative(folder, step.backup)}});
    }
    const QJsonObject root{{QStringLiteral("format"), kFormat},   {QStringLiteral("settings"), Relative(folder, plan.settings)},
                           {QStringLiteral("group"), plan.group}, {QStringLiteral("version"), plan.version},
                           {QStringLiteral("folders"), folders},  {QStringLiteral("files"), steps}};
    return QJsonDocument(root).toJson();
}

bool ReadJournal(const QString& journal, InstallPlan* plan)
{
    *plan = InstallPlan();
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    const QJsonObject root = document.object();
    // A parse error, a document that is not an object, or a wrong format string all fail. A
    // non-object document yields an empty object, so its format is empty.
    if (error.error != QJsonParseError::NoError || root.value(QStringLiteral("format")).toString() != kFormat)
        return false;
    const QString folder = Folder(journal);
    plan->settings = Absolute(folder, root.value(QStringLiteral("settings")).toString());
    plan->group = root.value(QStringLiteral("group")).toString();
    plan->version = root.value(QStringLiteral("version")).toString();
    if (plan->settings.isEmpty() || !root.value(QStringLiteral("folders")).isArray() ||
        !root.value(QStringLiteral("files")).isArray())
        return false;
    for (const QJsonValue& each : root.value(QStringLiteral("folders")).toArray()) {
        if (each.toString().isEmpty())
            return false;
        plan->folders.append(Absolute(folder, each.toString()));
    }
    for (const QJsonValue& each : root.value(QStringLiteral("files")).toArray()) {
        const QJsonObject step = each.toObject();
        InstallStep read{Absolute(folder, step.value(QStringLiteral("temp")).toString()),
                         Absolute(folder, step.value(QStringLiteral("target")).toString()),
                         Absolute(folder, step.value(QStringLiteral("backup")).toString())};
        // A missing temp or target becomes empty and rejects the whole journal. A missing backup
        // is allowed and means there was no old file.
        if (read.temp.isEmpty() || read.target.isEmpty())
            return false;
        plan->steps.append(read);
    }
    return true;
}

bool RunInstall(const QString& journal, const InstallPlan& plan, QString* failed)
{
    // The journal is on disk before any change, so RecoverInstall finds any cut made after this
    // point. If the journal cannot be written, nothing has been touched yet.
    if (!ReplaceWhole(journal, JournalText(journal, plan))) {
        *failed = journal;
        return false;
    }
    if (!Finish(plan, failed)) {
        // Undo works from the disk, so it reverses however far Finish got; after that no journal
        // is needed.
        Undo(plan);
        QFile::remove(journal);
        return false;
    }
    // The journal goes before the backups: a journal whose backups are partly
    // gone would read as an install to undo.
    QFile::remove(journal);
    RemoveBackups(plan);
    return true;
}

Recovery RecoverInstall(const QString& journal)
{
    if (!PathTaken(journal))
        return Recovery::None;
    InstallPlan plan;
    if (!ReadJournal(journal, &plan)) {
        QFile::remove(journal);
        return Recovery::Unreadable;
    }
    bool complete = true;
    // Completion is tried only when no step is Lost. One lost file would leave a mix of old and
    // new files, so the whole plan is rolled back instead.
    for (const InstallStep& step : plan.steps)
        complete = complete && StageOf(step) != Stage::Lost;
    QString failed;
    if (complete && Finish(plan, &failed)) {
        QFile::remove(journal);
        RemoveBackups(plan);
        return Recovery::Completed;
    }
    Undo(plan);
    // Unlike the rollback in RunInstall, this one also removes the downloaded files.
    RemoveTemps(plan);
    QFile::remove(journal);
    return Recovery::RolledBack;
}
