#include "StagedFiles.h"

#include <QFileInfo>

namespace {

constexpr int kNameTries = 100;

bool Taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString Numbered(const QString& target, int n, const QString& ending)
{
    return n == 0 ? target + ending : target + QLatin1Char('.') + QString::number(n) + ending;
}

// A name beside `target` that nothing uses yet.
QString FreeNameBeside(const QString& target, const QString& ending)
{
    for (int n = 0; n < kNameTries; ++n) {
        const QString name = Numbered(target, n, ending);
        if (!Taken(name))
            return name;
    }
    return {};
}

struct Step {
    Replacement file;
    QString backup;  // where the old target was moved, empty when there was none
    bool placed = false;
};

void Undo(const QVector<Step>& steps)
{
    for (int i = steps.size() - 1; i >= 0; --i) {
        const Step& step = steps[i];
        if (step.placed)
            QFile::rename(step.file.target, step.file.temp);
        if (!step.backup.isEmpty())
            QFile::rename(step.backup, step.file.target);
    }
}

}  // namespace

std::unique_ptr<QFile> OpenTempBeside(const QString& target, const QSet<QString>& reserved)
{
    const QString ending = QStringLiteral(".part");
    for (int n = 0; n < kNameTries; ++n) {
        const QString name = Numbered(target, n, ending);
        if (reserved.contains(name))
            continue;
        auto file = std::make_unique<QFile>(name);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
        if (!Taken(name))
            break;  // not a name clash: the folder cannot take the file
    }
    return nullptr;
}

bool ReplaceTargets(const QVector<Replacement>& files, QString* failed)
{
    QVector<Step> steps;
    for (const Replacement& file : files) {
        Step step{file, {}, false};
        const QFileInfo target(file.target);
        if (target.exists() || target.isSymLink()) {
            const bool folder = target.isDir() && !target.isSymLink();
            if (!folder) {
                step.backup = FreeNameBeside(file.target, QStringLiteral(".old"));
                if (!target.isSymLink())
                    QFile::setPermissions(file.temp, QFile::permissions(file.target));
            }
            if (folder || step.backup.isEmpty() || !QFile::rename(file.target, step.backup)) {
                *failed = file.target;
                Undo(steps);
                return false;
            }
        }
        steps.append(step);
        if (!QFile::rename(file.temp, file.target)) {
            *failed = file.target;
            Undo(steps);
            return false;
        }
        steps.last().placed = true;
    }
    for (const Step& step : steps) {
        if (!step.backup.isEmpty())
            QFile::remove(step.backup);
    }
    return true;
}
