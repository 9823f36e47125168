// Installing an update's downloaded files, recorded in a journal first so
// that an install cut short (a kill, a power cut) is completed or undone at
// the next start, never left half done.
//
// The install creates the folders the new files need, moves each installed
// file aside to its backup name and the downloaded file onto it, writes the
// new version into the settings, and then removes the backups and the
// journal. Every move is a rename within one folder tree, so each file is
// always either old or new; the journal says which names to look at.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

struct InstallStep {
    QString temp;    // the downloaded file
    QString target;  // the file it becomes
    QString backup;  // where the old target goes; empty when there is no old target
};

struct InstallPlan {
    QString settings;     // the updater's "pz.ini"
    QString group;        // its group...
    QString version;      // ...and the version it holds once every file is in place
    QStringList folders;  // folders the install creates, each after its parent
    QVector<InstallStep> steps;
};

// Installs `plan`, writing its journal at `journal` before the first change.
// All or nothing: when a step fails, every target is put back as it was, the
// downloaded files are back at their temporary names, the folders the install
// made are removed, the settings are unchanged, `failed` names what could not
// be done (a target, a folder, the settings or the journal), and the result
// is false. The journal is removed either way.
bool RunInstall(const QString& journal, const InstallPlan& plan, QString* failed);

enum class Recovery {
    None,        // no journal: the last install ended properly
    Completed,   // an interrupted install was completed
    RolledBack,  // an interrupted install was undone (a downloaded file was gone)
    Unreadable,  // a journal that cannot be read was removed; nothing was changed
};

// Looks for the journal of an interrupted install and completes the install
// when every new file is still at hand, or else undoes it and removes its
// downloaded files. The journal is removed afterwards.
Recovery RecoverInstall(const QString& journal);

// The journal's content and back: paths are kept relative to the journal's
// folder, so that a journal still holds when the add-on's folder is moved.
QByteArray JournalText(const QString& journal, const InstallPlan& plan);
bool ReadJournal(const QString& journal, InstallPlan* plan);
