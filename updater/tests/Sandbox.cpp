/*
 * Test helpers: a temporary add-on folder that becomes the working directory, with readers and
 * writers for its files; a recorder that builds the window's hooks; and a builder for the server's
 * GBK version file. Snapshots of the whole tree let tests compare the folder before and after a
 * run.
 */
#include "Sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextCodec>
#include <QTimer>

// Initializers run in declaration order, so dir_ exists before addon_ and addon_ before app_;
// previous_ saves the working directory before it changes.
Sandbox::Sandbox()
    : addon_(dir_.path() + QStringLiteral("/Add-Ons/ZARVO-Add-Ons")),
      app_(addon_ + QStringLiteral("/updateMod")),
      previous_(QDir::currentPath())
{
    // The chain of folders is made first, because setCurrent fails on a missing folder.
    QDir().mkpath(app_);
    QDir::setCurrent(app_);
}

// The body runs before dir_ is destroyed, so the working directory is restored before the
// temporary tree goes.
Sandbox::~Sandbox() { QDir::setCurrent(previous_); }

void Sandbox::write(const QString& relative, const QByteArray& data) const
{
    const QString path = addon_ + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(data);
}

QByteArray Sandbox::read(const QString& relative) const
{
    QFile file(addon_ + QLatin1Char('/') + relative);
    // A missing file reads as "<missing>" rather than as empty, so it compares different from an
    // empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Sandbox::writeSettings(const QString& version, const QString& server, const QString& url) const
{
    // Values are written unquoted and unescaped, in UTF-8.
    QByteArray text = "[ZARVO24]\nversion=" + version.toUtf8() + "\nurl=" + url.toUtf8() + "\n";
    if (!server.isEmpty())
        text += "server=" + server.toUtf8() + "\n";
    write(QStringLiteral("updateMod/pz.ini"), text);
}

QString Sandbox::installedVersion() const
{
    // The file is read through QSettings rather than as bytes, so a quoted value comes back
    // unquoted.
    QSettings settings(app_ + QStringLiteral("/pz.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("ZARVO24/version")).toString();
}

QByteArray Sandbox::log() const { return read(QStringLiteral("updateMod/log")); }

QMap<QString, QByteArray> Sandbox::snapshot() const
{
    QMap<QString, QByteArray> result;
    const QDir base(addon_);
    // Hidden and System also list dotfiles, links and pipes; Subdirectories walks the whole tree.
    QDirIterator it(addon_, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        if (relative == QLatin1String("updateMod/log"))
            continue;
        if (it.fileInfo().isDir()) {
            // A folder gets a trailing '/' and no content, so a folder and a file at the same path
            // compare different.
            result.insert(relative + QLatin1Char('/'), QByteArray());
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            result.insert(relative, file.readAll());
        }
    }
    return result;
}

QStringList Sandbox::leftovers() const
{
    QStringList result;
    for (const QString& name : snapshot().keys()) {
        // Temporary downloads end in ".part"; ".old" matches the backups kept beside replaced
        // files.
        if (name.endsWith(QLatin1String(".part")) || name.endsWith(QLatin1String(".old")))
            result.append(name);
    }
    return result;
}

CheckUpdateHooks Recorder::hooks(const QString& appFolder)
{
    CheckUpdateHooks hooks;
    // One lambda serves both information and critical boxes, so boxes records both kinds in order.
    auto box = [this](QWidget* parent, const QString& title, const QString& text) {
        boxes.append(title + QLatin1Char('|') + text);
        if (onBox)
            onBox(parent);
        // The nested loop keeps timers and replies running while the box counts as open, so
        // downloads can finish or fail during it.
        if (boxLoopMs > 0) {
            QEventLoop loop;
            QTimer::singleShot(boxLoopMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
    };
    hooks.information = box;
    hooks.critical = box;
    // The hooks capture this, so the recorder must outlive them; a later change to hostRunning is
    // seen on the next call.
    hooks.hostRunning = [this](int) { return hostRunning; };
    hooks.exit = [this](int code) { exits.append(code); };
    hooks.appFolder = appFolder;
    // The limits are copied now, so they must be set before hooks() is called.
    hooks.transferTimeoutMs = transferTimeoutMs;
    hooks.versionCheckLimitMs = versionCheckLimitMs;
    hooks.slowWindowMs = slowWindowMs;
    hooks.parallelDownloads = parallelDownloads;
    return hooks;
}

QByteArray VersionFile(const QString& version, const QString& profiles, const QString& content, const QString& time)
{
    QString text = QStringLiteral("[ZARVO24]\n");
    // A null version leaves the key out; an empty, non-null one writes "version=" with no value.
    if (!version.isNull())
        text += QStringLiteral("version=") + version + QLatin1Char('\n');
    text += QStringLiteral("time=") + time + QStringLiteral("\ncontent=") + content + QStringLiteral("\nprofiles=") + profiles +
            QLatin1Char('\n');
    // The text is encoded to GBK bytes, the encoding the version file is read in.
    return QTextCodec::codecForName("GBK")->fromUnicode(text);
}
