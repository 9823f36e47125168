// A throw-away add-on folder for one test: <tmp>/Add-Ons/ZARVO-Add-Ons with
// the updater's folder updateMod inside, which becomes the working directory
// while the sandbox lives.
#pragma once

#include "CheckUpdateHooks.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    QString addon() const { return addon_; }  // the add-on's folder
    QString app() const { return app_; }      // the updater's folder

    // Writes a file below the add-on's folder, creating its folders.
    void write(const QString& relative, const QByteArray& data) const;
    QByteArray read(const QString& relative) const;
    // "./pz.ini" with the group ZARVO24; an empty server leaves the key out.
    void writeSettings(const QString& version, const QString& server, const QString& url = QStringLiteral("ZARVO24")) const;
    QString installedVersion() const;
    QByteArray log() const;

    // Every file (with its content) and folder below the add-on's folder,
    // except the log, which every run may add to.
    QMap<QString, QByteArray> snapshot() const;
    // Files below the add-on's folder whose names end in ".part" or ".old".
    QStringList leftovers() const;

private:
    QTemporaryDir dir_;
    QString addon_;
    QString app_;
    QString previous_;
};

// What the window showed and asked for, through hooks that record instead of
// showing boxes. A box can run a nested event loop while it is "open", as a
// real message box does.
struct Recorder {
    QStringList boxes;  // "title|text"
    QList<int> exits;
    bool hostRunning = false;
    int boxLoopMs = 0;
    int transferTimeoutMs = 30000;
    int versionCheckLimitMs = 60000;
    int slowWindowMs = 60000;
    int parallelDownloads = 4;
    // Called with the window while a box is open.
    std::function<void(QWidget*)> onBox;

    CheckUpdateHooks hooks(const QString& appFolder);
};

// The server's version file for the group ZARVO24, in GBK.
QByteArray VersionFile(const QString& version, const QString& profiles, const QString& content = QStringLiteral("修复了吊顶"),
                       const QString& time = QStringLiteral("2024-05-01"));
