// Downloads are written to temporary files beside their targets and only put
// in place, all together, once every one of them has arrived.
#pragma once

#include <QFile>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

// Creates and opens for writing a new, empty file beside `target`, named after
// it with a ".part" ending. Never opens a file that exists already, nor one
// whose name is in `reserved`. Null when no such file can be made.
std::unique_ptr<QFile> OpenTempBeside(const QString& target, const QSet<QString>& reserved);

struct Replacement {
    QString temp;    // the finished temporary file
    QString target;  // the file it becomes
};

// Moves every temporary file onto its target, in order, keeping the
// permissions of a target that exists. All or nothing: when one move fails,
// every target touched so far is put back as it was, the temporary files are
// left where they were, `failed` names the target that could not be replaced,
// and the result is false.
bool ReplaceTargets(const QVector<Replacement>& files, QString* failed);
